#pragma once

#include "engine/content/CallbackList.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/tutorial/TutorialTypes.h"

namespace Game {

/// Where a part of the screen stands while a step shows, in place of where the content puts it: at `place`,
/// or over `over`, a rectangle of another screen that keeps room for it wherever its own layout puts it.
struct StepPlace {
    static void Describe(Engine::Class<StepPlace>& type);

    Ref<Engine::RectTransform> rect;
    Engine::RectPlacement place;
    Ref<Engine::RectTransform> over;
};

/// One step of a tutorial: what it shows, and what it waits for.
class TutorialStep final : public Engine::Component {
public:
    static void Describe(Engine::Class<TutorialStep>& type);

    /// Shows it after its delay, and once the button that it asks for can be seen.
    void show();
    [[nodiscard]] int index() const { return Object().SiblingIndex(); }
    [[nodiscard]] TutorialStep* nextStep() const;

    std::string id;
    std::string desc; ///< Translated; "\n" breaks a line.
    float delayBefore = 0;
    TutorialStepType type = TutorialStepType::Popup;
    Engine::CallbackList<> eventsOnShow;
    Ref<SceneObject> goForHand;           ///< What is raised over the overlay.
    Ref<SceneObject> buttonForClick;      ///< What completes it.
    bool needSave = false;                ///< Once done, a restart goes on after it.
    bool saveUntilNextStableStep = false; ///< Once done, a restart skips the rest of its tutorial.
    bool canvasWas = false;               ///< The raised object had a canvas of its own.
    /// Moves the description out of the way of what the step talks about, such as the board that a piece
    /// goes to; the next step finds everything where the content put it.
    std::vector<StepPlace> places;

private:
    [[nodiscard]] bool canShow() const;
    Routine showAfterDelay();
};

} // namespace Game
