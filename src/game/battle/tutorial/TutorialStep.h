#pragma once

#include "engine/content/CallbackList.h"
#include "game/battle/tutorial/TutorialTypes.h"

namespace Game {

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

private:
    [[nodiscard]] bool canShow() const;
    Routine showAfterDelay();
};

} // namespace Game
