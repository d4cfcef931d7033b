/*
 * Decides when a tutorial may start and keeps its position twice: a cached step id for this run
 * and a stored one for the next. check tests the triggers and the part's flag, then show claims
 * the shared `TutorialController::tutorial` slot and shows the step at the cached id. finish
 * closes the position in both places. Going from step to step is left to the controller, which
 * sets and saves the id.
 */
#include "game/battle/tutorial/Tutorial.h"

#include "engine/platform/Preferences.h"
#include "game/app/SaveController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/windows/UIController.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialStep.h"

namespace Game {

namespace {
// Counts as finished for a tutorial of up to 999 steps, because isFinished compares the step id
// with the step count.
constexpr int Finished = 999;
} // namespace

void Tutorial::Describe(Engine::Class<Tutorial>& type) {
    type.Field("id", &Tutorial::id);
    type.Field("part", &Tutorial::part);
    type.Field("triggers", &Tutorial::triggers);
    type.Field("eventsOnShow", &Tutorial::eventsOnShow);
    type.Action("show", &Tutorial::show);
    type.Action("finish", &Tutorial::finish);
}

int Tutorial::stepId() {
    // -1 means not read yet; a tutorial that was never stored starts at 0.
    if (stepIdCache == -1) {
        stepIdCache = Engine::Preferences::Current().GetInt(key(), 0);
    }
    return stepIdCache;
}

void Tutorial::saveStep(int step) const {
    SaveController::save(key(), step);
}

TutorialStep* Tutorial::stepAt(int index) const {
    return index >= 0 && index < stepsCount() ? Object().Child(index).GetComponent<TutorialStep>() : nullptr;
}

// Doesn't stop at the first trigger that fails, so a bad index further down still gets logged. A
// tutorial trigger's value is an index in the controller's list, not an id. A screen trigger
// counts as met while there is no UIController.
bool Tutorial::triggersHold() const {
    bool holds = true;
    for (const TutorialTrigger& trigger : triggers) {
        if (trigger.type == TutorialTriggerType::TutorialCompleted) {
            const auto& all = *TutorialController::tutorials;
            if (trigger.value < 0 || trigger.value >= std::ssize(all)) {
                Log::Error(
                    Format("Tutorial {0} waits for tutorial {1} of {2}", id, trigger.value, all.size()));
                holds = false;
            } else if (!all[static_cast<std::size_t>(trigger.value)]->isFinished()) {
                holds = false;
            }
        } else if (trigger.type == TutorialTriggerType::OnEnableScreen && (*UIController::instance).Get()) {
            const auto& screens = (*UIController::instance).Get()->screensList;
            if (trigger.value < 0 || trigger.value >= std::ssize(screens)) {
                Log::Error(
                    Format("Tutorial {0} waits for screen {1} of {2}", id, trigger.value, screens.size()));
                holds = false;
            } else if (!screens[static_cast<std::size_t>(trigger.value)]->Object().IsActive()) {
                holds = false;
            }
        }
    }
    return holds;
}

void Tutorial::check() {
    if ((*TutorialController::tutorial).Get() || isFinished()) {
        return;
    }
    bool holds = triggersHold();
    switch (part) {
    // This flag is no condition: it is cleared once the triggers hold, while the flags below must
    // be set for the tutorial to show.
    case TutorialPart::ResInSource:
        if (holds) {
            TutorialController::resInSource = false;
        }
        break;
    case TutorialPart::EnergyMapItem: holds = holds && *TutorialController::energyMapItem; break;
    case TutorialPart::Chest: holds = holds && *TutorialController::chestOnField; break;
    case TutorialPart::Storage: holds = holds && *TutorialController::storageOnField; break;
    case TutorialPart::AreaIsland: holds = holds && *TutorialController::areaIsland; break;
    default: break;
    }
    if (holds) {
        show();
    }
}

void Tutorial::show() {
    const bool running = (*TutorialController::tutorial).Get() != nullptr;
    Log::Info(Format("Tutorial show: {0} {1}", id, running));
    if (!running) {
        // Taken before the events and the first step run, so a check made from within them finds a
        // tutorial running and returns.
        TutorialController::tutorial = this;
        eventsOnShow.Invoke();
        if (TutorialStep* first = stepAt(stepId())) {
            first->show();
        }
    }
    UIController::showPopup("TutorialPopup");
}

void Tutorial::finish() {
    // When finishStep calls this, the id is already past the last step, so hideTutorial at most
    // hides the dialog and does not enter finishStep again.
    if (TutorialController* controller = (*TutorialController::instance).Get()) {
        controller->hideTutorial();
    }
    Log::Info(Format("finishTutorial {0} {1}", id, stepId()));
    saveStep(Finished);
    setStepId(Finished);
    AnalyticsController::sendEvent("TutorialPartComplete", {{"Part", ToText(part)}, {"Id", ToText(id)}});
}

} // namespace Game
