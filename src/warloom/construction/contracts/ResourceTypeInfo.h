#pragma once

#include "warloom/construction/contracts/ResourceInput.h"
#include "warloom/match/contracts/ItemType.h"
#include "warloom/match/contracts/WarloomDataAsset.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Warloom {

enum class ResourceCapacityType {
    simpleLimit, ///< The amount cannot exceed the capacity.
    slotBased,   ///< The capacity counts slots and the amount those in use, as with population.
};

/// A kind of resource. Two entries mean the same kind only when they name the same asset.
class ResourceTypeInfo final : public WarloomDataAsset {
public:
    static void Describe(Engine::Class<ResourceTypeInfo>& type);

    [[nodiscard]] const std::string& Key() const override { return key; }
    /// What it stands for in the host game. Kind 0 stands for nothing there.
    [[nodiscard]] ItemType GetItemType() const { return itemType; }
    [[nodiscard]] const std::string& DisplayName() const { return displayName; }
    [[nodiscard]] const std::string& Description() const { return description; }
    [[nodiscard]] Engine::Texture* Icon() const { return icon; }

    [[nodiscard]] bool HasCapacity() const { return hasCapacity; }
    [[nodiscard]] ResourceCapacityType CapacityType() const { return capacityType; }
    [[nodiscard]] bool HasCapacityOfType(ResourceCapacityType kind) const {
        return hasCapacity && capacityType == kind;
    }
    [[nodiscard]] ResourceTypeValue StartingAmount() const { return startingAmount; }

private:
    ItemType itemType{};
    std::string key = "new_resource";
    std::string displayName = "Name";
    std::string description = "Name";
    bool hasCapacity = false;
    ResourceCapacityType capacityType = ResourceCapacityType::slotBased;
    ResourceTypeValue startingAmount;
    Ref<Engine::Texture> icon;
};

} // namespace Warloom
