#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/contracts/ItemType.h"
#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Warloom {

enum class ResourceCapacityType {
    simpleLimit = 0, ///< The amount may not exceed the capacity.
    slotBased = 1,   ///< The capacity counts slots, and the amount those in use.
};

/// One kind of resource. Two entries mean the same kind only when they name the same asset.
class ResourceTypeInfo final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<ResourceTypeInfo>& type);

    [[nodiscard]] const std::string& Key() const override { return key; }
    /// The host game's currency that it feeds.
    [[nodiscard]] ItemType GetItemType() const { return itemType; }
    [[nodiscard]] const std::string& DisplayName() const { return displayName; }
    [[nodiscard]] const std::string& Description() const { return description; }
    [[nodiscard]] bool HasCapacity() const { return hasCapacity; }
    [[nodiscard]] ResourceCapacityType CapacityType() const { return capacityType; }
    [[nodiscard]] ResourceTypeValue StartingAmount() const { return startingAmount; }
    [[nodiscard]] Engine::Texture* Icon() const { return icon; }

private:
    ItemType itemType = ItemType::Wood;
    std::string key = "new_resource";
    std::string displayName = "Name";
    std::string description = "Name";
    bool hasCapacity = false;
    ResourceCapacityType capacityType = ResourceCapacityType::slotBased;
    ResourceTypeValue startingAmount;
    Ref<Engine::Texture> icon;
};

} // namespace Warloom
