#pragma once

#include "game/economy/items/Item.h"

namespace Game {

/// Pays out rewards: a currency grows, any other item is counted.
namespace RewardResourceUI {

void claim(const Item& item, int count, std::string_view src);
void claimAll(const std::vector<ItemCount>& rows, std::string_view src);
/// Only the counter of the item's currency counts up, as if the reward had arrived.
void visualClaim(const Item& item, int count);

} // namespace RewardResourceUI

} // namespace Game
