#include "warloom/opponent/NPCSavings.h"

#include "warloom/construction/contracts/IResourceManager.h"

namespace Warloom {

void NPCSavings::Hold(IResourceManager* manager, int faction, std::span<const ResourceInput> inputs) {
    if (!manager || !held.empty()) {
        return;
    }
    resourceMgr = manager;
    factionID = faction;
    std::ranges::copy_if(inputs, std::back_inserter(held),
                         [](const ResourceInput& input) { return !input.nonConsumable; });
    resourceMgr->UpdateReserveResources(held, factionID);
}

void NPCSavings::Release() {
    if (!held.empty() && resourceMgr) {
        resourceMgr->ReleaseResources(held, factionID);
    }
    held.clear();
}

} // namespace Warloom
