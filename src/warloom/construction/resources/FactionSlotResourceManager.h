/*
 * Holds a faction slot's resource handlers, found by resource type, together with its resource
 * need ratio.
 */
#pragma once

#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/resources/FactionResourceHandler.h"

#include <span>

namespace Warloom {

class FactionSlotResourceManager final : public IFactionSlotResourceManager {
public:
    /// A type that `startingAmounts` does not list starts with its own starting amount.
    FactionSlotResourceManager(IFactionSlot& slot, IGameManager& gameMgr, float resourceNeedRatio,
                               std::span<const Ref<ResourceTypeInfo>> mapResources,
                               std::span<const ResourceTypeInput> startingAmounts);

    const Handlers& ResourceHandlers() const override { return handlers; }
    float ResourceNeedRatio() const override { return resourceNeedRatio; }
    // A ratio above 1, such as 1.5, is stored as 1; lower values pass unchanged.
    void SetResourceNeedRatio(float ratio) override { resourceNeedRatio = std::min(ratio, 1.0F); }

private:
    // Owns what `handlers` points to, so an entry must not be removed here alone.
    std::vector<std::unique_ptr<FactionResourceHandler>> ownedHandlers;
    Handlers handlers;
    float resourceNeedRatio = 1;
};

} // namespace Warloom
