#pragma once

#include "engine/navigation/NavMesh.h"
#include "warloom/movement/contracts/MovementSource.h"

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Warloom {

/// A unit's movement numbers, with the match's speed applied.
struct MovementControllerData {
    float speed = 0;
    float acceleration = 0;
    float angularSpeed = 0; ///< Degrees per second.
    float stoppingDistance = 0;
};

/// Finds and follows paths for a movement component.
class IMovementController : public virtual Engine::Component {
public:
    /// Whether the unit takes part in navigation at all; not the switch of this component.
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetNavigationEnabled(bool value) = 0;
    /// Whether it may move. One that may not keeps its path.
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void SetActive(bool value) = 0;
    [[nodiscard]] virtual MovementControllerData Data() const = 0;
    virtual void SetData(MovementControllerData value) = 0;

    [[nodiscard]] virtual Engine::NavAreaMask NavigationAreaMask() const = 0;
    [[nodiscard]] virtual float Radius() const = 0;
    /// The next corner of its path.
    [[nodiscard]] virtual Vector3 NextPathTarget() const = 0;
    [[nodiscard]] virtual Vector3 Destination() const = 0;
    /// The agent whose destination Destination gives, for a caller that reads it in every step without
    /// asking the controller; null if it has none.
    [[nodiscard]] virtual Engine::NavAgent* Agent() const = 0;
    /// Of the present or last move; empty after a path has failed.
    [[nodiscard]] virtual const MovementSource& LastSource() const = 0;

    virtual void Init(IGameManager& gameMgr, IMovementComponent& mvtComponent,
                      MovementControllerData data) = 0;
    virtual void Disable() = 0;
    /// Looks for a path, and tells the movement component the outcome before it returns.
    virtual void Prepare(Vector3 destination, MovementSource source) = 0;
    /// Starts along the prepared path.
    virtual void Launch() = 0;
};

} // namespace Warloom
