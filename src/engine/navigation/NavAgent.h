#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Walks its object along a path, through the crowd of all other agents, and always gets there. One that is
/// not walking is never pushed. Moving the object by other means teleports the agent.
class NavAgent final : public Component {
public:
    static void Describe(Class<NavAgent>& type);

    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value);
    void SetAcceleration(float value);
    /// Degrees per second. At 0 it never turns its object.
    void SetAngularSpeed(float value);
    /// A walk ends no farther than this from the destination.
    [[nodiscard]] float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value);
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    [[nodiscard]] NavAreaMask AreaMask() const { return static_cast<NavAreaMask>(areaMask); }

    /// False while it is disabled or too far from walkable ground.
    [[nodiscard]] bool IsOnMesh();
    /// A halted agent stands still and keeps its path.
    [[nodiscard]] bool IsHalted() const { return halted; }
    void SetHalted(bool value);
    /// Exactly zero while it is halted, disabled or at its destination.
    [[nodiscard]] Vector3 Velocity() const;
    /// Has no effect on an agent that is not walking.
    void SetVelocity(Vector3 value);

    /// From where it stands, over its own areas. There is no path for an agent that is not on the mesh.
    void CalculatePath(Vector3 to, NavPath& path);
    /// Starts along a path that was just calculated; answers false, and keeps the old one, when it cannot.
    bool SetPath(const NavPath& path);
    /// True until it has arrived, also while it is halted.
    [[nodiscard]] bool HasPath() const;
    /// The end of its last path; its own position when it has had none since it was enabled.
    [[nodiscard]] Vector3 Destination() const;
    /// Where Destination() reads, for a component whose every step asks it to have that read ahead
    /// (Component::ReadAheadInPasses).
    [[nodiscard]] const void* DestinationAddress() const { return &destination; }
    /// The next corner of its path; its own position without one.
    [[nodiscard]] Vector3 SteeringTarget() const;

    /// For a component whose fixed step, while the agent walks, only asks whether the object stands near the
    /// destination: wakes it in that pass (Component::WakeInPass) once the answer may have changed, and then
    /// watches no more. That is when a step of the crowd leaves the object no farther than `reach` from the
    /// destination along the ground, when the destination changes, when anyone else moves or turns the
    /// object, and when the agent leaves the crowd. Answers false, and watches nothing, for an agent that is
    /// not in the crowd, that has no destination, or that shares its object with another, whose moves the
    /// crowd does not hear of, and for a reach that is negative or not a number. A later call replaces the
    /// watch.
    bool WakeNearDestination(Component& watcher, float reach);

private:
    friend class NavCrowd;

    static constexpr int NoSlot = -1;

    void OnEnable() override;
    void OnDisable() override;
    /// Passes the settings on to the crowd, which steps with its own copy of them.
    void Configured();
    template <class T> void Configure(T& setting, T value) {
        setting = value;
        Configured();
    }

    float speed = 3.5F;
    float acceleration = 8;
    float angularSpeed = 120;
    float stoppingDistance = 0;
    float radius = 0.5F;
    int areaMask = -1; ///< The bits of a NavAreaMask; -1 for all.

    /// Its place in the crowd, which keeps its walk (its velocity and whether it has a path) while it is
    /// enabled.
    int slot = NoSlot;
    bool halted = false;
    std::optional<Vector3> destination;
    Ref<Component> nearWatcher; ///< Woken, once, by the crowd: see WakeNearDestination.
};

} // namespace Engine
