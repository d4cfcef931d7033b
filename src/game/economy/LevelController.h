#pragma once

#include "game/app/SaveController.h"
#include "game/economy/items/Item.h"

namespace Game {

struct LevelReward {
    static void Describe(Engine::Class<LevelReward>& type);

    int expToLvl = 0;             ///< The experience between the level before and this one.
    std::vector<Ref<Item>> items; ///< Shown in the level window; granted by nothing.
};

/// The player's level, and the experience that each level takes. The top level is the number of rows.
class LevelController final : public Engine::Component {
public:
    static void Describe(Engine::Class<LevelController>& type);

    /// The total experience at which `lvl` is reached.
    [[nodiscard]] static int expSumToLevel(int lvl);
    [[nodiscard]] static bool isAtTopLevel();
    [[nodiscard]] static bool availableToLevelUp();

    /// The row of the current level, or the last; null without rows.
    [[nodiscard]] static const LevelReward* currentRow();

    static inline Instance<LevelController> instance;
    static inline StoredInt level{"PLAYER_LEVEL", 1};

private:
    std::vector<LevelReward> rewards;
};

} // namespace Game
