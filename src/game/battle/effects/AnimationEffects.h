#pragma once

#include "game/Forward.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Game {

// Components that play particles by watching the animator of their own object.

/// Plays its particles for as long as a test of the animator's state holds. The test may read only the state
/// and whether the animator is in a transition: between their changes the component rests.
class StateParticles : public Engine::Component {
protected:
    [[nodiscard]] virtual bool shouldPlay(const Engine::Animator& watched) const = 0;
    /// Switches the component off, with that warning, when it has no particles.
    void requireParticles(std::string_view warning);

    std::vector<Ref<Engine::ParticleSystem>> particles;

private:
    void OnFrame() final;

    Ref<Engine::Animator> animator;
    bool isPlaying = false;
};

class FirebotAttackFX final : public StateParticles {
public:
    static void Describe(Engine::Class<FirebotAttackFX>& type);

private:
    void OnWake() override { requireParticles("Attack particles not assigned to FirebotAttackFX!"); }
    bool shouldPlay(const Engine::Animator& watched) const override;
};

class FirebotDeathFX final : public StateParticles {
public:
    static void Describe(Engine::Class<FirebotDeathFX>& type);

private:
    void OnWake() override { requireParticles("Death particles not assigned to FirebotDeathFX!"); }
    bool shouldPlay(const Engine::Animator& watched) const override;
};

/// Plays its particles once, some way into the death animation.
class CharacterVFX final : public Engine::Component {
public:
    static void Describe(Engine::Class<CharacterVFX>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Engine::ParticleSystem> deathParticles;
    std::string deathAnimationName = "Death";
    float triggerTime = 0.5F; ///< Seconds into the clip.

    Ref<Engine::Animator> animator;
    bool hasPlayedParticles = false;
};

} // namespace Game
