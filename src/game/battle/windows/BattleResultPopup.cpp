/*
 * Fills the result window from what the finished battle leaves in BattleController, GameUI and the
 * currencies, and keeps no copy of its own. On each show the texts are written first, and then the
 * window is either shown at once or faded in. okClick closes both battle windows and leads back to
 * the menu, whose own onShow clears the arena flag.
 */
#include "game/battle/windows/BattleResultPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/audio/AudioController.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/battle/windows/GameUI.h"
#include "game/economy/CurrencyProgress.h"

namespace Game {

namespace {
// The order is that of itemTexts, so a new kind needs its text at the same position in the
// content.
constexpr std::array ShownKinds{ItemType::Exp, ItemType::Gem, ItemType::Coin};
constexpr float ReplaySeconds = 2;
constexpr float RevealSeconds = 0.4F;
} // namespace

void BattleResultPopup::Describe(Engine::Class<BattleResultPopup>& type) {
    type.Field("winContainer", &BattleResultPopup::winContainer).Required();
    type.Field("loseContainer", &BattleResultPopup::loseContainer).Required();
    type.Field("earnings", &BattleResultPopup::earnings).Required();
    type.Field("itemTexts", &BattleResultPopup::itemTexts).Required();
    type.Field("walletText", &BattleResultPopup::walletText).Required();
    type.Field("paidBackText", &BattleResultPopup::paidBackText);
    type.Field("expProgress", &BattleResultPopup::expProgress).Required();
    type.Field("timeText", &BattleResultPopup::timeText).Required();
    type.Field("revealed", &BattleResultPopup::revealed);
    type.Field("revealDelay", &BattleResultPopup::revealDelay);
    type.Action("okClick", &BattleResultPopup::okClick);
}

void BattleResultPopup::updateView() const {
    BattleController& battle = **BattleController::instance;
    winContainer->SetActive(battle.win);
    loseContainer->SetActive(!battle.win);
    timeText->Object().Parent()->SetActive(!battle.isArena);
    earnings->SetActive(!battle.isArena);
    walletText->Object().Parent()->SetActive(!battle.isArena);
    if (paidBackText) {
        paidBackText->Object().Parent()->SetActive(!battle.isArena && battle.paidBack > 0);
        paidBackText->SetText(ToText(battle.paidBack));
    }
    // What follows fills only the parts hidden above for the arena.
    if (battle.isArena) {
        return;
    }
    for (std::size_t i = 0; i < ShownKinds.size(); ++i) {
        itemTexts.at(i)->SetText(ToText(battle.battleCurrencies[ShownKinds[i]]));
    }
    walletText->SetText(ToText(Currency::coins->value()));
    replayExperience(battle.battleCurrencies[ItemType::Exp]);
    // The clock is zeroed when the battle screen shows, so it still holds this battle's length
    // here.
    timeText->SetText(GameUI::clockText(Engine::ToInt(GameUI::instance->levelTimer)));
}

// The experience is already in the balance, so the bar's start is worked back from it: with 120
// now and 30 earned it jumps to 90, then runs to 120. If more was earned than is held now, it
// starts at 0.
void BattleResultPopup::replayExperience(int earned) const {
    const int now = Currency::exp->value();
    expProgress->resetValue(std::max(0, now - earned));
    expProgress->updateView(0);
    expProgress->resetValue(now);
    expProgress->updateView(ReplaySeconds);
}

// An earlier fade is killed first, or it would go on changing the alpha set here. The alpha is set
// in both cases, as a late showing may have left it at 0.
void BattleResultPopup::reveal() const {
    const bool late = BattleController::instance->baseFell;
    for (const Ref<Engine::CanvasGroup>& group : revealed) {
        Tweens::Kill(*group);
        group->SetAlpha(late ? 0 : 1);
        if (late) {
            Tweens::Fade(*group, 1, RevealSeconds).SetDelay(revealDelay);
        }
    }
}

void BattleResultPopup::okClick() {
    BattleController::instance->clearLooks();
    UIController::hidePopup("BattleResultPopup");
    UIController::screen("GameUI").hidePopup();
    UIController::screen("MainUI").showPopup();
    AudioController::instance->playMenuMusic();
}

} // namespace Game
