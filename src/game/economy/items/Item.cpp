/*
 * Holds the catalogue's items and what can be asked of them: whether a kind is a currency of the
 * scene, what an item costs, how many the player holds and what a source may drop. Held counts are
 * read from the preferences once for each key and then served from a shared map, which
 * setResourcesCount keeps in step with the save.
 */
#include "game/economy/items/Item.h"

#include "engine/platform/Preferences.h"
#include "game/app/SaveController.h"
#include "game/app/windows/Window.h"
#include "game/economy/Currency.h"
#include "game/economy/items/RewardPopup.h"

namespace Game {

void Item::Describe(Engine::Class<Item>& type) {
    type.Field("id", &Item::id);
    type.Field("type", &Item::type);
    type.Field("level", &Item::level);
    type.Field("maxLevel", &Item::maxLevel);
    type.Field("title", &Item::title);
    type.Field("icon", &Item::icon);
    type.Field("isSource", &Item::isSource);
    type.Field("dropsCounts", &Item::dropsCounts);
    type.Field("drops", &Item::drops);
    type.Field("hardDropChain", &Item::hardDropChain);
    type.Field("shopGemsPrice", &Item::shopGemsPrice);
    type.Field("shopCoinsPrice", &Item::shopCoinsPrice);
}

// The entry may exist while its reference is empty, so both are tested; callers index the map on
// the strength of this answer.
bool Item::consumable() const {
    const Ref<Currency>* found = Currency::currencies->Find(type);
    return found && *found;
}

// Looks the level up in the table: level 5 costs 10 and level 15 costs 150. A level outside 1 to
// 15, including 0, also costs 150.
int Item::cost() const {
    static constexpr std::array Costs{1, 2, 4, 7, 10, 20, 40, 60, 80, 100, 110, 120, 130, 140, 150};
    return level >= 1 && level <= std::ssize(Costs) ? Costs[level - 1] : Costs.back();
}

int Item::resourcesCount() const {
    const std::string key = resourcesKey();
    if (const int* cached = counts->Find(key)) {
        return *cached;
    }
    const int stored = Engine::Preferences::Current().GetInt(key);
    counts->Set(key, stored);
    return stored;
}

// Both writes are needed: once a key is in the map, resourcesCount no longer looks at the
// preferences.
void Item::setResourcesCount(int value) const {
    SaveController::save(resourcesKey(), value);
    counts->Set(resourcesKey(), value);
}

void ItemPercent::Describe(Engine::Class<ItemPercent>& type) {
    type.Field("item", &ItemPercent::item);
    type.Field("percent", &ItemPercent::percent);
    type.Field("minBattleLevel", &ItemPercent::minBattleLevel);
    type.Field("maxBattleLevel", &ItemPercent::maxBattleLevel);
}

void ItemExtensions::ShowContent(Item& item) {
    Window<Item, ContentPopup>::Instance().Show(item);
}

std::vector<Item*> ItemExtensions::GetAllItems(const Item& item) {
    std::vector<Item*> all;
    if (!item.isSource) {
        return all;
    }
    // Keeps the first occurrence and skips unset entries, so an item found in both lists stands at
    // its place among the weighted drops.
    const auto keep = [&all](Item* each) {
        if (each && std::ranges::find(all, each) == all.end()) {
            all.push_back(each);
        }
    };
    for (const ItemPercent& drop : item.drops) {
        keep(drop.item);
    }
    for (const Ref<Item>& chained : item.hardDropChain) {
        keep(chained);
    }
    return all;
}

void OfferItem::Describe(Engine::Class<OfferItem>& type) {
    type.Field("count", &OfferItem::count);
    type.Field("item", &OfferItem::item);
    type.Field("currencyType", &OfferItem::currencyType);
    type.Field("currencySprite", &OfferItem::currencySprite);
}

void ItemCount::Describe(Engine::Class<ItemCount>& type) {
    type.Field("item", &ItemCount::item);
    type.Field("count", &ItemCount::count);
}

} // namespace Game
