/*
 * Shows the player's place in the current world and a clock, and returns shared state to that of
 * an ordinary battle. Each updateView works the progress out anew from the battle level, clears
 * the arena flag and swaps the coin display back. The clock runs apart from this, in OnFrame.
 */
#include "game/battle/windows/MainUI.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/widgets/ScrollSnap.h"
#include "game/app/windows/Popup.h"
#include "game/battle/BattleController.h"
#include "game/battle/windows/GameUI.h"
#include "game/economy/Currency.h"

namespace Game {

void MainUI::Describe(Engine::Class<MainUI>& type) {
    type.Field("timeText", &MainUI::timeText).Required();
    type.Field("battleProgressSlider", &MainUI::battleProgressSlider).Required();
    type.Field("battleLevelText", &MainUI::battleLevelText).Required();
    type.Action("levelChangeCheatClick", &MainUI::levelChangeCheatClick);
}

void MainUI::awakeCustom() {
    GetComponent<Popup>()->showPopup();
    updateView();
}

void MainUI::updateView() const {
    Log::Info("MainUI updateView");
    // Levels count from 1. With 100 levels to a world, level 100 has 99 won and stands at place
    // 100; level 101 has 100 won and stands at place 1 of the next world.
    const int levelsWon = BattleController::battleLevel() - 1;
    const int placeInWorld = levelsWon % BattleController::LevelsPerWorld + 1;
    battleProgressSlider->SetValue(static_cast<float>(placeInWorld));
    battleLevelText->SetText(Format("{0}/100", placeInWorld));
    // Worlds count from 0 here. The scroll is set up again only when another world is in the
    // centre.
    if (*ScrollSnap::instance && *ScrollSnap::centerId != levelsWon / BattleController::LevelsPerWorld) {
        ScrollSnap::instance->init();
    }
    // GameUI::initView switches it on again for the next battle.
    GameUI::instance->pauseButton->SetActive(false);
    BattleController::instance->isArena = false;
    Currency::arenaCoins->Object().SetActive(false);
    Currency::coins->Object().SetActive(true);
}

void MainUI::OnFrame() {
    // Only once a minute, as the text is built anew: the menu stays in the scene throughout a battle.
    const Engine::DateTime now = Engine::Time::Local();
    const auto minute = static_cast<std::int64_t>((now - Engine::DateTime()).TotalMinutes());
    const SystemLanguage language = LocalizationController::language();
    // Each exchange stores the new value as it compares. A changed minute skips the second one, so
    // a language changed in the same frame is picked up in the next.
    if (std::exchange(shownMinute, minute) == minute && std::exchange(shownLanguage, language) == language) {
        return;
    }
    // Only the date is moved ahead, so 2025 reads as 2225; the hours and minutes are the real
    // local ones.
    const Engine::DateTime colony = now.AddYears(200);
    timeText->SetText(Format("{0} {1} {2} <color=#4FC8FD>{3}</color>", colony.ToText("dd"),
                             L::s(colony.ToText("MMM")), colony.ToText("yyyy"), now.ToText("HH:mm")));
}

void MainUI::levelChangeCheatClick(int i) const {
    BattleController::setBattleLevel(BattleController::battleLevel() + i);
    updateView();
}

} // namespace Game
