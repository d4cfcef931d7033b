#pragma once

#include "engine/core/FunctionRef.h"
#include "warloom/movement/contracts/MovementSource.h"

namespace Warloom {

class MovementFormationSelector;
struct PathDestinationInputData;

/// Answers `none` for a place that is acceptable.
using PathDestinationCondition = Engine::FunctionRef<ErrorMessage(const PathDestinationInputData&, Vector3)>;

/// What a formation handler is given for one pass. It lasts no longer than the pass.
struct PathDestinationInputData {
    IMovementComponent* refMvtComp = nullptr; ///< Of the unit whose size and areas stand for the group's.
    TargetData<IEntity> target;               ///< The point around which the formation is laid.
    Vector3 direction;                        ///< The group's heading, on the ground plane.
    MovementSource source;
    const MovementFormationSelector* formationSelector = nullptr;
    PathDestinationCondition condition; ///< May be empty.
    bool playerCommand = false;
};

} // namespace Warloom
