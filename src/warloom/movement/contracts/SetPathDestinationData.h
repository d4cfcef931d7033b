#pragma once

#include "warloom/movement/contracts/MovementSource.h"

namespace Warloom {

/// One order to move. T is a Ref<IEntity> or a vector of them.
template <class T> struct SetPathDestinationData {
    T source;
    Vector3 destination;
    float offsetRadius = 0; ///< How far from the destination the formation starts; 0 for a plain move.
    Ref<IEntity> target;    ///< What the move is aimed at, if anything.
    MovementSource mvtSource;
};

using SingleMoveData = SetPathDestinationData<Ref<IEntity>>;
using GroupMoveData = SetPathDestinationData<std::vector<Ref<IEntity>>>;

/// The plain move to the request's target.
template <class T>
[[nodiscard]] SetPathDestinationData<T> ToSetPathDestinationData(const SetTargetInputData& input, T source) {
    return {.source = std::move(source),
            .destination = input.target.position,
            .target = input.target.instance,
            .mvtSource = {.playerCommand = input.playerCommand,
                          .isMoveAttackRequest = input.isMoveAttackRequest,
                          .fromTasksQueue = input.fromTasksQueue}};
}

} // namespace Warloom
