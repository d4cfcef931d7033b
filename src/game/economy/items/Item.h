#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "game/Forward.h"

namespace Game {

class Item;

/// A weighted drop of a source item.
struct ItemPercent {
    static void Describe(Engine::Class<ItemPercent>& type);

    Ref<Item> item;
    float percent = 0;
    int minBattleLevel = 0;
    int maxBattleLevel = 999999;
};

/// An entry of the catalogue: something that can be sold, dropped or granted besides the currencies.
class Item final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<Item>& type);

    /// "Stone_3".
    [[nodiscard]] std::string idDesc() const { return Format("{0}_{1}", type, level); }
    [[nodiscard]] int ShopGemsPrice() const { return shopGemsPrice != 0 ? shopGemsPrice : level * 2; }
    /// It is a currency of the scene.
    [[nodiscard]] bool consumable() const;
    [[nodiscard]] int cost() const;
    [[nodiscard]] bool nextExist() const { return level < maxLevel; }
    [[nodiscard]] bool isChest() const { return inKinds(1000, 1003); }
    [[nodiscard]] bool isGift() const { return inKinds(1000, 1099); }
    [[nodiscard]] bool isBooster() const { return inKinds(1200, 1201); }
    [[nodiscard]] bool isMainFieldItem() const { return static_cast<int>(type) < 200; }
    [[nodiscard]] bool IsSimpleChest() const { return inKinds(1006, 1009); }

    /// How many of its kind the player holds; one count for each kind, shared by all its levels.
    [[nodiscard]] int resourcesCount() const;
    void setResourcesCount(int value) const;

    int id = 0;
    ItemType type{};
    int level = 1;
    int maxLevel = 1;
    std::string title; ///< A localization key.
    Engine::Sprite icon;
    bool isSource = false;
    std::vector<int> dropsCounts;
    std::vector<ItemPercent> drops;
    std::vector<Ref<Item>> hardDropChain; ///< A fixed sequence of drops.
    int shopGemsPrice = 0;                ///< 0: twice the level.
    int shopCoinsPrice = 0;

private:
    [[nodiscard]] bool inKinds(int first, int last) const {
        return static_cast<int>(type) >= first && static_cast<int>(type) <= last;
    }
    [[nodiscard]] std::string resourcesKey() const { return Format("ITEM_{0}RESOURCES_COUNT", type); }

    static inline AppStatic<Engine::OrderedMap<std::string, int>> counts; ///< By key.
};

/// An item, or a currency, and how many of it: a reward row of offers, tiers and shop sets.
struct OfferItem {
    static void Describe(Engine::Class<OfferItem>& type);

    int count = 1;
    Ref<Item> item; ///< None for a row of a currency.
    ItemType currencyType = ItemType::Gem;
    Engine::Sprite currencySprite;
};

namespace ItemExtensions {
/// Opens the content window for the item.
void ShowContent(Item& item);
/// What a source item may drop, each item once; nothing for any other.
[[nodiscard]] std::vector<Item*> GetAllItems(const Item& item);
} // namespace ItemExtensions

struct ItemCount {
    static void Describe(Engine::Class<ItemCount>& type);

    Ref<Item> item;
    int count = 1;
};

} // namespace Game
