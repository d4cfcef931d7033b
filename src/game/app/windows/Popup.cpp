/*
 * Carries out the showing and hiding of popups, screens and panels. A queued popup enters `queue`
 * in showPopup and shows only at its head; hidePopupAfter takes it out, and finishHide, once the
 * fade is over, shows the next head. Screens and panels have no queue: showing one deactivates the
 * others in its registry. Running tweens are completed rather than dropped before new ones start,
 * so their completion callbacks run first, and the code after them relies on the state those
 * leave.
 */
#include "game/app/windows/Popup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/windows/CustomPopup.h"
#include "game/app/windows/UIController.h"
#include "game/battle/tutorial/Tutorial.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialHand.h"
#include "game/battle/tutorial/TutorialStep.h"

namespace Game {

namespace {
constexpr float FadeInSeconds = 0.3F;
constexpr float FadeOutSeconds = 0.2F;
constexpr float SlideSeconds = 0.2F;
constexpr float BelowTheScreen = -2080;
constexpr int AxisY = 1;

/// The tutorial's current step, while its basic part is unfinished.
const TutorialStep* basicStep() {
    return Tutorial::basicFinished() ? nullptr : (*TutorialController::step).Get();
}

/// A window that the player opened may be what a tutorial step waits for.
void completePuzzleClick() {
    const TutorialStep* step = basicStep();
    if (step && (step->id == "PuzzleSetClick" || step->id == "PuzzleClick")) {
        TutorialController::completeStep(TutorialStepType::ClickPuzzle, nullptr);
    }
}

/// While a step waits for a tile or a puzzle, the player cannot leave for another screen.
bool tutorialHolds(const std::string& screen) {
    // Holds in three cases: a step of type TileDrag, the "PuzzleClick" step unless the wanted
    // screen is "GameUI", and a tutorial that is not showing at the moment. With no basic step
    // left, nothing is held.
    const TutorialStep* step = basicStep();
    return step && (step->type == TutorialStepType::TileDrag ||
                    (step->type == TutorialStepType::ClickPuzzle && step->id == "PuzzleClick" &&
                     screen != "GameUI") ||
                    !*TutorialController::isShowing);
}

void deactivateOthers(const UIController::Registry& windows, const std::string& except) {
    for (const auto& [name, window] : windows) {
        if (window && name != except) {
            window->Object().SetActive(false);
        }
    }
}
} // namespace

void Popup::Describe(Engine::Class<Popup>& type) {
    type.Field("canvas", &Popup::canvas).Required();
    type.Field("canvasGroup", &Popup::canvasGroup);
    type.Field("tween", &Popup::tween);
    type.Field("withCanvas", &Popup::withCanvas);
    type.Field("withQueue", &Popup::withQueue);
    type.Action("showPopup", &Popup::showPopup);
    type.Action("hidePopup", &Popup::hidePopup);
    type.Action("showScreen", &Popup::showScreen);
    type.Action("hideScreen", &Popup::hideScreen);
    type.Action("showPanel", &Popup::showPanel);
    type.Action("hidePanel", &Popup::hidePanel);
    type.Check([](const Popup& popup) -> std::string {
        return popup.tween && !popup.canvasGroup ? "with a `tween` it needs a `canvasGroup`" : "";
    });
}

std::vector<Ref<Popup>>& Popup::waiting() {
    std::erase(*queue, nullptr);
    return *queue;
}

bool Popup::isActive() const {
    // A popup that is fading out still counts as active, because its canvas stays enabled until
    // finishHide.
    return Object().IsActiveSelf() && canvas->IsEnabled();
}

void Popup::showPopup() {
    Log::Info("showPopup " + name());
    Log::Info(Format("showPopup {0}", *TutorialController::isShowing));
    for (const Popup* queued : waiting()) {
        Log::Info("ppp: " + queued->name());
    }
    if (withQueue) {
        // A second call for a popup that already waits does not queue it twice.
        if (std::count(queue->begin(), queue->end(), this) == 0) {
            queue->emplace_back(this);
        }
        // With A showing and B asking, the queue is A, B and B returns here. When A has hidden,
        // finishHide calls showPopup on B, which is then the head and passes.
        if (queue->front()->name() != name()) {
            return;
        }
    }
    // The shop does not wait behind others that are open: all popups close and the queue empties,
    // its own entry included.
    if (name() == "ShopPopup") {
        closeAllPopups();
    }
    if (tween) {
        // A hide that is still fading ends here. Ending it may show the head of the queue, which is this
        // popup.
        const bool wasQueued = std::exchange(withQueue, false);
        // Completing the old fade runs finishHide. With withQueue off for that moment, it does not
        // call showPopup again from within this call. The alpha is set only afterwards, so the
        // fade in starts from 0.
        Tweens::Kill(*canvasGroup, true);
        Tweens::Kill(*tween, true);
        withQueue = wasQueued;
        canvasGroup->SetAlpha(0);
        Tweens::Fade(*canvasGroup, 1, FadeInSeconds).UseRealTime();
    }
    setShown(true);
    activateAndRefresh();
    AnalyticsController::sendEvent("PopupShow", {{"Name", name()}});
    completePuzzleClick();
}

void Popup::closeAllPopups() {
    for (const auto& [name, popup] : *UIController::popups) {
        if (popup) {
            popup->setShown(false);
        }
    }
    queue->clear();
}

void Popup::setShown(bool shown) {
    if (withCanvas) {
        canvas->SetEnabled(shown);
        canvas->SetTakesHits(shown);
    } else {
        Object().SetActive(shown);
    }
}

void Popup::activateAndRefresh() {
    // Activating the object already runs onShow through CustomPopup's OnEnable, so only a window
    // that was active before needs the direct call.
    if (!Object().IsActiveSelf()) {
        Object().SetActive(true);
    } else if (auto* logic = GetComponent<CustomPopup>()) {
        logic->onShow();
    }
}

void Popup::hidePopupAfter(float delay) {
    if (withQueue && !waiting().empty()) {
        // The head leaves the queue before its fade starts, so finishHide finds the next popup in
        // front. One further back is only taken off the list, as it has nothing on screen to hide.
        if (queue->front()->name() == name()) {
            queue->erase(queue->begin());
        } else if (std::erase(*queue, this) != 0) {
            return; // It was still waiting.
        }
    }
    Log::Info("hide popup: " + name());
    if (withCanvas) {
        canvas->SetTakesHits(false);
    }
    // With nothing to fade the window closes at once, and `delay` plays no part.
    if (!tween || !canvas->IsEnabled()) {
        finishHide();
        return;
    }
    Tweens::Kill(*canvasGroup, true);
    Tweens::Kill(*tween, true);
    Tweens::Fade(*canvasGroup, 0, FadeOutSeconds)
        .SetDelay(delay)
        .SetEase(Engine::Ease::linear)
        .UseRealTime()
        .OnComplete(this, [this] { finishHide(); });
}

void Popup::finishHide() {
    setShown(false);
    if (withQueue && !waiting().empty()) {
        queue->front()->showPopup();
    }
}

void Popup::showScreen() {
    if (tutorialHolds(name())) {
        return;
    }
    Log::Info("showScreen " + name());
    deactivateOthers(*UIController::screens, name());
    if (tween) {
        // Completing a slide out runs its callback, which disables the canvas. The test below must
        // come after it: a screen caught while leaving then counts as hidden and slides in again
        // from below, while one that is already in place does not move.
        Tweens::Kill(*canvasGroup, true);
        Tweens::Kill(*tween, true);
        if (!canvas->IsEnabled()) {
            tween->Object().SetLocalPosition({0, BelowTheScreen, 0});
            Tweens::AnchoredMoveAxis(*tween, AxisY, 0, SlideSeconds).UseRealTime();
        }
    }
    canvas->SetEnabled(true);
    activateAndRefresh();
    completePuzzleClick();
    // A screen change may have buried what the tutorial raised over the interface.
    TutorialHand::handCanvasEnable();
}

void Popup::hideScreen() {
    Log::Info("hide screen");
    if (!tween || !canvas->IsEnabled()) {
        canvas->SetEnabled(false);
        return;
    }
    Tweens::Kill(*tween, true);
    Tweens::AnchoredMoveAxis(*tween, AxisY, BelowTheScreen, SlideSeconds)
        .UseRealTime()
        .OnComplete(this, [this] {
            // The canvas goes off only at the end of the slide, or the screen would vanish before
            // it moved.
            canvas->SetEnabled(false);
            Log::Info("hide screen on complete");
        });
}

void Popup::showPanel() {
    Log::Info("showPanel " + name());
    deactivateOthers(*UIController::panels, name());
    Object().SetActive(true);
}

} // namespace Game
