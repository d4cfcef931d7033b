#pragma once

#include "engine/navigation/NavAgent.h"
#include "warloom/entities/components/FactionEntityTargetComponent.h"
#include "warloom/match/time/TimeModifiedFloat.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/MovementFormationSelector.h"
#include "warloom/movement/units/UnitTargetPositionMarker.h"

namespace Warloom {

/// Makes a unit walk to the place that the movement service gives it, and turn while it walks or stands.
class UnitMovement final : public FactionEntityTargetComponent<IEntity>, public virtual IMovementComponent {
public:
    enum class ActionType : std::uint8_t { setPosition, toggleMovementRotation };

    static void Describe(Engine::Class<UnitMovement>& type);

    UnitMovement() { ReadAheadInPasses(&stepVitals); }

    IUnit* GetUnit() const override { return unit; }
    bool HasTarget() const override { return isMovementPending || isMoving; }
    bool IsIdle() const override { return !isMoving; }
    bool DestinationReached() const override { return destinationReached; }
    Vector3 Destination() const override { return controller ? controller->Destination() : Vector3(); }
    const TargetData<IEntity>& MovementTarget() const override { return target; }
    Vector3 StartPosition() const override;

    std::span<const Ref<TerrainAreaType>> TerrainAreas() const override { return movableTerrainAreas; }
    TerrainAreaMask AreasMask() const override { return areasMask; }
    const MovementFormationSelector& Formation() const override { return formation; }
    int MovementPriority() const override { return movementPriority; }
    // For a unit whose movement failed to initialise, the first is null and the second throws.
    IMovementController* Controller() const override { return controller; }
    IMovementTargetPositionMarker* TargetPositionMarker() const override { return &*Ref(marker.get()); }

    bool CanSearch() const override { return false; }
    ErrorMessage IsTargetValid(const SetTargetInputData& /*testInput*/) override {
        return ErrorMessage::none;
    }
    bool IsTargetInRange(Vector3 /*sourcePosition*/, const TargetData<IEntity>& /*target*/) override {
        return true;
    }

    using IMovementComponent::SetTarget;
    using IMovementComponent::SetTargetLocal;
    ErrorMessage SetTarget(SetTargetInputData input) override;
    ErrorMessage SetTargetLocal(SetTargetInputData input) override;
    ErrorMessage SetTarget(TargetData<IEntity> newTarget, float stoppingDistance,
                           MovementSource source) override;
    ErrorMessage SetTargetLocal(TargetData<IEntity> newTarget, float stoppingDistance,
                                MovementSource source) override;
    ErrorMessage SetPosition(Vector3 position) override;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) override;

    ErrorMessage OnPathDestination(TargetData<IEntity> newTarget, MovementSource source) override;
    void OnPathPrepared(MovementSource source) override;
    void OnPathFailure() override;

    void UpdateRotationTarget(IEntity* rotationTarget, Vector3 rotationPosition, bool lookAway,
                              bool setImmediately) override;
    void UpdateRotationTarget(Quaternion targetRotation, bool setImmediately) override;
    void ToggleMovementRotation(bool enable) override;

    /// Keeps a copy beside what the fixed step reads, and wakes the step.
    void OnEntityVitalsUpdated(const EntityVitals& vitals) final;

private:
    void OnTargetInit() override;
    void OnTargetDisabled() override;
    void OnComponentUpgraded(TargetComponentBase& source) override;
    void OnTargetActiveStatusUpdated() override;
    bool CanStopOnNoTarget() const override { return false; }
    void OnStop() override;
    void OnFixedStep() override;

    [[nodiscard]] std::string FindConfigurationError() const;
    [[nodiscard]] MovementControllerData ControllerData() const;
    void PushControllerData();
    void ReserveOwnSpot();
    void SetPositionLocal(Vector3 position);
    /// Whether a walk that has not reached its destination stands there now.
    [[nodiscard]] bool Arrives() const;
    /// For a walk whose steps only ask Arrives: rests them until the unit nears its destination.
    void RestUntilNearDestination();
    [[nodiscard]] bool HasAddableTargetMoved() const;
    /// Stops, and hands the unit to what it was sent to; or sends it on, if that has moved.
    void OnHandleAddableUnitStop();

    void UpdateIdleRotation();
    void UpdateMovementRotation();
    void StartHaltingRotation();
    /// Answers whether the turn changed the rotation that it started from.
    bool TurnSmoothly();

    std::vector<Ref<TerrainAreaType>> movableTerrainAreas;
    MovementFormationSelector formation;
    int movementPriority = 0;
    TimeModifiedFloat speed = 10;
    TimeModifiedFloat acceleration = 10;
    TimeModifiedFloat mvtAngularSpeed = 250; ///< Degrees per second.
    float minMoveAngle = 40; ///< Degrees within which a unit that halts counts as facing the corner.
    TimeModifiedFloat idleAngularSpeed = 2; ///< The share of the remaining turn that is made per second.
    AudioClipFetcher mvtAudio;
    AudioClipFetcher invalidMvtPathAudio;

    Ref<IUnit> unit;
    TerrainAreaMask areasMask;
    bool isMovementPending =
        false; ///< A failed path deliberately leaves it set, or attackers would replan for ever.
    bool isPlayerRequest = false;
    Vector3 startPosition;
    Vector3 nextCorner;
    ITimeModifier* timeModifier = nullptr;

    // What a fixed step reads first, kept together for the pass to read ahead (ReadAheadInPasses): at a
    // thousand units and more, each line of a component that a step reads is a wait for memory.
    alignas(64) EntityVitals stepVitals; ///< As the entity told them: the base's, here.
    bool isMoving = false;
    bool destinationReached = false;
    bool facingNextCorner = false;
    bool movementRotationEnabled = true;
    bool canMoveAndRotate = true; ///< False: it halts at each corner and turns on the spot.
    bool canIdleRotate = true;
    bool smoothIdleRotation = true;
    /// Whether the move that the controller prepared last named a unit to hand this one over to: only then
    /// does a step read the controller's source.
    bool mayHaveAddableTarget = false;
    const IMovementManager* arrivals = nullptr; ///< The movement service, which tells whether a walk arrives.
    std::unique_ptr<UnitTargetPositionMarker> marker; ///< Null until it is initialised.
    Ref<SceneObject> unitObject; ///< The unit's, which every step reads: kept, so as not to ask the unit.
    Ref<IMovementController> controller;
    Ref<Engine::NavAgent> agent; ///< The controller's, whose destination a walking step reads.
    Quaternion nextRotationTarget;
};

} // namespace Warloom
