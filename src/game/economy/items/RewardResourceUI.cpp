/*
 * Pays rewards out, to a currency's balance if the scene has one of that kind and otherwise to the
 * count kept for the item's kind.
 */
#include "game/economy/items/RewardResourceUI.h"

#include "game/economy/Currency.h"

namespace Game {

namespace {
/// Kinds that come with the game and are never counted.
bool isIgnoredKind(ItemType type) {
    using enum ItemType;
    return type == Dresser || type == Fridge || type == SeedBag || type == TutorialChest || type == CoffeeCan;
}
} // namespace

void RewardResourceUI::claim(const Item& item, int count, std::string_view src) {
    if (item.consumable()) {
        (*Currency::currencies)[item.type]->add(count, src);
    } else if (!isIgnoredKind(item.type)) {
        item.setResourcesCount(item.resourcesCount() + count);
    }
}

void RewardResourceUI::claimAll(const std::vector<ItemCount>& rows, std::string_view src) {
    for (const ItemCount& row : rows) {
        if (row.item) {
            claim(*row.item, row.count, src);
        }
    }
}

// Moves only what is shown: the counter's starting point rises by `count` and it then runs to the
// actual balance, which claim has to change separately. Items that are not currencies have no
// counter here.
void RewardResourceUI::visualClaim(const Item& item, int count) {
    if (item.consumable()) {
        Currency& currency = *(*Currency::currencies)[item.type];
        currency.visualValue += count;
        currency.updateView(Currency::CountSeconds);
    }
}

} // namespace Game
