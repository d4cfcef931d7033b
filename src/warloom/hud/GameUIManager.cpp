/*
 * Arbitrates the pointer through a list of claims kept newest first: the first awake one decides,
 * while claims that sleep or have lost their service are passed over, not removed.
 */
#include "warloom/hud/GameUIManager.h"

namespace Warloom {

namespace {

bool IsAwake(const UIPriority& claim) {
    return claim.service && (!claim.condition || claim.condition->IsClaimActive());
}

} // namespace

bool GameUIManager::HasPriority(const UIPriority& testPriority) const {
    const auto deciding = std::ranges::find_if(priorityUIServices, IsAwake);
    return deciding == priorityUIServices.end() || testPriority.IsMatch(*deciding);
}

bool GameUIManager::PrioritizeServiceUI(const UIPriority& newPriority) {
    // A new claim without a condition is refused while its service holds any claim, even a
    // sleeping one.
    if (std::ranges::any_of(priorityUIServices,
                            [&](const UIPriority& claim) { return claim.IsMatch(newPriority); })) {
        return false;
    }
    priorityUIServices.insert(priorityUIServices.begin(), newPriority);
    return true;
}

bool GameUIManager::DeprioritizeServiceUI(const UIPriority& removedPriority) {
    return std::erase_if(priorityUIServices,
                         [&](const UIPriority& claim) { return claim.IsMatch(removedPriority); }) > 0;
}

} // namespace Warloom
