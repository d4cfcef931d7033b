/*
 * Reserves one set of a faction's consumable inputs at a time, and refuses another until that set
 * is released or while repairs are pending.
 */
#include "warloom/opponent/NPCSavings.h"

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/opponent/NPCBuildingConstructor.h"

namespace Warloom {

bool NPCSavings::Hold(IResourceManager* manager, int faction, std::span<const ResourceInput> inputs) {
    if (!manager || !held.empty() || (repairs && repairs->HasRepairs())) {
        return false;
    }
    resourceMgr = manager;
    factionID = faction;
    std::ranges::copy_if(inputs, std::back_inserter(held),
                         [](const ResourceInput& input) { return !input.nonConsumable; });
    resourceMgr->UpdateReserveResources(held, factionID);
    return true;
}

void NPCSavings::Release() {
    // Uses the manager and faction stored by Hold, so the release matches the reservation.
    if (!held.empty() && resourceMgr) {
        resourceMgr->ReleaseResources(held, factionID);
    }
    held.clear();
}

} // namespace Warloom
