/*
 * Accepts a target that passes the test or whose refusal HandlesRefusal takes, so true can come
 * with an error.
 */
#include "warloom/entities/contracts/IEntityTargetComponent.h"

#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

bool IEntityTargetComponent::IsTargetValid(const SetTargetInputData& testInput, ErrorMessage& errorMessage) {
    errorMessage = IsTargetValid(testInput);
    return errorMessage == ErrorMessage::none || HandlesRefusal(errorMessage);
}

} // namespace Warloom
