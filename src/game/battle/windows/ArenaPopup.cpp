/*
 * Turns the ordinary battle into an arena one: it flags the battle, gives both sides the stake and
 * swaps the coin display, then starts it by the usual way.
 */
#include "game/battle/windows/ArenaPopup.h"

#include "game/app/windows/Popup.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/economy/Currency.h"

namespace Game {

void ArenaPopup::Describe(Engine::Class<ArenaPopup>& type) {
    type.Action("startArenaClick", &ArenaPopup::startArenaClick);
}

void ArenaPopup::startArenaClick(int stake) const {
    BattleController::instance->isArena = true;
    EnemiesController::instance->arenaCoins = stake;
    // resetValue also sets the shown number, so the label does not count up from an earlier stake.
    Currency::arenaCoins->resetValue(stake);
    Currency::arenaCoins->Object().SetActive(true);
    Currency::coins->Object().SetActive(false);
    GetComponent<Popup>()->hidePopup();
    BattleController::instance->startBattleClick();
}

} // namespace Game
