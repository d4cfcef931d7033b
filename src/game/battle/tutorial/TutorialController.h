#pragma once

#include "engine/ui/RectTransform.h"
#include "game/battle/tutorial/TutorialTypes.h"

namespace Game {

class Tutorial;
class TutorialHand;
class TutorialStep;

/// Runs the tutorials that stand below it: shows one step at a time and goes on when the player has done what
/// the step asks. Other parts report what the player did through completeStep.
///
/// The game's own flow never calls awakeCustom, so there it stays idle.
class TutorialController final : public Engine::Component {
public:
    static void Describe(Engine::Class<TutorialController>& type);

    void awakeCustom();
    void checkAll() const;
    /// The first unfinished tutorial of that part.
    static void check(TutorialPart part);

    /// The player did something of that kind; the step that waits for it ends.
    static void completeStep(TutorialStepType type, SceneObject* object);
    void continueClick();
    void hideTutorialPopupClick();
    void hideTutorialPopup() const;
    /// A board piece may be tapped: always, unless a step waits for something else.
    [[nodiscard]] static bool canChipClick();

    void showStep(TutorialStep& shown);
    void showDragHand(TutorialStep& shown);
    void showDescription(const TutorialStep& shown);
    void hideTutorial();
    void finishStep();
    /// Lets go of the running tutorial without ending its step: takes down what the step shows, and the
    /// overlay. The tutorial itself goes on from where it is stored at the next check.
    void forget();
    /// Puts the hand on the step's object, adds `hideTutorial` to its button, and raises the object.
    void instantiateHand(SceneObject* object, SceneObject* button);
    /// The same, with the hand tapping.
    void tapHand(SceneObject* object, SceneObject* button);
    static void instantiatePuzzleHand(TutorialStep& shown);
    /// Hides the description until the step shows.
    void hideDescription() const;

    /// Every state here is one for the app, so that a test can restart it.
    static inline Instance<TutorialController> instance;
    static inline AppStatic<Ref<Tutorial>> tutorial; ///< The one that runs.
    static inline AppStatic<Ref<TutorialStep>> step; ///< Shown, or shown last.
    static inline AppStatic<std::vector<Ref<Tutorial>>> tutorials;
    static inline AppStatic<bool> isShowing; ///< A step shows, and waits.
    static inline AppStatic<bool> resInSource, energyMapItem, chestOnField, storageOnField, areaIsland;

    Ref<TutorialHand> tutorialHandTemplate;
    Ref<SceneObject> tutorialOverlay;

private:
    void OnWake() override { instance = this; }
    void OnFirstFrame() override;
    void OnLateFrame() override;

    [[nodiscard]] SceneObject* descriptionPanel() const;
    void showClickHand(TutorialStep& shown);
    void showMapArrow(TutorialStep& shown);
    void raise(TutorialStep& shown, SceneObject& object) const;
    void lower(TutorialStep& shown, SceneObject* object) const;
    void removeHand() const;
    /// Takes down the hand, arrow or dialog of a step that shows, and lowers what it raised.
    void takeDown(TutorialStep& shown, bool keepDialog);
    static Routine pointArrow(Ref<SceneObject> target, float delay, float seconds);
    static void hideDialog();
    /// Puts back what the last step moved, then moves what this one asks to.
    void placeFor(TutorialStep& shown);
    /// Puts back what the last step moved, where the content had put it.
    void putBackPlaces();
    /// Keeps what the step placed over another screen's rectangle on it, as that screen's layout moves it.
    void followPlaces() const;

    Ref<Engine::Text> descInfoText; ///< Three levels below its panel.
    Ref<Engine::Image> objectIcon;
    /// What a step moved, each with where the content had put it.
    std::vector<std::pair<Ref<Engine::RectTransform>, Engine::RectPlacement>> moved;
    Ref<TutorialStep> placedFor;
    bool startOnLoad = false; ///< Runs awakeCustom once the scene has woken. The game's own scene does not.
};

} // namespace Game
