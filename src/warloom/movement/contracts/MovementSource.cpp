/*
 * Packs five flags of a move into one mask and back, and tests a place against the range of the
 * component behind the move. Both conversions walk the same table, so their bits agree.
 */
#include "warloom/movement/contracts/MovementSource.h"

namespace Warloom {

namespace {

using Flag = MovementSourceBooleans;

constexpr std::pair<Flag, bool MovementSource::*> Flags[] = {
    {Flag::inMoveAttackChain, &MovementSource::inMoveAttackChain},
    {Flag::isMoveAttackRequest, &MovementSource::isMoveAttackRequest},
    {Flag::isMoveAttackSource, &MovementSource::isMoveAttackSource},
    {Flag::fromTasksQueue, &MovementSource::fromTasksQueue},
    {Flag::disableMarker, &MovementSource::disableMarker},
};

} // namespace

MovementSourceBooleans MovementSource::BooleansToMask() const {
    int mask = 0;
    for (const auto& [flag, member] : Flags) {
        mask |= this->*member ? static_cast<int>(flag) : 0;
    }
    return static_cast<Flag>(mask);
}

void MovementSource::SetBooleans(MovementSourceBooleans mask) {
    for (const auto& [flag, member] : Flags) {
        // Flags absent from the mask are cleared: 10 sets `isMoveAttackRequest` and
        // `fromTasksQueue` and resets the other three.
        this->*member = (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
    }
}

bool MovementSource::IsTargetDestinationValid(const TargetData<IEntity>& target) const {
    return !testTargetInRange || !sourceTargetComponent ||
           sourceTargetComponent->IsTargetInRange(target.position, target);
}

} // namespace Warloom
