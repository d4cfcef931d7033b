/*
 * Draws the experience counter and turns experience into levels. A change arrives through
 * updateView, which gets the start and end of the current level from LevelController's sums,
 * counts the number and fills the bar. Once the balance has reached the end, levelUp stores the
 * next level and calls updateView again, so the two recurse until the balance falls short of a
 * level's end or the top level is reached. The text is worked out from the stored level at the
 * moment it is shown.
 */
#include "game/economy/CurrencyProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/reports/AttributionController.h"
#include "game/economy/LevelController.h"

namespace Game {

void CurrencyProgress::Describe(Engine::Class<CurrencyProgress>& described) {
    described.Base<Currency>();
    described.Field("progressBar", &CurrencyProgress::progressBar).Required();
    described.Field("progressRadialImage", &CurrencyProgress::progressRadialImage);
    described.Field("progressText", &CurrencyProgress::progressText).Required();
}

void CurrencyProgress::updateView(float animDurarion) {
    const int level = LevelController::level.get();
    progressText->SetText(ToText(level));
    animView(visualValue, value(), [this](int shown) { return textFor(shown); });
    // No next level exists to measure against: the bar is set to 1 of 1, and the return keeps the
    // level-up test below from running.
    if (LevelController::isAtTopLevel()) {
        showProgress(1, 1, 0);
        return;
    }
    const int start = LevelController::expSumToLevel(level);
    const int end = LevelController::expSumToLevel(level + 1);
    showProgress(value() - start, end - start, animDurarion);
    if (value() >= end) {
        levelUp();
    }
}

void CurrencyProgress::OnFirstFrame() {
    LocalizationController::languageChanged->Subscribe(this, &CurrencyProgress::retranslate);
}

void CurrencyProgress::retranslate() {
    showText(textFor(visualValue));
}

std::string CurrencyProgress::textFor(int experience) {
    const int level = LevelController::level.get();
    if (LevelController::isAtTopLevel()) {
        return Format(L::s("{0} XP"), experience);
    }
    return levelProgressText(experience, LevelController::expSumToLevel(level),
                             LevelController::expSumToLevel(level + 1));
}

// The clamp also holds the count while experience is past the level's end: for a level from 145 to
// 215, 130 gives "0/70 XP" and 230 gives "70/70 XP".
std::string CurrencyProgress::levelProgressText(int experience, int start, int end) {
    // Below the level's start, as after a level that a puzzle gave, the bar is empty and so is the count.
    return Format(L::s("{0}/{1} XP"), Engine::Clamp(experience - start, 0, end - start), end - start);
}

void CurrencyProgress::showProgress(int earned, int needed, float seconds) const {
    progressBar->SetMaxValue(static_cast<float>(needed));
    // A bar fuller than its new target starts again from empty instead of running backwards, as
    // when a new level begins.
    if (progressBar->Value() > static_cast<float>(earned)) {
        progressBar->SetValue(0);
    }
    // A tween left from an earlier update would go on moving the bar towards its old target.
    Tweens::Kill(*progressBar);
    if (seconds > 0) {
        Tweens::SliderValue(*progressBar, static_cast<float>(earned), seconds)
            .SetEase(Engine::Ease::linear)
            .UseRealTime();
    } else {
        progressBar->SetValue(static_cast<float>(earned));
    }
    if (progressRadialImage) {
        progressRadialImage->SetFillAmount(progressBar->NormalizedValue());
    }
}

void CurrencyProgress::levelUp() {
    LevelController::level.set(LevelController::level.get() + 1);
    // The nested updateView then counts from the balance to itself, so the number does not run up
    // a second time under the new level.
    visualValue = value();
    updateView(CountSeconds);
    // Deliberately after any further level-ups: each of them reports the final level.
    AnalyticsController::sendEvent("LevelUp", {{"PlayerLevel", ToText(LevelController::level.get())}});
    AttributionController::sendEvent("xp_" + Engine::Padded(LevelController::level.get(), 2));
}

} // namespace Game
