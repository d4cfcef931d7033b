#pragma once

#include "warloom/movement/contracts/MovementSource.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

#include <span>

namespace Warloom {

class IMovementController;
class IMovementTargetPositionMarker;
class MovementFormationSelector;
class TerrainAreaType;
struct MovementEventArgs;

/// The part that makes a unit walk and turn. It has a target while a move is pending or under way.
class IMovementComponent : public virtual IEntityTargetComponent {
public:
    using IEntityTargetComponent::SetTarget;
    using IEntityTargetComponent::SetTargetLocal;

    [[nodiscard]] virtual IUnit* GetUnit() const = 0;
    [[nodiscard]] virtual bool DestinationReached() const = 0;
    [[nodiscard]] virtual Vector3 Destination() const = 0;
    /// The place that it was given, the entity that it is aimed at, and in `opPosition` the point to face.
    [[nodiscard]] virtual const TargetData<IEntity>& MovementTarget() const = 0;
    /// Where the present walk began, or where it stands.
    [[nodiscard]] virtual Vector3 StartPosition() const = 0;

    /// Empty for all.
    [[nodiscard]] virtual std::span<const Ref<TerrainAreaType>> TerrainAreas() const = 0;
    [[nodiscard]] virtual TerrainAreaMask AreasMask() const = 0;
    [[nodiscard]] virtual const MovementFormationSelector& Formation() const = 0;
    /// In a group, lower ones get their places first.
    [[nodiscard]] virtual int MovementPriority() const = 0;
    [[nodiscard]] virtual IMovementController* Controller() const = 0;
    [[nodiscard]] virtual IMovementTargetPositionMarker* TargetPositionMarker() const = 0;

    /// Walks to a place `stoppingDistance` away from the target.
    virtual ErrorMessage SetTarget(TargetData<IEntity> newTarget, float stoppingDistance,
                                   MovementSource source) = 0;
    virtual ErrorMessage SetTargetLocal(TargetData<IEntity> newTarget, float stoppingDistance,
                                        MovementSource source) = 0;
    /// Teleports the unit, if the place is clear.
    virtual ErrorMessage SetPosition(Vector3 position) = 0;

    /// The movement service has chosen its place.
    virtual ErrorMessage OnPathDestination(TargetData<IEntity> newTarget, MovementSource source) = 0;
    // The controller's two answers.
    virtual void OnPathPrepared(MovementSource source) = 0;
    virtual void OnPathFailure() = 0;

    /// While it stands the unit keeps facing `rotationTarget`, or without one `rotationPosition`.
    virtual void UpdateRotationTarget(IEntity* rotationTarget, Vector3 rotationPosition,
                                      bool lookAway = false, bool setImmediately = false) = 0;
    virtual void UpdateRotationTarget(Quaternion targetRotation, bool setImmediately = false) = 0;
    virtual void ToggleMovementRotation(bool enable) = 0;

    Event<IMovementComponent&, const MovementEventArgs&> MovementStart;
    Event<IMovementComponent&> MovementStop;
    Event<IMovementComponent&> PositionSet;
};

} // namespace Warloom
