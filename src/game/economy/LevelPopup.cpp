/*
 * Shows the next level and lets the player take it once the experience suffices. setupView fills
 * the reward entries on the first frame, while updateView refreshes the button, the hints and the
 * bar at each showing. levelUpClick stores the new level, updates both experience counters,
 * reports, and then either closes the window or refreshes it for a further level. Whether a level
 * can be taken is asked of LevelController each time, so the answer changes as soon as the new
 * level is stored.
 */
#include "game/economy/LevelPopup.h"

#include "engine/platform/Reporting.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/audio/AudioController.h"
#include "game/app/l10n/L.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/windows/Popup.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"

namespace Game {

namespace {
constexpr int LevelUpEnergy = 30;
constexpr float HideSeconds = 1.5F;
} // namespace

void LevelPopup::Describe(Engine::Class<LevelPopup>& type) {
    type.Field("rewardsGroup", &LevelPopup::rewardsGroup).Required();
    type.Field("levelUpButton", &LevelPopup::levelUpButton).Required();
    type.Field("expProgress", &LevelPopup::expProgress).Required();
    type.Field("levelUpGO", &LevelPopup::levelUpGO).Required();
    type.Field("needMoreXPGO", &LevelPopup::needMoreXPGO).Required();
    type.Field("levelText", &LevelPopup::levelText).Required();
    type.Field("availableGroup", &LevelPopup::availableGroup).Required();
    type.Action("levelUpClick", &LevelPopup::levelUpClick);
    type.Action("overlayClick", &LevelPopup::overlayClick);
    type.Action("hideClick", &LevelPopup::hideClick);
}

void LevelPopup::setupView() const {
    const LevelReward* row = LevelController::currentRow();
    // Zero for a missing row, so that the index test below stops before the null row is read.
    const std::size_t items = row ? row->items.size() : 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(rewardsGroup->ChildCount()); ++i) {
        SceneObject& entry = rewardsGroup->Child(static_cast<int>(i));
        // Child i shows item i. Children beyond the items, or whose item is unset, are hidden;
        // items beyond the children are not shown.
        entry.SetActive(i < items && row->items[i]);
        if (!entry.IsActiveSelf()) {
            continue;
        }
        entry.SetLocalScale(Vector3(0));
        Tweens::Scale(entry, Vector3(1), 0.4F).SetEase(Engine::Ease::outBack).UseRealTime();
        if (auto* title =
                entry.Find("TitleText") ? entry.Find("TitleText")->GetComponent<Engine::Text>() : nullptr) {
            title->SetText(L::s(row->items[i]->title));
        }
    }
}

void LevelPopup::updateView() const {
    Log::Info("LevelPopup updateView");
    const bool available = LevelController::availableToLevelUp();
    levelUpButton->SetInteractable(available);
    levelUpGO->SetActive(available);
    needMoreXPGO->SetActive(!available);
    // The level on offer, not the current one: at level 4 this shows 5, the number that
    // levelUpClick would store.
    levelText->SetText(ToText(LevelController::level.get() + 1));
    // This bar is nobody's counter: it shows where the player is now, whatever was earned while it was
    // closed.
    expProgress->reload();
    expProgress->visualValue = expProgress->value();
    expProgress->updateView(0);
    for (SceneObject* entry : availableGroup->Children()) {
        entry->SetActive(false);
    }
}

void LevelPopup::levelUpClick() {
    if (!LevelController::availableToLevelUp()) {
        return; // A second tap while the window hides.
    }
    const int level = LevelController::level.get() + 1;
    LevelController::level.set(level);
    // Stays off while the window hides; if a further level is available, updateView below turns it
    // on again.
    levelUpButton->SetInteractable(false);
    expProgress->updateView(Currency::CountSeconds);
    Currency::exp->updateView(Currency::CountSeconds);
    AudioController::play(AudioController::instance->levelUpAdventureSound);

    AnalyticsController::sendEvent("LevelUp", {{"PlayerLevel", ToText(level)}});
    // Sent before the energy is granted at the end, so the Energy reported here does not include
    // that grant.
    Engine::IAnalyticsService::Current().LevelUp(level, {{"Coin", Currency::coins->value()},
                                                         {"Gem", Currency::gems->value()},
                                                         {"Energy", Currency::energy->value()}});
    Popup& window = *GetComponent<Popup>();
    if (*TutorialController::isShowing) {
        window.hidePopup(); // Out of the way of the step that shows.
    } else if (!LevelController::availableToLevelUp()) {
        // The delay outlasts the 0.4 seconds of CountSeconds that the counters above were given,
        // so the player can see them move.
        window.hidePopupAfter(HideSeconds);
    } else {
        updateView();
    }
    Currency& energy = **Currency::energy;
    // setValue leaves the grant unreported. The counter's starting point is raised by the same 30,
    // so that its next count does not begin from before the grant.
    energy.setValue(raised(energy.value(), LevelUpEnergy));
    energy.visualValue = raised(energy.visualValue, LevelUpEnergy);
}

// A tap beside the button takes an available level instead of closing the window over it; only
// without one does it close.
void LevelPopup::overlayClick() {
    if (LevelController::availableToLevelUp()) {
        levelUpClick();
    } else {
        hideClick();
    }
}

void LevelPopup::hideClick() {
    GetComponent<Popup>()->hidePopup();
    needMoreXPGO->SetActive(false);
}

} // namespace Game
