/*
 * Builds one resource handler for each distinct resource type of the map and enters it in the
 * lookup that the manager gives out.
 */
#include "warloom/construction/resources/FactionSlotResourceManager.h"

#include "warloom/construction/contracts/ResourceTypeInfo.h"

namespace Warloom {

FactionSlotResourceManager::FactionSlotResourceManager(IFactionSlot& slot, IGameManager& gameMgr,
                                                       float resourceNeedRatio,
                                                       std::span<const Ref<ResourceTypeInfo>> mapResources,
                                                       std::span<const ResourceTypeInput> startingAmounts) {
    SetResourceNeedRatio(resourceNeedRatio);
    for (ResourceTypeInfo* type : mapResources) {
        // Empty entries and repeated types are passed over, so that no type gets a second handler.
        if (!type || handlers.Contains(type)) {
            continue;
        }
        const auto given =
            std::ranges::find_if(startingAmounts, [&](const auto& input) { return input.type == type; });
        const ResourceTypeValue start =
            given != startingAmounts.end() ? given->value : type->StartingAmount();
        // Each handler has its own heap allocation, so the pointer in the lookup stays valid when
        // the vector grows.
        ownedHandlers.push_back(std::make_unique<FactionResourceHandler>(slot, gameMgr, *type, start));
        handlers.Set(type, ownedHandlers.back().get());
    }
}

} // namespace Warloom
