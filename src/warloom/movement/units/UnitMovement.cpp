/*
 * Runs a unit's movement from order to arrival. OnPathDestination() takes a destination and has
 * the controller prepare a path; the controller answers with OnPathPrepared(), which starts the
 * walk, or with OnPathFailure(). The fixed step then watches for the arrival, or turns the unit
 * while it stands. That step is put to rest when it would find nothing to do, so code that changes
 * what it reads has to wake it. The marker doubles as the sign that set-up went through, since it
 * is made only once the controller has proved usable.
 */
#include "warloom/movement/units/UnitMovement.h"

#include "warloom/entities/components/TargetEntityFinder.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Space.h"
#include "warloom/movement/contracts/ICarriableUnit.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/IUnitCarrier.h"
#include "warloom/movement/contracts/TerrainAreaType.h"

namespace Warloom {

void UnitMovement::Describe(Engine::Class<UnitMovement>& type) {
    type.Base<TargetComponentBase>();
    type.Field("movableTerrainAreas", &UnitMovement::movableTerrainAreas);
    type.Field("formation", &UnitMovement::formation);
    type.Field("movementPriority", &UnitMovement::movementPriority);
    type.Field("speed", &UnitMovement::speed);
    type.Field("acceleration", &UnitMovement::acceleration);
    type.Field("movementRotationEnabled", &UnitMovement::movementRotationEnabled);
    type.Field("mvtAngularSpeed", &UnitMovement::mvtAngularSpeed);
    type.Field("canMoveAndRotate", &UnitMovement::canMoveAndRotate);
    type.Field("minMoveAngle", &UnitMovement::minMoveAngle);
    type.Field("canIdleRotate", &UnitMovement::canIdleRotate);
    type.Field("smoothIdleRotation", &UnitMovement::smoothIdleRotation);
    type.Field("idleAngularSpeed", &UnitMovement::idleAngularSpeed);
    type.Field("mvtAudio", &UnitMovement::mvtAudio);
    type.Field("invalidMvtPathAudio", &UnitMovement::invalidMvtPathAudio);
}

void UnitMovement::OnEntityVitalsUpdated(const EntityVitals& vitals) {
    WakeInPass(Engine::FramePass::fixedStep);
    TargetComponentBase::OnEntityVitalsUpdated(vitals);
    // OnFixedStep() decides from this and does not ask the entity, so it has to be renewed with
    // each change.
    stepVitals = vitals;
}

// Each failure leaves the controller null and the marker unset. The step and the disabling and
// activation hooks test the marker and then do nothing.
void UnitMovement::OnTargetInit() {
    unit = As<IUnit>(GetEntity());
    unitObject = unit ? &unit->Object() : nullptr;
    controller = GetEntity()->GetComponentInChildren<IMovementController>();
    if (const std::string error = FindConfigurationError(); !error.empty()) {
        logger->LogError(error, this);
        controller = nullptr; // Without one the unit refuses every move.
        return;
    }
    areasMask = gameMgr->GetService<ITerrainManager>()->TerrainAreasToMask(movableTerrainAreas);
    controller->Init(*gameMgr, *this, ControllerData());
    if (!controller->Enabled()) { // It has logged what it lacks.
        controller = nullptr;
        return;
    }
    agent = controller->Agent();
    arrivals = mvtMgr;
    // A walking step reads the unit's pose and the agent's destination as well.
    ReadAheadInPasses(&stepVitals, unitObject->PoseAddress(), agent ? agent->DestinationAddress() : nullptr);
    // Has to follow the controller's Init(), as Radius() asks the agent found there, and the area
    // mask worked out above.
    marker = std::make_unique<UnitTargetPositionMarker>(*gridSearch, controller->Radius(), areasMask);
    timeModifier = gameMgr->GetService<ITimeModifier>();
    timeModifier->ModifierUpdated.Subscribe(this, &UnitMovement::PushControllerData);
    if (TargetEntityFinder* finder = TargetFinder()) {
        finder->SetIsActive(false);
    }
    // Without this the first idle steps would turn the unit towards whatever rotation the field
    // held before.
    nextRotationTarget = unitObject->Rotation();
}

// Returns an empty string when all is well. The unit is tested first because the helper reads its
// code, so the helper must not be called before that test has passed.
std::string UnitMovement::FindConfigurationError() const {
    const auto about = [this](std::string_view text) {
        return Format("[{0} - '{1}'] {2}", ClassName(), unit->Code(), text);
    };
    if (!unit) {
        return Format("[{0}] This component must be initialized with a valid instane of IUnit!", ClassName());
    }
    if (!controller) {
        return about("A component that implements the 'IMovementController' interface must be attached to "
                     "the object.");
    }
    if (!formation.type) {
        return about("The movement formation type must be assigned!");
    }
    if (!WarloomHelper::IsValid(movableTerrainAreas)) {
        return about(
            "The field 'Movable Terrain Areas' must be either empty or have valid elements assigned!");
    }
    return {};
}

// Without a marker the set-up never got as far as the subscription, so there is nothing to undo.
void UnitMovement::OnTargetDisabled() {
    if (marker) {
        marker->Toggle(false);
        timeModifier->ModifierUpdated.Unsubscribe(this, &UnitMovement::PushControllerData);
        controller->Disable();
    }
}

void UnitMovement::OnComponentUpgraded(TargetComponentBase& source) {
    WakeInPass(Engine::FramePass::fixedStep);
    if (IAnimatorController* animator = EntityAnimator()) {
        animator->SetState(animator->CurrState());
    }
    // Takes over the goal of a turn that was under way. The source has to be a UnitMovement, as
    // the result of the cast is used untested.
    nextRotationTarget = As<UnitMovement>(&source)->nextRotationTarget;
}

void UnitMovement::OnTargetActiveStatusUpdated() {
    if (marker) {
        controller->SetNavigationEnabled(IsActive());
    }
}

// With movement rotation switched off the agent gets an angular speed of 0, so it moves the unit
// without turning it.
MovementControllerData UnitMovement::ControllerData() const {
    return {speed.Value(), acceleration.Value(), movementRotationEnabled ? mvtAngularSpeed.Value() : 0,
            mvtMgr->StoppingDistance()};
}

void UnitMovement::PushControllerData() {
    WakeInPass(Engine::FramePass::fixedStep); // The match's speed also sets how far a step turns the unit.
    controller->SetData(ControllerData());
}

// Called when a move ends or fails and after a jump, so that the reservation lies where the unit
// stands and not at a destination it is no longer heading for.
void UnitMovement::ReserveOwnSpot() {
    marker->Toggle(true, unitObject->Position());
}

Vector3 UnitMovement::StartPosition() const {
    return HasTarget() ? startPosition : unitObject->Position();
}

// An order that the queue accepts goes no further here: it is only stored, and no path is asked
// for.
ErrorMessage UnitMovement::SetTarget(SetTargetInputData input) {
    if (IEntityTasksQueueHandler* queue = unit->TasksQueue(); queue && queue->CanAdd(input)) {
        return queue->Add(
            {.componentCode = Code(), .target = input.target, .playerCommand = input.playerCommand});
    }
    return mvtMgr->SetPathDestination(ToSetPathDestinationData<Ref<IEntity>>(input, unit));
}

// Neither this nor the two overloads below ask the tasks queue; they go straight to the movement
// manager.
ErrorMessage UnitMovement::SetTargetLocal(SetTargetInputData input) {
    return mvtMgr->SetPathDestinationLocal(ToSetPathDestinationData<Ref<IEntity>>(input, unit));
}

ErrorMessage UnitMovement::SetTarget(TargetData<IEntity> newTarget, float stoppingDistance,
                                     MovementSource source) {
    return mvtMgr->SetPathDestination(
        SingleMoveData{unit, newTarget.position, stoppingDistance, newTarget.instance, source});
}

ErrorMessage UnitMovement::SetTargetLocal(TargetData<IEntity> newTarget, float stoppingDistance,
                                          MovementSource source) {
    return mvtMgr->SetPathDestinationLocal(
        SingleMoveData{unit, newTarget.position, stoppingDistance, newTarget.instance, source});
}

// The return value says nothing about the path. The controller reports that through
// OnPathPrepared() or OnPathFailure(), one of which has run by the time this returns.
ErrorMessage UnitMovement::OnPathDestination(TargetData<IEntity> newTarget, MovementSource source) {
    WakeInPass(Engine::FramePass::fixedStep);
    target = newTarget;
    targetInputData = {.target = target, .fromTasksQueue = source.fromTasksQueue};
    isPlayerRequest = source.playerCommand;
    if (!source.disableMarker) {
        TargetPositionMarker()->Toggle(true, target.position);
    }
    const ICarriableUnit* carriable = unit->GetCarriableUnit();
    // A unit that may walk out of its carrier needs its navigation on before the path is
    // calculated below.
    if (carriable && carriable->CurrCarrier() && carriable->CurrCarrier()->AllowMovementToExitCarrier()) {
        controller->SetNavigationEnabled(true);
    }
    // OnPathPrepared() clears this from inside Prepare(). Set after that call, it would stay true
    // for the whole walk.
    isMovementPending = true;
    // Before the controller takes the source: telling the outcome may prepare another move.
    mayHaveAddableTarget = source.targetAddableUnit.WasSet();
    controller->Prepare(newTarget.position, source);
    return ErrorMessage::none;
}

// The source is a copy, so it stays the same even if a listener told below starts another move and
// the controller's last source changes.
void UnitMovement::OnPathPrepared(MovementSource source) {
    WakeInPass(Engine::FramePass::fixedStep);
    isMoving = true;
    isMovementPending = false;
    IAnimatorController* animator = EntityAnimator();
    // The work that stops below would otherwise break a walk that is merely redirected.
    if (animator && animator->CurrState() == AnimatorState::moving) {
        animator->SetLockState(true);
    }
    globalEvent->RaiseMovementStartGlobal(*this);
    startPosition = unitObject->Position();
    MovementStart.Raise(*this, {source});
    RaiseTargetUpdated();
    unit->SetIdle(source.sourceTargetComponent, false);

    // Left set from the walk before, this would keep Arrives() false, and the new walk would not
    // end.
    destinationReached = false;
    if (animator) {
        animator->SetLockState(false);
        animator->SetState(AnimatorState::moving);
    }
    controller->Launch();
    // Read after Launch(), since the agent steers along the new path only from then on.
    nextCorner = controller->NextPathTarget();
    if (!canMoveAndRotate) {
        // Halts the agent that Launch() has just released, until the unit faces its first corner.
        StartHaltingRotation();
    }
    if (controller->LastSource().playerCommand && WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        audioMgr->PlaySFX(unit->AudioSourceComponent(), mvtAudio, true);
    }
}

void UnitMovement::OnPathFailure() {
    // Read before the unit is idled, so that nothing the idling sets off can change whose request
    // this was.
    const bool wasPlayerRequest = isPlayerRequest;
    unit->SetIdle(true);
    ReserveOwnSpot();
    if (wasPlayerRequest && WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        audioMgr->PlaySFX(invalidMvtPathAudio.Fetch(), GetEntity());
    }
}

void UnitMovement::OnFixedStep() {
    if (!marker) {
        return;
    }
    if (!stepVitals.CanLaunchTask()) {
        // A unit that has died lies on the field a while, and only a change of its vitals, which its entity
        // tells at once, can let it act again.
        RestInPass(Engine::FramePass::fixedStep, false);
        return;
    }
    if (!isMoving) {
        UpdateIdleRotation();
        return;
    }
    // A unit that turns as it walks, with nobody to be handed over to, has nothing to do in a step of its
    // walk but arrive. That is asked first: the animator's state, which every other step reads, lies apart.
    const bool haltsToTurn = movementRotationEnabled && !canMoveAndRotate;
    // If Arrives() is true the step goes on to the animator test. Should that fail, the walk is
    // not ended yet and the next step tries again.
    if (!haltsToTurn && !mayHaveAddableTarget && !Arrives()) {
        RestUntilNearDestination();
        return;
    }
    if (const IAnimatorController* animator = stepVitals.animator; !animator || !animator->IsInMvtState()) {
        return;
    }
    if (haltsToTurn) {
        UpdateMovementRotation();
    }
    // Asked before the arrival: a unit that has reached the place where its target used to be is
    // sent after the target instead of being added to it.
    if (HasAddableTargetMoved()) {
        OnHandleAddableUnitStop();
    } else if (Arrives()) {
        // Set before the call, which chooses between Add() and Move() by it.
        destinationReached = true;
        OnHandleAddableUnitStop();
    }
}

void UnitMovement::RestUntilNearDestination() {
    // The crowd moves a walker and hears of anyone else who does, so the agent can tell when it comes near
    // enough to arrive, and the steps until then need not read the unit at all. Whatever else gives a step
    // work wakes it too.
    constexpr float RoundingMargin = 1e-3F;
    // The margin makes the agent wake the step slightly early. Too early costs one step, which
    // finds Arrives() false and rests again; too late would let the arrival go unseen. The agent
    // can tell this only of its own object, hence the comparison.
    if (agent && unitObject == &agent->Object() &&
        agent->WakeNearDestination(*this, arrivals->StoppingDistance() + RoundingMargin)) {
        RestInPass(Engine::FramePass::fixedStep, false);
    }
}

// Once an arrival has been noted this stays false until OnPathPrepared() clears the flag, so each
// walk arrives at most once.
bool UnitMovement::Arrives() const {
    return !destinationReached &&
           arrivals->IsPositionReached(unitObject->Position(), agent ? agent->Destination() : Destination());
}

// Compares the place the target offers now with the one it offered when the move was ordered.
// Shifts that still count as reached are let pass. The flag comes first, so other walks do not
// have to read the source at all.
bool UnitMovement::HasAddableTargetMoved() const {
    if (!mayHaveAddableTarget) {
        return false;
    }
    const MovementSource& source = controller->LastSource();
    return source.targetAddableUnit &&
           !mvtMgr->IsPositionReached(source.targetAddableUnit->GetAddablePosition(unit),
                                      source.targetAddableUnitPosition);
}

void UnitMovement::OnHandleAddableUnitStop() {
    // A copy, because Stop() tells listeners, and one that starts another move would change the
    // controller's last source before it is used below.
    const MovementSource source = controller->LastSource();
    Stop();
    if (!source.targetAddableUnit) {
        return;
    }
    // With the instance gone, idle steps no longer turn the unit after it; the position to face is
    // kept.
    target = {Vector3(), nullptr, target.opPosition};
    ICarriableUnit* carriable = unit->GetCarriableUnit();
    // The move counts as the carriable's own when no component asked for it or the carriable
    // itself did. Otherwise the component that asked is named in the data.
    const bool isCarriableMove =
        carriable && (!source.sourceTargetComponent || source.sourceTargetComponent == carriable);
    const AddableUnitData data = isCarriableMove
                                     ? carriable->GetAddableData(false)
                                     : AddableUnitData(source.sourceTargetComponent, false, false, false);
    // If the unit has not arrived, the target has moved away, and the unit is sent on to it.
    if (destinationReached) {
        source.targetAddableUnit->Add(unit, data);
    } else {
        source.targetAddableUnit->Move(unit, data);
    }
}

void UnitMovement::OnStop() {
    WakeInPass(Engine::FramePass::fixedStep);
    audioMgr->StopSFX(unit->AudioSourceComponent());
    // Cleared before the listeners are told, so that finding it set again after them can only mean
    // a new walk.
    isMoving = false;
    isMovementPending = false;
    globalEvent->RaiseMovementStopGlobal(*this);
    MovementStop.Raise(*this);
    if (isMoving) {
        return; // A listener has sent it on its next walk; halting that would leave it walking on the spot
                // for good.
    }
    controller->SetActive(false);
    // The last target's present position is preferred to the stored one, since the target may have
    // moved during the walk.
    IEntity* faced = lastTarget.instance;
    UpdateRotationTarget(faced, faced ? faced->Object().Position() : lastTarget.opPosition, false, false);
    ReserveOwnSpot();
    // A unit that can not act keeps the animator state it has and is not idled.
    if (!unit->CanLaunchTask()) {
        return;
    }
    if (IAnimatorController* animator = EntityAnimator()) {
        animator->SetState(AnimatorState::idle);
    }
    // A move made for a component leaves the idling out, so that component can go on with its work
    // on arrival.
    if (!controller->LastSource().sourceTargetComponent) {
        unit->SetIdle(this, false);
    }
}

// Storing the instance makes each idle step aim at it anew. With null, the rotation worked out
// here stays the goal.
void UnitMovement::UpdateRotationTarget(IEntity* rotationTarget, Vector3 rotationPosition, bool lookAway,
                                        bool setImmediately) {
    target.instance = rotationTarget;
    target.opPosition = rotationPosition;
    UpdateRotationTarget(WarloomHelper::GetLookRotation(*unitObject, rotationPosition, lookAway),
                         setImmediately);
}

// Unless it is set at once, the turn is left to later fixed steps, which is why they are woken.
void UnitMovement::UpdateRotationTarget(Quaternion targetRotation, bool setImmediately) {
    WakeInPass(Engine::FramePass::fixedStep);
    nextRotationTarget = targetRotation;
    if (setImmediately) {
        unitObject->SetRotation(targetRotation);
    }
}

void UnitMovement::ToggleMovementRotation(bool enable) {
    movementRotationEnabled = enable; // Pushing the controller's data wakes the fixed step.
    PushControllerData();
}

void UnitMovement::UpdateIdleRotation() {
    if (!canIdleRotate) {
        RestInPass(Engine::FramePass::fixedStep, false); // Until it walks.
        return;
    }
    SceneObject& object = *unitObject;
    // The target may move, so the goal is worked out again in each step. For the same reason a
    // unit that faces an instance does not rest below.
    if (target.instance) {
        nextRotationTarget = WarloomHelper::GetLookRotation(object, target.instance->Object().Position());
    }
    if (object.Rotation() == nextRotationTarget) {
        // Faced where it should, it has nothing to do until it walks, is given something to face, or is
        // turned; the last is heard of only on its own object.
        if (!target.instance && unitObject == &Object()) {
            RestInPass(Engine::FramePass::fixedStep, true);
        }
        return;
    }
    if (smoothIdleRotation) {
        // Each step closes a share of what is left of the turn, which can leave it short of the rotation with
        // nothing more that a step can close: then every step would find the same until something changes.
        if (!TurnSmoothly() && !target.instance && unitObject == &Object() && !object.Parent()) {
            RestInPass(Engine::FramePass::fixedStep, true);
        }
    } else {
        object.SetRotation(nextRotationTarget);
    }
}

// Serves units that halt to turn. With a minMoveAngle of 10, a unit 90 degrees off its corner
// turns with the agent halted; once it is 9 degrees off, the agent is released. The angle is then
// not tested again until the path's next corner changes.
void UnitMovement::UpdateMovementRotation() {
    if (!Engine::Approximately(nextCorner, controller->NextPathTarget())) {
        StartHaltingRotation();
    }
    if (facingNextCorner) {
        return;
    }
    const SceneObject& object = *unitObject;
    facingNextCorner =
        Engine::Angle(object.Forward(), Engine::Flat(nextCorner - object.Position())) <= minMoveAngle;
    controller->SetActive(facingNextCorner);
    if (!facingNextCorner) {
        TurnSmoothly();
    }
}

// Begins a corner. A unit that already faces it is let go by the next angle test, without a turn.
void UnitMovement::StartHaltingRotation() {
    facingNextCorner = false;
    controller->SetActive(false);
    nextCorner = controller->NextPathTarget();
    nextRotationTarget = WarloomHelper::GetLookRotation(*unitObject, nextCorner);
}

// Closes a fixed share of the turn that is left. With a step of 0.02 and a speed of 5 the share is
// 0.1, so 90 degrees become 81 and then 72.9: the turn slows towards its end. False means that the
// rotation did not change any more.
bool UnitMovement::TurnSmoothly() {
    SceneObject& object = *unitObject;
    const Quaternion from = object.Rotation();
    const Quaternion to =
        Engine::Slerp(from, nextRotationTarget, Engine::Time::FixedStep * idleAngularSpeed.Value());
    object.SetRotation(to);
    return to != from;
}

// The place is checked only here. SetPositionLocal() does not repeat the test, so whoever reaches
// it another way has to bring a clear position.
ErrorMessage UnitMovement::SetPosition(Vector3 position) {
    const ErrorMessage error = mvtMgr->IsPositionClear(position, *this, false);
    return error != ErrorMessage::none
               ? error
               : LaunchAction(static_cast<std::uint8_t>(ActionType::setPosition), {.target = position});
}

// The input is moved from only on the way to the base class, so it is still whole for the case
// below.
ErrorMessage UnitMovement::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    if (static_cast<ActionType>(actionID) != ActionType::setPosition) {
        return TargetComponentBase::LaunchActionLocal(actionID, std::move(input));
    }
    SetPositionLocal(input.target.position);
    return ErrorMessage::none;
}

// A walk is ended first, while the unit still stands at its old place. The component is then
// inactive during the jump, and navigation follows that state. One that was inactive before stays
// so.
void UnitMovement::SetPositionLocal(Vector3 position) {
    if (isMoving) {
        Stop();
    }
    const bool wasActive = IsActive();
    if (wasActive) {
        SetActiveLocal(false, false);
    }
    unitObject->SetPosition(position);
    // Reads the unit's position, so it has to come after the jump.
    ReserveOwnSpot();
    if (wasActive) {
        SetActiveLocal(true, false);
    }
    // Raised last, so listeners find the new position reserved and the active state restored.
    PositionSet.Raise(*this);
}

} // namespace Warloom
