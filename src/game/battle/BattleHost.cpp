/*
 * Hands the framework's questions and reports on to the battle controller, the camera, the enemy
 * side and the wallet, and keeps no state of its own. The camera's answer is false while no battle
 * camera exists, whereas the other calls need their controllers to be there.
 */
#include "game/battle/BattleHost.h"

#include "game/battle/BattleController.h"
#include "game/battle/CameraControllerTemp.h"
#include "game/battle/EnemiesController.h"
#include "game/economy/Currency.h"
#include "warloom/entities/kinds/Unit.h"

namespace Game {

namespace {
int share(int amount, float fraction) {
    return Engine::ToInt(static_cast<float>(amount) * fraction);
}
} // namespace

bool BattleHost::IsAutobattleOn() const {
    return BattleController::instance->autobattle;
}

bool BattleHost::IsBattleCameraMoving() const {
    return *CameraControllerTemp::instance && CameraControllerTemp::instance->moving;
}

void BattleHost::OnUnitDead(Warloom::IUnit& unit) {
    BattleController::instance->onUnitDead(*As<Warloom::Unit>(&unit));
}

void BattleHost::OnOtherFactionResourceChange(ItemType itemType, int amount) {
    if (BattleController::instance->isArena && itemType == ItemType::Coin) {
        EnemiesController::instance->arenaCoins += share(amount, 0.5F);
    }
}

void BattleHost::OnLocalFactionResourceChange(ItemType itemType, int amount) {
    const bool isGain = amount > 0;
    if (isGain && itemType == ItemType::Gem) {
        return;
    }
    if (isGain && itemType == ItemType::Coin) {
        // The share is taken before the item type is swapped: a gain of 100 coins adds 30, as
        // arena coins in the arena and as plain coins elsewhere.
        amount = share(amount, 0.3F);
        itemType = BattleController::instance->isArena ? ItemType::ArenaCoin : ItemType::Coin;
    }
    Currency* currency = Currency::find(itemType);
    if (currency && isGain) {
        currency->add(amount, "Battle");
    } else if (currency) {
        // Losses arrive negative, so -20 is spent as 20; an amount of zero takes this way too.
        currency->spend(-amount, "Battle");
    }
}

} // namespace Game
