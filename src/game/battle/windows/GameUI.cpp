/*
 * Runs the battle screen on top of BattleController: each frame it decides whether game time must
 * stand still, then moves the clock and, on a timed level, ends the battle when the time is out.
 * The pause, the exit question and other windows all act through holdWhileCovered, which sets the
 * engine's time scale, so none of them has to know of the others. The boosts take gems at a price
 * worked out from a stored use count, which goes up with each purchase.
 */
#include "game/battle/windows/GameUI.h"

#include "engine/render/FogOfWar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/windows/Popup.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/battle/CameraControllerTemp.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "game/economy/Currency.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/movement/contracts/IMovementComponent.h"

namespace Game {

namespace {
constexpr float FogFreeSeconds = 5;
/// The hint reads in this long; it lies where the hive's health bar comes once the view goes up the lane.
constexpr float HintSeconds = 12;
constexpr float HintFadeSeconds = 0.5F;
} // namespace

void GameUI::Describe(Engine::Class<GameUI>& type) {
    type.Field("pauseButton", &GameUI::pauseButton).Required();
    type.Field("hint", &GameUI::hint).Required();
    type.Field("pausePanel", &GameUI::pausePanel).Required();
    type.Field("exitPanel", &GameUI::exitPanel).Required();
    type.Field("timerText", &GameUI::timerText).Required();
    type.Field("fogPriceText", &GameUI::fogPriceText).Required();
    type.Field("autoPriceText", &GameUI::autoPriceText).Required();
    type.Field("autoOffButton", &GameUI::autoOffButton).Required();
    type.Field("fogOverlay", &GameUI::fogOverlay).Required();
    type.Action("changeFogClick", &GameUI::changeFogClick);
    type.Action("changeAutobattleClick", &GameUI::changeAutobattleClick);
    type.Action("pauseClick", &GameUI::pauseClick);
    type.Action("resumeClick", &GameUI::resumeClick);
    type.Action("exitClick", &GameUI::exitClick);
    type.Action("leaveClick", &GameUI::leaveClick);
    type.Action("createEnemyClick", &GameUI::createEnemyClick);
}

void GameUI::init() const {
    GetComponent<Popup>()->hidePopup();
}

void GameUI::initView() {
    Log::Info("GameUI initView");
    pauseButton->SetActive(true);
    levelTimer = 0;
    timerText->Object().Parent()->SetActive(BattleController::instance->isTimerLevel());
    setFog(true);
    showAutobattle(false);
    showHint();
    updateView();
}

// A fade left from the previous battle is killed first, or it would go on to dim the new hint and
// switch it off.
void GameUI::showHint() {
    Tweens::Kill(*hint);
    hint->SetAlpha(1);
    hint->Object().SetActive(true);
    hintShown = true;
}

// Clearing hintShown makes the fade start once; otherwise each later frame would start another.
void GameUI::fadeHintWhenDone() {
    if (hintShown && (levelTimer >= HintSeconds || CameraControllerTemp::awayFromStart())) {
        hintShown = false;
        Tweens::Fade(*hint, 0, HintFadeSeconds).OnComplete(this, [this] { hint->Object().SetActive(false); });
    }
}

void GameUI::updateView() const {
    fogPriceText->SetText(ToText(fogPrice()));
    autoPriceText->SetText(ToText(autoPrice()));
}

std::string GameUI::clockText(int seconds) {
    return Engine::Padded(seconds / 60, 2) + ':' + Engine::Padded(seconds % 60, 2);
}

void GameUI::OnFrame() {
    // Comes before the check below, so that a battle that ends while covered still gets its time
    // scale back.
    holdWhileCovered();
    BattleController& battle = **BattleController::instance;
    if (!battle.battleStarted) {
        return;
    }
    levelTimer += Engine::Time::Delta();
    fadeHintWhenDone();
    if (battle.isTimerLevel()) {
        const auto length = static_cast<float>(BattleController::battleMaxSeconds());
        timerText->SetText(clockText(Engine::ToInt(length - levelTimer + 1)));
        if (levelTimer >= length) {
            battle.endTimer();
        }
    }
}

// The check matters for OnAppPause too, which can come while no battle runs. The hold is applied
// here and not left to the next frame, which may not come before the app goes to the background.
void GameUI::pauseClick() {
    if (BattleController::instance->battleStarted) {
        pausePanel->SetActive(true);
        holdWhileCovered();
    }
}

// Closing the panels does not by itself start time again: if another window is still open,
// holdWhileCovered keeps the hold.
void GameUI::resumeClick() {
    pausePanel->SetActive(false);
    exitPanel->SetActive(false);
    holdWhileCovered();
}

void GameUI::exitClick() {
    if (BattleController::instance->battleStarted) {
        exitPanel->SetActive(true);
        holdWhileCovered();
    }
}

// Acts only when the hold begins or ends. At speed 2 the first covered call keeps 2 and sets 0;
// later calls change nothing, as otherwise they would store the 0 as the speed to return to. The
// release puts 2 back and empties heldFromScale.
void GameUI::holdWhileCovered() {
    const bool covered =
        pausePanel->IsActiveSelf() || exitPanel->IsActiveSelf() || UIController::isActivePopup();
    const bool hold = BattleController::instance->battleStarted && Object().IsActive() && covered;
    if (hold && !heldFromScale) {
        heldFromScale = Engine::Time::Scale();
        Engine::Time::SetScale(0);
    } else if (!hold && heldFromScale) {
        Engine::Time::SetScale(*std::exchange(heldFromScale, std::nullopt));
    }
}

// A disabled screen gets no more frames to release the hold in, and the time scale is shared by
// the whole game, so it is put back here.
void GameUI::OnDisable() {
    if (heldFromScale) {
        Engine::Time::SetScale(*std::exchange(heldFromScale, std::nullopt));
    }
}

// The panels are closed first because initView does not close them: one left open would hold the
// next battle from its start.
void GameUI::leaveClick() {
    resumeClick();
    BattleController::instance->exitBattleClick();
}

// Coming back does not resume: the pause panel stays until the player closes it.
void GameUI::OnAppPause(bool paused) {
    if (paused) {
        pauseClick();
    }
}

void GameUI::setFog(bool enabled) {
    fogEnabled = enabled;
    fogOverlay->SetColor(enabled ? Engine::Color::Black : Engine::Color::Clear);
}

void GameUI::changeFogClick() {
    // While the fog is off a second tap buys nothing, so no two fog-free spells overlap.
    if (!fogEnabled || Currency::gems->value() < fogPrice()) {
        return;
    }
    setFog(false);
    // The price follows the use count, so the gems go before the count is raised: the first use
    // costs 1, and raising the count first would charge 2.
    Currency::gems->spend(fogPrice(), "Fog");
    fogUseCount.set(uses(fogUseCount) + 1);
    updateView();
    StartRoutine(restoreFog());
}

Routine GameUI::restoreFog() {
    co_await Engine::Seconds(FogFreeSeconds);
    setFog(true);
}

// Changes only the controls; the state itself is BattleController's autobattle.
void GameUI::showAutobattle(bool isOn) const {
    autoPriceText->Object().Find("../..")->SetActive(!isOn);
    autoOffButton->SetActive(isOn);
}

// Only switching on costs gems: 10 the first time, 20 the second, 30 the third. The use count is
// capped at 100,000,000, so the highest price, 1,000,000,010, still fits an int.
void GameUI::changeAutobattleClick() {
    BattleController& battle = **BattleController::instance;
    if (!battle.autobattle) {
        if (Currency::gems->value() < autoPrice()) {
            return;
        }
        Currency::gems->spend(autoPrice(), "Auto");
        autoUseCount.set(uses(autoUseCount) + 1);
        updateView();
    }
    battle.autobattle = !battle.autobattle;
    showAutobattle(battle.autobattle);
    // Orders given under the other mode are dropped in both directions. Switched on, the units
    // march towards the enemy's spawn; switched off, they stop where they are.
    for (Warloom::Unit* unit : Warloom::WarloomHelper::Present(battle.playerUnits)) {
        if (Warloom::IAttackComponent* weapon = unit->FirstActiveAttackComponent()) {
            weapon->Stop();
        }
        unit->MovementComponent()->Stop();
        if (battle.autobattle) {
            march(*unit, EnemiesController::ySpawn(), true);
        }
    }
}

void GameUI::createEnemyClick(Warloom::Unit& unitTemplate) {
    BattleController::createUnit(unitTemplate, Warloom::WarloomHelper::FREE_FACTION_ID, Lane::at(67),
                                 Lane::at(60), true);
}

} // namespace Game
