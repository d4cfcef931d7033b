#pragma once

#include "engine/navigation/NavAgent.h"
#include "warloom/movement/contracts/IMovementController.h"

namespace Warloom {

/// Drives the NavAgent on its unit's object.
class NavigationAgentController final : public virtual IMovementController {
public:
    void Init(IGameManager& gameMgr, IMovementComponent& owner, MovementControllerData initialData) override;
    void Disable() override;

    bool Enabled() const override { return navAgent && navAgent->IsEnabled(); }
    void SetNavigationEnabled(bool value) override { navAgent->SetEnabled(value); }
    bool IsActive() const override { return !navAgent->IsHalted(); }
    void SetActive(bool value) override;
    MovementControllerData Data() const override { return data; }
    void SetData(MovementControllerData value) override;

    Engine::NavAreaMask NavigationAreaMask() const override { return navAgent->AreaMask(); }
    float Radius() const override { return navAgent->Radius(); }
    Vector3 NextPathTarget() const override { return navAgent->SteeringTarget(); }
    Vector3 Destination() const override { return navAgent->Destination(); }
    Engine::NavAgent* Agent() const override { return navAgent; }
    const MovementSource& LastSource() const override { return lastSource; }

    void Prepare(Vector3 destination, MovementSource source) override;
    void Launch() override;

private:
    void HandleMovementStart();
    void HandleMovementStop();
    /// Keeps the reservation under a unit that slides on after its stop.
    Routine ResetMarkerPosition();

    Ref<Engine::NavAgent> navAgent;
    Ref<IMovementComponent> mvtComponent;
    Engine::NavPath navPath;
    MovementControllerData data;
    MovementSource lastSource;
    std::optional<Vector3>
        cachedVelocity; ///< Set while it is a speed of 0, and nothing else, that halts the agent.
    RoutineHandle markerResetPositionRoutine;
};

} // namespace Warloom
