#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

struct Particle {
    Vector3 position; ///< In the world: a particle stays behind when its system moves.
    Vector3 velocity;
    float size = 1;
    float rotation = 0; ///< Degrees.
    float spin = 0;     ///< Degrees a second.
    float startLifetime = 1;
    float remainingLifetime = 1; ///< At 0 it is gone by the next step.
};

/// Emits small pictures that face the camera, along its object's +z. Lengths and speeds scale with the
/// object. The pairs among its fields are the least and the most of a random value.
class ParticleSystem final : public Component, public Enrolled<ParticleSystem> {
public:
    static void Describe(Class<ParticleSystem>& type);

    /// These three act on the systems of its descendants too. Play does nothing to one that is emitting.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();

    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// It emits no more, and its last particle is gone.
    [[nodiscard]] bool IsStopped() const { return !emitting && particles.empty(); }
    [[nodiscard]] bool IsPlaying() const { return !IsStopped(); }

    /// The live particles, which may be changed. Valid until the next step.
    [[nodiscard]] std::span<Particle> Particles() { return particles; }

    /// The object within `triggerRadius` of which a particle is inside the trigger.
    void SetTrigger(SceneObject* object) { trigger = object; }
    [[nodiscard]] bool IsInsideTrigger(const Particle& particle) const;
    /// Raised after each step that leaves a particle inside the trigger.
    Event<ParticleSystem&> Triggered;

    // --- For the engine

    static void StepAll();
    /// It stands on a screen canvas: its units are pixels, and it is drawn over the interface.
    [[nodiscard]] bool IsOnScreen() const { return onScreen; }
    [[nodiscard]] DrawList::Style GetStyle() const;
    [[nodiscard]] Bounds GetBounds() const;
    void Paint(DrawList& list, Quaternion viewRotation) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class Action> static void ForEachBelow(const SceneObject& object, Action action);
    void Begin();
    /// Changes the system alone; whether it leaves a particle inside the trigger.
    bool Step(float seconds);
    void Move(float seconds);
    void Emit(int count);
    [[nodiscard]] Color ColorAt(float age) const;

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1; ///< Seconds of emission, or between the bursts of a loop.
    int burst = 0;      ///< Particles at the start.
    float rate = 0;     ///< Particles a second.
    int maxParticles = 200;
    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{1};
    Vector2 spin;
    float spread = 180;        ///< Degrees from +z; 180 is every direction.
    float radius = 0;          ///< Of the sphere in which particles start.
    float gravity = 0;         ///< Downwards; negative for what rises.
    float drag = 0;            ///< The rate, per second, at which speed decays.
    float growth = 1;          ///< The size at the end of its life, as a multiple of that at the start.
    float stretch = 0;         ///< Seconds of its way over which a particle is drawn out, as a spark is.
    std::vector<Color> colors; ///< Spread evenly over its life. None: white.
    Ref<Texture> texture;      ///< None: a soft dot.
    bool additive = false;
    bool onScreen = false;
    Ref<SceneObject> trigger;
    float triggerRadius = 1;

    std::vector<Particle> particles;
    Random::Stream random;
    bool emitting = false;
    bool enrolled = false; ///< Its place in the roster holds a note in `mayPlay`.
    /// For each place in the roster, whether that system may be playing: only beginning makes a system play,
    /// so the pass over a battle's many systems at rest reads these rather than each system where it lies.
    static inline std::vector<std::uint8_t> mayPlay;
    bool burstIsDue = false;
    float elapsed = 0;
    float owed = 0; ///< The fraction of a particle that the rate has left over.
};

} // namespace Engine
