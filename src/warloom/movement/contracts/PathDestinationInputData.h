#pragma once

#include "engine/core/FunctionRef.h"
#include "warloom/movement/contracts/MovementSource.h"

namespace Warloom {

class MovementFormationSelector;
struct PathDestinationInputData;

/// Answers `none` for a place that is acceptable.
using PathDestinationCondition = Engine::FunctionRef<ErrorMessage(const PathDestinationInputData&, Vector3)>;

/// How far from a point lie the places that a caller can use. A pass may leave out the places, and the passes
/// after it, that it knows to lie beyond.
struct PlaceReach {
    Vector3 point;
    float distance = Engine::Infinity;

    /// Whether every place at least `nearest` away from `center` on the ground lies beyond.
    [[nodiscard]] bool IsBeyond(Vector3 center, float nearest) const {
        // The margin covers the rounding of a place's direction from the centre.
        constexpr float Margin = 1e-3F;
        return nearest - Engine::Distance(Engine::Flat(center), Engine::Flat(point)) > distance + Margin;
    }
};

/// What a formation handler is given for one pass. It lasts no longer than the pass.
struct PathDestinationInputData {
    IMovementComponent* refMvtComp = nullptr; ///< Of the unit whose size and areas stand for the group's.
    TargetData<IEntity> target;               ///< The point around which the formation is laid.
    Vector3 direction;                        ///< The group's heading, on the ground plane.
    MovementSource source;
    const MovementFormationSelector* formationSelector = nullptr;
    PathDestinationCondition condition; ///< May be empty.
    bool playerCommand = false;
    PlaceReach reach; ///< Given only to the last formation type tried, since a later one might lay nearer.
};

} // namespace Warloom
