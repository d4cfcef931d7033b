#pragma once

#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

/// The flags of a move as a command carries them.
enum class MovementSourceBooleans {
    none = 0,
    inMoveAttackChain = 1,
    isMoveAttackRequest = 2,
    isMoveAttackSource = 4,
    fromTasksQueue = 8,
    disableMarker = 16,
    all = -1,
};

/// Who asked for a move, and how it is to be made.
struct MovementSource {
    bool playerCommand = false;
    Ref<IEntityTargetComponent> sourceTargetComponent; ///< Of the moving unit; none for a plain move.
    bool testTargetInRange =
        false; ///< Only places from which that component has its target in range will do.
    Ref<IAddableUnit> targetAddableUnit; ///< What the unit is handed over to when it arrives.
    Vector3 targetAddableUnitPosition;   ///< Where that wanted the unit at the time of the request.
    bool disableMarker = false;          ///< The destination is not reserved.
    bool isMoveAttackRequest = false;
    bool inMoveAttackChain = false;
    bool isMoveAttackSource = false;
    bool fromTasksQueue = false;

    [[nodiscard]] MovementSourceBooleans BooleansToMask() const;
    /// The reverse of BooleansToMask.
    void SetBooleans(MovementSourceBooleans mask);
    /// `target.position` is the place that the unit would take.
    [[nodiscard]] bool IsTargetDestinationValid(const TargetData<IEntity>& target) const;
};

} // namespace Warloom
