/*
 * Covers a button with an overlay while no rewarded ad is loaded or a cooldown runs, and shows the
 * remaining time in place of the title. AdController's events switch the overlay between
 * cooldowns, while the frame update reads its shared timers and takes over as long as one lasts.
 */
#include "game/app/ads/AdButton.h"

#include "engine/ui/Text.h"
#include "game/app/ads/AdController.h"
#include "game/app/l10n/L.h"
#include "game/app/util/Tools.h"

namespace Game {

void AdButton::Describe(Engine::Class<AdButton>& type) {
    type.Field("button", &AdButton::button).Required();
    type.Field("inactive", &AdButton::inactive).Required();
    type.Field("timerText", &AdButton::timerText).Required();
    type.Field("isAdButton", &AdButton::isAdButton);
}

void AdButton::OnWake() {
    title = timerText->GetText(); // Before a LocalizationText below it has translated it.
}

void AdButton::OnFirstFrame() {
    AdController::adLoaded->Subscribe(this, &AdButton::showLoaded);
    AdController::adDisabled->Subscribe(this, &AdButton::showDisabled);
    button->Clicked.Subscribe(this, &AdButton::click);
    // The events report changes only, so a state reached before this subscription has to be asked
    // for once.
    if (!AdController::isAdReady()) {
        showDisabled();
    }
}

void AdButton::showDisabled() const {
    if (isAdButton) {
        inactive->SetActive(true);
    }
}

void AdButton::click() const {
    if (!isAdButton || AdController::isAdReady()) {
        return;
    }
    showDisabled();
    // The notice rises for 3 seconds, as long as showNotice's text takes to wait and fade, and is
    // then destroyed.
    SceneObject& notice = AdController::instance->showNotice(button->Object(), 60).object;
    Tweens::LocalMoveAxis(notice, 1, 300, 3).OnComplete(&notice, [&notice] { Engine::Destroy(&notice); });
}

void AdButton::OnFrame() {
    // With a delay of 30 and a timer at 12.5 there are 17.5 left to show.
    const float cooldown = static_cast<float>(*AdController::rewardedDelay) - *AdController::rewardedTimer;
    if (cooldown > 0) {
        inactive->SetActive(true);
        timerText->SetText(Tools::getTimeStr(Engine::ToInt(cooldown)));
        titleChanged = true;
    } else if (std::exchange(titleChanged, false)) {
        timerText->SetText(L::s(title));
        showLoaded();
    }
}

} // namespace Game
