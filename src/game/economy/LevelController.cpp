/*
 * Turns the table of experience per level into running totals, and compares the stored level and
 * the experience balance with them.
 */
#include "game/economy/LevelController.h"

#include "game/economy/Currency.h"

namespace Game {

void LevelReward::Describe(Engine::Class<LevelReward>& type) {
    type.Field("expToLvl", &LevelReward::expToLvl);
    type.Field("items", &LevelReward::items);
}

void LevelController::Describe(Engine::Class<LevelController>& type) {
    type.Field("rewards", &LevelController::rewards);
}

// Adds the first `lvl` rows: with rows of 0, 100 and 150, level 2 is reached at 100 and level 3 at
// 250. A level past the table gives the full total.
int LevelController::expSumToLevel(int lvl) {
    std::int64_t sum = 0;
    for (int row = 0; *instance && row < lvl && row < std::ssize(instance->rewards); ++row) {
        sum += instance->rewards[row].expToLvl;
    }
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

const LevelReward* LevelController::currentRow() {
    if (!*instance || instance->rewards.empty()) {
        return nullptr;
    }
    const auto row = std::clamp<std::ptrdiff_t>(level.get() - 1, 0, std::ssize(instance->rewards) - 1);
    return &instance->rewards[static_cast<std::size_t>(row)];
}

// Without a controller, or with a level below 1, this also holds, which blocks levelling up.
bool LevelController::isAtTopLevel() {
    return !*instance || level.get() < 1 || level.get() >= std::ssize(instance->rewards);
}

bool LevelController::availableToLevelUp() {
    return !isAtTopLevel() && Currency::exp->value() >= expSumToLevel(level.get() + 1);
}

} // namespace Game
