/*
 * Takes a tutorial from step to step. showStep puts up a hand, arrow or dialog, moves rectangles
 * and writes the description; `isShowing` then marks that a step waits. A click on the step's
 * button or a matching completeStep report leads to hideTutorial, which takes down what shows and
 * calls finishStep. That stores progress and shows the next step, or ends the tutorial and checks
 * the others. `tutorial`, `step` and `isShowing` are shared by the whole app, and `step` must name
 * the step before showStep runs, since the hand code reads it from there.
 */
#include "game/battle/tutorial/TutorialController.h"

#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/l10n/L.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/widgets/ArrowPointer.h"
#include "game/app/widgets/Dialog.h"
#include "game/app/windows/UIController.h"
#include "game/battle/mapcamera/CameraController.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TileCell.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/battle/tutorial/Tutorial.h"
#include "game/battle/tutorial/TutorialHand.h"
#include "game/battle/tutorial/TutorialStep.h"
#include "game/economy/LevelController.h"

namespace Game {

namespace {
constexpr float ArrowSeconds = 1000;
constexpr float DragHandDelay = 0.3F;
// Steps are reported as their index plus one, so negative numbers keep the start and the end apart
// from them.
constexpr int StartedReport = -1;
constexpr int CompletedReport = -2;
constexpr int ReportedTutorial = 11; ///< The one whose end is the tutorial's end, for analytics.
} // namespace

void TutorialController::Describe(Engine::Class<TutorialController>& type) {
    type.Field("tutorialHandTemplate", &TutorialController::tutorialHandTemplate);
    type.Field("tutorialOverlay", &TutorialController::tutorialOverlay);
    type.Field("descInfoText", &TutorialController::descInfoText);
    type.Field("objectIcon", &TutorialController::objectIcon);
    type.Field("startOnLoad", &TutorialController::startOnLoad);
    type.Action("awakeCustom", &TutorialController::awakeCustom);
    type.Action("continueClick", &TutorialController::continueClick);
    type.Action("hideTutorialPopupClick", &TutorialController::hideTutorialPopupClick);
    type.Action("checkAll", &TutorialController::checkAll);
}

void TutorialController::OnFirstFrame() {
    if (startOnLoad) {
        awakeCustom();
    }
}

// Rebuilds the list in hierarchy order, which is the order that tutorial triggers index. A
// tutorial left midway is resumed without testing its triggers again: with 5 steps, a stored 2
// resumes at once, a stored 0 has to pass checkAll, and 999 does neither. After that the main
// screen or the next puzzle opens, whichever analytics' default says.
void TutorialController::awakeCustom() {
    Log::Info(Format("Time00: {0}", Engine::Time::RealNow()));
    tutorials->clear();
    for (Tutorial* found : Object().GetComponentsInChildren<Tutorial>(Engine::Inactive::include)) {
        tutorials->emplace_back(found);
    }
    if (!tutorials->empty() && !tutorials->front()->isFinished()) {
        AnalyticsController::sendTutorialStep(StartedReport);
    }
    const auto begun = std::ranges::find_if(*tutorials, [](const Ref<Tutorial>& each) {
        return each->stepId() > 0 && each->stepId() < each->stepsCount();
    });
    if (begun != tutorials->end()) {
        (*begun)->show();
    } else {
        checkAll();
    }
    if (AnalyticsController::gameplayDefault()) {
        UIController::showScreen("MainUI");
    } else {
        if (LevelController::level.get() == 1) {
            LevelController::level.set(2);
        }
        (*GameController::instance).Get()->startNextPuzzle();
    }
}

void TutorialController::checkAll() const {
    // Walks a copy, so a check that leads to a change of the list can't break the loop. Once one
    // tutorial starts, the checks after it return at once while it runs, so the earlier one in the
    // list wins.
    for (const Ref<Tutorial>& each : std::vector(*tutorials)) {
        if (each) {
            each->check();
        }
    }
}

void TutorialController::check(TutorialPart part) {
    for (const Ref<Tutorial>& each : std::vector(*tutorials)) {
        if (each && each->part == part && !each->isFinished()) {
            each->check();
            // Stops at the first unfinished one even if its triggers don't hold: a later tutorial
            // of the same part doesn't overtake it.
            return;
        }
    }
}

bool TutorialController::canChipClick() {
    const TutorialStep* shown = (*step).Get();
    if (!*isShowing || !shown) {
        return true;
    }
    return shown->type == TutorialStepType::ClickPuzzle || shown->type == TutorialStepType::ClickChip ||
           shown->type == TutorialStepType::ClickChest || shown->id == "StorageClick";
}

SceneObject* TutorialController::descriptionPanel() const {
    SceneObject* panel = descInfoText ? &descInfoText->Object() : nullptr;
    // Climbs exactly three parents from the text and gives null if the hierarchy ends sooner. A
    // change to the panel's nesting has to be matched here.
    for (int level = 0; panel && level < 3; ++level) {
        panel = panel->Parent();
    }
    return panel;
}

void TutorialController::hideDescription() const {
    if (SceneObject* panel = descriptionPanel()) {
        panel->SetActive(false);
    }
}

Routine TutorialController::pointArrow(Ref<SceneObject> target, float delay, float seconds) {
    co_await Engine::Seconds(delay);
    ArrowPointer* arrow = (*ArrowPointer::instance).Get();
    // The target is looked at again after the wait, as it may have been destroyed meanwhile.
    if (arrow && target) {
        arrow->show(target->Position(), false, seconds);
    }
}

void TutorialController::showStep(TutorialStep& shown) {
    shown.eventsOnShow.Invoke();
    switch (shown.type) {
    case TutorialStepType::Popup:
        if (objectIcon && objectIcon->Object().Parent()) {
            objectIcon->Object().Parent()->SetActive(false);
        }
        isShowing = true;
        AnalyticsController::sendEvent("DialogueShown", {{"Id", shown.id}});
        break;
    case TutorialStepType::Click: showClickHand(shown); break;
    case TutorialStepType::TileDrag:
        // Set here and not left to the hand: with an empty tray no hand is made, yet the step
        // still waits for the player's drag.
        isShowing = true;
        showDragHand(shown);
        break;
    case TutorialStepType::ClickChip:
    case TutorialStepType::ClickChest:
        Log::Info(
            (shown.type == TutorialStepType::ClickChip ? "ClickChip " : "Instantiate chest click hand ") +
            shown.id);
        tapHand(shown.goForHand.Get(), shown.buttonForClick.Get());
        break;
    case TutorialStepType::MapItem:
    case TutorialStepType::ClickAreaIsland:
        if (shown.type == TutorialStepType::MapItem) {
            // The flag is used up by showing the step, so it has to be set again before another
            // tutorial of that part can pass its check.
            energyMapItem = false;
        }
        showMapArrow(shown);
        break;
    case TutorialStepType::ClickPuzzle:
        Log::Info("Instantiate source click hand " + shown.id);
        shown.goForHand = shown.buttonForClick;
        instantiatePuzzleHand(shown);
        if (tutorialOverlay) {
            tutorialOverlay->SetActive(true);
        }
        isShowing = true;
        break;
    case TutorialStepType::GardenBedMove: break;
    }
    placeFor(shown);
    showDescription(shown);
}

/// On the step's button, over the overlay, unless a hand already shows.
void TutorialController::showClickHand(TutorialStep& shown) {
    // An active overlay stands for a hand that already shows. removeHand switches it off, which is
    // what lets the next click step put up its own hand.
    if (!shown.buttonForClick) {
        Log::Info("Cant find button for click in step: " + shown.id);
    } else if (tutorialOverlay && tutorialOverlay->IsActiveSelf()) {
        Log::Info("Tutorial hand already active: " + shown.id);
    } else {
        Log::Info(Format("Instantiate hand {0} {1}", shown.id, Engine::App::Current().SceneName()));
        shown.goForHand = shown.buttonForClick;
        if (tutorialOverlay) {
            tutorialOverlay->SetActive(true);
        }
        tapHand(shown.goForHand.Get(), shown.buttonForClick.Get());
    }
}

/// The map glides to the step's button, and an arrow points at it unless a hand already shows.
void TutorialController::showMapArrow(TutorialStep& shown) {
    if (!shown.buttonForClick) {
        Log::Info("Cant find button for click in step: " + shown.id);
        return;
    }
    if (CameraController* camera = (*CameraController::instance).Get()) {
        camera->moveToTarget(shown.buttonForClick->Position(), 1, false);
    }
    if (tutorialOverlay && tutorialOverlay->IsActiveSelf()) {
        Log::Info("Tutorial hand already active: " + shown.id);
    } else {
        Log::Info(Format("Instantiate Arrow {0} {1}", shown.id, Engine::App::Current().SceneName()));
        // The arrow's time is long enough to outlast the step in practice; it is takeDown that
        // hides it when the step ends.
        StartRoutine(pointArrow(shown.buttonForClick, 0, ArrowSeconds));
        isShowing = true;
    }
}

void TutorialController::tapHand(SceneObject* object, SceneObject* button) {
    instantiateHand(object, button);
    if (TutorialHand* hand = (*TutorialHand::instance).Get()) {
        hand->animClickHand();
    }
}

/// From the first tile in the tray, which the hand drags.
void TutorialController::showDragHand(TutorialStep& shown) {
    const TilesPanel* tray = (*TilesPanel::instance).Get();
    SceneObject* first = tray && !tray->isEmpty() ? &tray->Content().Child(0) : nullptr;
    const Tile* tile = first ? first->GetComponent<Tile>() : nullptr;
    const auto cells = tile ? tile->Object().GetComponentsInChildren<TileCell>() : std::vector<TileCell*>();
    // The hand becomes a child of the tile's last cell, and animDragHand reads its parent's
    // TileCell to find where on the field to drag to. Another parent would leave it without a
    // target.
    shown.goForHand = cells.empty() ? nullptr : &cells.back()->Object();
    if (shown.goForHand) {
        instantiateHand(shown.goForHand.Get(), nullptr);
        if (TutorialHand* hand = (*TutorialHand::instance).Get()) {
            hand->animDragHand(DragHandDelay);
        }
    }
}

void TutorialController::putBackPlaces() {
    for (auto& [rect, place] : moved) {
        // Rectangles destroyed since the step began are skipped; the others get the placement they
        // had before it.
        if (rect) {
            rect->SetPlacement(place);
        }
    }
    moved.clear();
    placedFor = nullptr;
}

void TutorialController::placeFor(TutorialStep& shown) {
    // Has to come first: otherwise the placements recorded below would be the last step's and not
    // the content's, and the content's own would be lost.
    putBackPlaces();
    placedFor = &shown;
    for (const StepPlace& part : shown.places) {
        if (part.rect) {
            moved.emplace_back(part.rect, part.rect->Placement());
            // One that stands over another screen's part has no place of its own: it stays where the content
            // put it until that part shows.
            if (!part.over.WasSet()) {
                part.rect->SetPlacement(part.place);
            }
        }
    }
    followPlaces();
}

namespace {
/// Over `target` on the screen, in the space of `rect`'s parent.
std::optional<Engine::RectPlacement> Covering(const Engine::RectTransform& rect,
                                              const Engine::RectTransform& target) {
    // Takes the target's screen corners into the parent's space and makes a centred rectangle of
    // them. Corners (10, 40) and (110, 20) give low (10, 20) and high (110, 40), so the size is
    // (100, 20) and the middle (60, 30). With the parent's own centre at (50, 0), the position
    // becomes (10, 30). Taking the minimum and maximum keeps the size positive when the conversion
    // flips an axis.
    const Engine::RectTransform* parent = rect.ParentRect();
    if (!parent) {
        return std::nullopt;
    }
    const Engine::Rect bounds = target.ScreenBounds();
    const auto a = parent->ScreenToLocal(bounds.Min());
    const auto b = parent->ScreenToLocal(bounds.Max());
    if (!a || !b) {
        return std::nullopt;
    }
    const Engine::Vector2 low(std::min(a->x, b->x), std::min(a->y, b->y));
    const Engine::Vector2 high(std::max(a->x, b->x), std::max(a->y, b->y));
    return Engine::RectPlacement{.pivot = Engine::Vector2(0.5F),
                                 .pos = (low + high) / 2.0F - parent->LocalRect().Center(),
                                 .size = high - low};
}
} // namespace

void TutorialController::followPlaces() const {
    const TutorialStep* shown = placedFor.Get();
    if (!shown) {
        return;
    }
    for (const StepPlace& part : shown->places) {
        if (!part.rect || !part.over.WasSet()) {
            continue;
        }
        // While the part that it stands over is gone or hidden, as on another screen after a restart, it
        // stands where the content put it.
        std::optional<Engine::RectPlacement> place;
        if (part.over && part.over->Object().IsActive()) {
            place = Covering(*part.rect, *part.over);
        }
        if (!place) {
            const auto saved =
                std::ranges::find(moved, part.rect, [](const auto& entry) { return entry.first; });
            if (saved == moved.end()) {
                continue;
            }
            place = saved->second;
        }
        // Written only when the anchors differ or something moved by more than half a unit: a
        // shift of 0.3 is left alone, one of 0.8 is applied. This runs every late frame, so an
        // unchanged layout isn't set again and again.
        const Engine::RectPlacement now = part.rect->Placement();
        if (now.anchors != place->anchors || Engine::Distance(now.pos, place->pos) > 0.5F ||
            Engine::Distance(now.size, place->size) > 0.5F) {
            part.rect->SetPlacement(*place);
        }
    }
}

void TutorialController::OnLateFrame() {
    // Late in the frame, so that layout changes made earlier in it are picked up. Once another
    // step is current, the old step's rectangles are no longer followed.
    if (placedFor && placedFor.Get() == (*step).Get()) {
        followPlaces();
    }
}

void TutorialController::showDescription(const TutorialStep& shown) {
    if (!descInfoText) {
        return;
    }
    std::string text = L::s(shown.desc);
    // Translations hold a line break as two characters, a backslash and an n, and each pair
    // becomes one real break. With a pair at index 1, the text shrinks by one character and the
    // search goes on from index 2, just after the new break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    descInfoText->SetText(text);
    if (SceneObject* panel = descriptionPanel()) {
        // Goes by the step's text key, not by the translated text.
        panel->SetActive(!shown.desc.empty());
    }
}

void TutorialController::raise(TutorialStep& shown, SceneObject& object) const {
    // Noted before a canvas is added, so that lower removes only a canvas that was added here and
    // leaves one that the content brought.
    shown.canvasWas = object.GetComponent<Engine::Canvas>() != nullptr;
    Engine::Canvas* canvas = object.GetComponent<Engine::Canvas>();
    if (!canvas) {
        canvas = &object.AddComponent<Engine::Canvas>();
    }
    canvas->SetSortingOrder(TutorialHand::RaisedSortingOrder);
    canvas->SetTakesHits(true);
    isShowing = true;
}

void TutorialController::instantiateHand(SceneObject* object, SceneObject* button) {
    TutorialStep* shown = (*step).Get();
    // Without a current step or an object nothing is changed, `isShowing` included.
    if (!shown || !object) {
        return;
    }
    if (tutorialHandTemplate) {
        TutorialHand::instance = &Engine::Instantiate(*tutorialHandTemplate, object);
    }
    if (auto* clicked = button ? button->GetComponent<Engine::Button>() : nullptr) {
        // The player's click on the real button is what ends the step; takeDown removes this
        // subscription again.
        clicked->Clicked.Subscribe(this, &TutorialController::hideTutorial);
        if (SceneObject* parent = button->Parent(); parent && !parent->IsActiveSelf()) {
            parent->SetActive(true);
        }
    }
    raise(*shown, *object);
}

void TutorialController::instantiatePuzzleHand(TutorialStep& shown) {
    // Makes no hand: it only raises the object above the rest, through the instance, because this
    // method is static.
    if (shown.goForHand && (*instance).Get()) {
        (*instance).Get()->raise(shown, *shown.goForHand);
    }
}

void TutorialController::completeStep(TutorialStepType type, SceneObject* /*object*/) {
    Log::Info(Format("completeStep {0} {1}", type, *isShowing));
    const TutorialStep* shown = (*step).Get();
    // A report of another kind, or one that comes while nothing waits, is ignored, so callers may
    // report freely. The object plays no part in the match.
    if (*isShowing && shown && shown->type == type && (*instance).Get()) {
        (*instance).Get()->hideTutorial();
    }
}

void TutorialController::hideDialog() {
    if (const DialogController* dialog = (*DialogController::instance).Get()) {
        dialog->Hide("no id");
    }
}

void TutorialController::removeHand() const {
    // The hand's tweens are stopped before its object is destroyed, and the instance is cleared
    // last because hideHand finds the hand through it.
    TutorialHand::hideHand();
    if (TutorialHand* hand = (*TutorialHand::instance).Get()) {
        Engine::Destroy(&hand->Object());
    }
    TutorialHand::instance = nullptr;
    if (tutorialOverlay) {
        tutorialOverlay->SetActive(false);
    }
}

void TutorialController::lower(TutorialStep& shown, SceneObject* object) const {
    if (!object || shown.canvasWas) {
        return;
    }
    Log::Info("1 " + object->Name());
    if (auto* canvas = object->GetComponent<Engine::Canvas>()) {
        Log::Info("2");
        // Removed at once and not at the end of the frame: the next step may raise the same object
        // within this very call, and raise would then find the old canvas and take it for the
        // content's own.
        Engine::DestroyNow(canvas);
    }
    Log::Info("3");
}

void TutorialController::hideTutorial() {
    TutorialStep* shown = (*step).Get();
    if (shown) {
        Log::Info(Format("hideTutorial {0} {1} isShowing {2}", shown->index(), shown->id, *isShowing));
    }
    // Makes a second call harmless, as when a button click and a completeStep report both arrive
    // for one action.
    if (!*isShowing) {
        return;
    }
    // Cleared before finishStep, because the next step shown from there sets it to true again.
    isShowing = false;
    Tutorial* running = (*tutorial).Get();
    if (!running || running->isFinished()) {
        hideDialog();
        return;
    }
    if (!shown) {
        return;
    }
    // Between two popups in a row the dialog stays up, so it doesn't close and reopen.
    takeDown(*shown, shown->nextStep() && shown->nextStep()->type == TutorialStepType::Popup);
    finishStep();
}

void TutorialController::takeDown(TutorialStep& shown, bool keepDialog) {
    switch (shown.type) {
    case TutorialStepType::Popup:
        if (!keepDialog) {
            hideDialog();
        }
        break;
    case TutorialStepType::MapItem:
    case TutorialStepType::ClickAreaIsland:
        if (ArrowPointer* arrow = (*ArrowPointer::instance).Get()) {
            arrow->hide();
        }
        break;
    default: removeHand(); break;
    }
    if (shown.buttonForClick) {
        if (auto* clicked = shown.buttonForClick->GetComponent<Engine::Button>()) {
            // Left subscribed, the button would go on ending later steps whenever it was clicked.
            clicked->Clicked.Unsubscribe(this, &TutorialController::hideTutorial);
        }
    }
    // A placed tile is destroyed with the hand on it before its step ends: what is gone is skipped.
    lower(shown, shown.goForHand.Get());
}

void TutorialController::forget() {
    // Only a step that still waits has something to take down. Neither the cached nor the stored
    // step id changes here, so a later show in this run goes on from the same step.
    if (TutorialStep* shown = (*step).Get(); shown && *isShowing) {
        takeDown(*shown, false);
    }
    putBackPlaces();
    tutorial = nullptr;
    step = nullptr;
    isShowing = false;
    if (tutorialOverlay) {
        tutorialOverlay->SetActive(false);
    }
}

void TutorialController::finishStep() {
    TutorialStep* shown = (*step).Get();
    Tutorial* running = (*tutorial).Get();
    if (!shown || !running) {
        return;
    }
    Log::Info(Format("finishStep {0} {1}", shown->index(), shown->id));
    AnalyticsController::sendEvent("Tutorial", {{"Step", Format("{0}_{1}", shown->index(), shown->id)},
                                                {"TutorialPart", ToText(running->part)},
                                                {"TutorialId", ToText(running->id)}});
    AnalyticsController::sendTutorialStep(shown->index() + 1);
    // What is stored decides where a restart resumes. In a tutorial of 5 steps, ending step 2 with
    // `needSave` stores 3. Ending step 1 with only `saveUntilNextStableStep` stores 5, so a
    // restart then counts the tutorial as finished, unless a later step with `needSave` has
    // overwritten it. With neither flag the stored value stays, and a restart repeats the steps
    // since the last save.
    if (shown->needSave) {
        running->saveStep(running->stepId() + 1);
    } else if (shown->saveUntilNextStableStep) {
        running->saveStep(running->stepsCount());
    }
    // The cached id moves on whether or not anything was stored. stepAt gives null past the last
    // child, which is how the end is noticed.
    running->setStepId(running->stepId() + 1);
    if (TutorialStep* next = running->stepAt(running->stepId())) {
        next->show();
        return;
    }
    running->finish();
    if (running->id == ReportedTutorial) {
        AnalyticsController::sendTutorialStep(CompletedReport);
    }
    UIController::hidePopup("TutorialPopup");
    putBackPlaces();
    // Must be cleared before checkAll, since each check returns at once while a tutorial is set.
    tutorial = nullptr;
    checkAll();
}

void TutorialController::continueClick() {
    if ((*step).Get() && (*tutorial).Get()) {
        finishStep();
    }
    hideTutorialPopup();
}

void TutorialController::hideTutorialPopup() const {
    hideDialog();
    isShowing = false;
}

void TutorialController::hideTutorialPopupClick() {
    // Other steps wait for their own action, so a click on the popup doesn't end them.
    if ((*step).Get() && (*step).Get()->type == TutorialStepType::Popup) {
        hideTutorial();
    }
}

} // namespace Game
