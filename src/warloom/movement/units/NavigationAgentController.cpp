/*
 * Carries out a unit's moves on the engine's navigation agent. Prepare() calculates a path and
 * tells the movement component the outcome; if the path is complete, the component calls Launch()
 * from inside that call to set the agent going. While a speed of 0 holds the unit still, its
 * velocity is kept aside and given back later. After a stop, a routine moves the target marker
 * along until the agent has come to rest.
 */
#include "warloom/movement/units/NavigationAgentController.h"

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"

namespace Warloom {

namespace {
// A slide of about 0.25 seconds gets three updates, at roughly 0.1, 0.2 and 0.3.
constexpr float MarkerResetSeconds = 0.1F;
}

// On failure the agent stays null and nothing is subscribed; the owner learns of it through
// Enabled().
void NavigationAgentController::Init(IGameManager& gameMgr, IMovementComponent& owner,
                                     MovementControllerData initialData) {
    mvtComponent = &owner;
    const IEntity* entity = owner.GetEntity();
    navAgent = entity ? entity->GetComponent<Engine::NavAgent>() : nullptr;
    if (!navAgent) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            entity ? Format("[{0} - '{1}'] 'NavAgent' component must be attached to the unit.", ClassName(),
                            entity->Code())
                   : Format("[{0}] Can not initialize without a valid Unit instance.", ClassName()));
        return;
    }
    navAgent->SetEnabled(true);
    SetData(initialData);
    owner.MovementStart.Subscribe(this, &NavigationAgentController::HandleMovementStart);
    owner.MovementStop.Subscribe(this, &NavigationAgentController::HandleMovementStop);
}

void NavigationAgentController::Disable() {
    markerResetPositionRoutine.Stop();
    if (mvtComponent) {
        mvtComponent->MovementStart.UnsubscribeAll(this);
        mvtComponent->MovementStop.UnsubscribeAll(this);
    }
}

void NavigationAgentController::SetActive(bool value) {
    if (navAgent->IsOnMesh()) {
        navAgent->SetHalted(!value);
        // From here on the halt, or the release, is an explicit order, so a later change of speed
        // must not undo it with an old velocity.
        cachedVelocity.reset();
    }
}

void NavigationAgentController::SetData(MovementControllerData value) {
    data = value;
    navAgent->SetSpeed(data.speed);
    navAgent->SetAcceleration(data.acceleration);
    navAgent->SetAngularSpeed(data.angularSpeed);
    navAgent->SetStoppingDistance(data.stoppingDistance);
    // Say the agent moves at (3, 0, 0) when a speed of 0 arrives: that velocity is stored and the
    // agent halted. Another 0 finds it halted and keeps the stored value. A speed of 5 then
    // releases it at (3, 0, 0). An agent halted for another reason has nothing stored and stays
    // halted.
    if (data.speed > 0 && cachedVelocity) {
        navAgent->SetHalted(false);
        navAgent->SetVelocity(*cachedVelocity);
        cachedVelocity.reset();
    } else if (data.speed <= 0 && !navAgent->IsHalted() && navAgent->IsOnMesh()) {
        cachedVelocity = navAgent->Velocity();
        navAgent->SetHalted(true);
    }
}

void NavigationAgentController::Prepare(Vector3 destination, MovementSource source) {
    navAgent->CalculatePath(destination, navPath);
    if (navPath.Status() == Engine::NavPathStatus::complete) {
        // Stored before the owner is told, because the owner reads LastSource() during that call.
        lastSource = source;
        mvtComponent->OnPathPrepared(source);
    } else {
        lastSource = {};
        mvtComponent->OnPathFailure();
    }
}

void NavigationAgentController::Launch() {
    SetActive(true);
    navAgent->SetPath(navPath);
}

void NavigationAgentController::HandleMovementStart() {
    markerResetPositionRoutine.Stop();
}

void NavigationAgentController::HandleMovementStop() {
    markerResetPositionRoutine.Stop();
    if (mvtComponent->IsIdle()) { // An earlier listener may have sent it on its next walk.
        markerResetPositionRoutine = StartRoutine(ResetMarkerPosition());
    }
}

// The marker is moved after the wait and just before the velocity is tested again, so the last
// update is made where the unit rests.
Routine NavigationAgentController::ResetMarkerPosition() {
    while (!Engine::Approximately(navAgent->Velocity(), Vector3())) {
        co_await Engine::Seconds(MarkerResetSeconds);
        mvtComponent->TargetPositionMarker()->Toggle(true, navAgent->Object().Position());
    }
}

} // namespace Warloom
