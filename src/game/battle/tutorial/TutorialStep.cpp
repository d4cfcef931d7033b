#include "game/battle/tutorial/TutorialStep.h"

#include "game/app/windows/Popup.h"
#include "game/battle/tutorial/TutorialController.h"

namespace Game {

void StepPlace::Describe(Engine::Class<StepPlace>& type) {
    type.Field("rect", &StepPlace::rect).Required();
    type.Field("place", &StepPlace::place);
    type.Field("over", &StepPlace::over);
}

void TutorialStep::Describe(Engine::Class<TutorialStep>& type) {
    type.Field("id", &TutorialStep::id);
    type.Field("desc", &TutorialStep::desc);
    type.Field("delayBefore", &TutorialStep::delayBefore);
    type.Field("type", &TutorialStep::type);
    type.Field("eventsOnShow", &TutorialStep::eventsOnShow);
    type.Field("goForHand", &TutorialStep::goForHand);
    type.Field("buttonForClick", &TutorialStep::buttonForClick);
    type.Field("needSave", &TutorialStep::needSave);
    type.Field("saveUntilNextStableStep", &TutorialStep::saveUntilNextStableStep);
    type.Field("places", &TutorialStep::places);
}

TutorialStep* TutorialStep::nextStep() const {
    const SceneObject* tutorial = Object().Parent();
    const int next = index() + 1;
    return tutorial && next < tutorial->ChildCount() ? tutorial->Child(next).GetComponent<TutorialStep>()
                                                     : nullptr;
}

void TutorialStep::show() {
    TutorialController::step = this;
    if (TutorialController* controller = (*TutorialController::instance).Get()) {
        controller->hideDescription();
        // The controller hosts the wait, so that it outlives a step whose object is switched off.
        controller->StartRoutine(showAfterDelay());
    }
}

bool TutorialStep::canShow() const {
    if (type != TutorialStepType::Click || !buttonForClick) {
        return true;
    }
    // Placing the hand switches the button's own parent on, but not the window that holds it.
    const SceneObject* parent = buttonForClick->Parent();
    const SceneObject* holder = parent && parent->Parent() ? parent->Parent() : parent;
    const Popup* window = holder ? holder->GetComponentInParent<Popup>() : nullptr;
    return !holder || (holder->IsActive() && (!window || window->isActive()));
}

Routine TutorialStep::showAfterDelay() {
    const Ref<TutorialStep> self(this);
    co_await Engine::Seconds(delayBefore);
    // A button out of sight, as in a battle begun meanwhile, would leave the overlay with nothing to tap.
    while (self && (*TutorialController::step).Get() == self.Get() && !self->canShow()) {
        co_await Engine::NextFrame();
    }
    if (!self || (*TutorialController::step).Get() != self.Get()) {
        co_return;
    }
    Log::Info(Format("showTutorial {0} {1} delay: {2}", index(), id, delayBefore));
    (*TutorialController::instance).Get()->showStep(*this);
}

} // namespace Game
