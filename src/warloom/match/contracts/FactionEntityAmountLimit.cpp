/*
 * Describes a limit's kinds and maximum for content; the running count is left out.
 */
#include "warloom/match/contracts/FactionEntityAmountLimit.h"

namespace Warloom {

void FactionEntityAmountLimit::Describe(Engine::Class<FactionEntityAmountLimit>& type) {
    type.Field("definer", &FactionEntityAmountLimit::definer);
    type.Field("maxAmount", &FactionEntityAmountLimit::maxAmount);
}

} // namespace Warloom
