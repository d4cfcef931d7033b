#pragma once

#include "engine/content/CallbackList.h"
#include "game/battle/tutorial/TutorialTypes.h"

namespace Game {

class TutorialStep;

/// One tutorial: its children are its steps, in order. It resumes at its next step after a restart, and once
/// finished never shows again.
class Tutorial final : public Engine::Component {
public:
    static void Describe(Engine::Class<Tutorial>& type);

    /// Shows it when its triggers and its part's condition hold, unless a tutorial runs or it is finished.
    void check();
    void show();
    void finish();

    /// The next step's index; 999 once finished. Its setter changes only what was read.
    [[nodiscard]] int stepId();
    void setStepId(int value) { stepIdCache = value; }
    void saveStep(int step) const;
    [[nodiscard]] int stepsCount() const { return Object().ChildCount(); }
    [[nodiscard]] bool isFinished() { return stepId() >= stepsCount(); }
    [[nodiscard]] TutorialStep* stepAt(int index) const;

    /// The basic part is counted as finished, always: this is what lets ads and hints run.
    [[nodiscard]] static bool basicFinished() { return true; }

    int id = 0;
    TutorialPart part = TutorialPart::Basic;

private:
    [[nodiscard]] std::string key() const { return Format("TUTORIAL_{0}_STEP_ID", id); }
    [[nodiscard]] bool triggersHold() const;

    std::vector<TutorialTrigger> triggers;
    Engine::CallbackList<> eventsOnShow;
    int stepIdCache = -1;
};

} // namespace Game
