/*
 * Plays the tutorial in its scene and checks what is shown, stored, reported and logged. The step
 * tests load the tutorial scene, act through clicks or direct completeStep calls, let frames or
 * time pass, and then read the current step through TutorialController's static pointers. Stored
 * progress under TUTORIAL_<id>_STEP_ID joins one run to the next, so a test can begin further on
 * by setting it before the scene loads, or by restarting. The two map tests need no tutorial: they
 * build a scene with one camera from text and move it by fed touches or a direct glide.
 */
#include "game/battle/tutorial/Tutorial.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/app/ShellTest.h"
#include "game/app/debug/CheatController.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/UIController.h"
#include "game/battle/mapcamera/CameraController.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/battle/quests/QuestDialogController.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/tutorial/TutorialHand.h"
#include "game/battle/tutorial/TutorialStep.h"

namespace {

using namespace Game;
using Engine::InputFeed::TouchDown;
using Engine::InputFeed::TouchMove;

class TutorialTest : public Testing::ShellTest {
protected:
    // Four frames are enough for the first waiting step to be on screen, so tests can read it
    // straight after this call.
    void StartTutorial() {
        LoadScene("tutorial");
        Step(4);
    }
    /// A map seen from above through an orthographic camera of size 12, moved by `mover`.
    void StartMap(std::string_view mover) {
        // Format puts the mover's component in place of {0}, so the literal braces around the
        // camera's settings have to be doubled. The camera looks straight down, which makes x and
        // z the axes of the map.
        StartScene(Format(R"(children:
            Map:
              position: [0, 20, -10]
              rotation: [90, 0, 0]
              components:
                Camera: {{main: true, orthographic: true, orthographicSize: 12}}
                {0})",
                          mover));
    }
    // Gives the step's id only while the controller is showing it. A step that is current but
    // still waits for its moment reads as "none", the same as no step at all.
    static std::string ShownStep() {
        const TutorialStep* step = *TutorialController::step;
        return step && *TutorialController::isShowing ? step->id : "none";
    }
    // Calls applyTile on the active field cell that the tile's cell0Id names, so no drag is
    // simulated. The half second lets the step's completion bring up the next one.
    void PlaceFirstTile() {
        Tile& tile = *TilesPanel::instance->Content().Child(0).GetComponent<Tile>();
        tile.applyTile(*Field::activeCell(tile.cell0Id));
        Wait(0.5);
    }
    // Collects one parameter from each record of the event, in the order of the records. The
    // values stay JSON text: a string keeps its quotes, as in "0_Welcome", while a number such as
    // 1 comes without them.
    std::vector<std::string> Reported(std::string_view event, std::string_view parameter) {
        std::vector<std::string> values;
        for (const Engine::Json& record : Events(event)) {
            values.push_back(Member(record, parameter));
        }
        return values;
    }
};

TEST_F(TutorialTest, StepsWaitForTheirActionsReportThemAndResumeAfterARestart) {
    StartTutorial();
    EXPECT_EQ(ShownStep(), "Welcome");
    TutorialController::completeStep(TutorialStepType::TileDrag, nullptr);
    EXPECT_EQ(ShownStep(), "Welcome") << "a report of another kind of action";
    Click("TutorialPopup/Panel/Continue");
    Wait(2);
    EXPECT_EQ(ShownStep(), "OpenPuzzles");
    EXPECT_TRUE(Find("TutorialOverlay").IsActive());
    Click("MainUI/Safe/Tabs/PuzzleButton");
    Wait(1);
    EXPECT_EQ(ShownStep(), "PlacePiece");
    EXPECT_FALSE(Find("TutorialOverlay").IsActive());
    EXPECT_TRUE((*TutorialHand::instance)->Object().IsActive()) << "on the tray's first tile";
    // Two steps have ended, so the stored number is 2, the place of PlacePiece counted from 0. The
    // reported names below carry the same count, 0 for Welcome and 1 for OpenPuzzles.
    EXPECT_EQ(Stored().GetInt("TUTORIAL_1_STEP_ID"), 2);
    EXPECT_EQ(Reported("Tutorial", "Step"),
              (std::vector<std::string>{R"("0_Welcome")", R"("1_OpenPuzzles")"}));
    EXPECT_EQ(Reported("DialogueShown", "Id"), std::vector<std::string>{R"("Welcome")"});

    // The stored 2 outlives the restart, so the second run opens on PlacePiece without the two
    // clicks before it.
    Restart();
    StartTutorial();
    Wait(1);
    EXPECT_EQ(ShownStep(), "PlacePiece") << "resumed where it was";
    PlaceFirstTile();
    EXPECT_EQ(ShownStep(), "Praise");
    Click("TutorialPopup/Panel/Continue");
    Wait(1);
    // 999 in place of a step's number marks the tutorial as finished; the next test writes it by
    // hand to begin at the map.
    EXPECT_EQ(Stored().GetInt("TUTORIAL_1_STEP_ID"), 999);
    EXPECT_EQ(ShownStep(), "OpenMap") << "the next tutorial starts once the first is done";
    EXPECT_TRUE(Find("MapUI").IsActive());
    EXPECT_EQ(Reported("TutorialPartComplete", "Id"), std::vector<std::string>{"1"});
}

TEST_F(TutorialTest, TheMapStepGlidesToItsIslandAndTheQuestChainPlaysLineByLine) {
    // With the first tutorial marked as finished before the scene loads, the run opens on the
    // map's tutorial.
    Stored().SetInt("TUTORIAL_1_STEP_ID", 999);
    StartTutorial();
    Wait(1);
    ASSERT_EQ(ShownStep(), "OpenMap");
    Click("TutorialPopup/Panel/Continue");
    Wait(4);
    EXPECT_EQ(ShownStep(), "Relay");
    const SceneObject& camera = Find("MapWorld/MapCamera");
    // The distance takes in all three axes, so the beacon marks the very point where the camera
    // has to stop, height included.
    EXPECT_LT(Engine::Distance(camera.Position(), Find("MapWorld/Islands/Relay/Beacon").Position()), 0.01F);
    EXPECT_FALSE((*CameraController::instance)->isGliding());

    Click("MapUI/Safe/ReportButton");
    Wait(0.5);
    Click("DialogPopup/Window/Body/ContinueButton");
    Wait(0.5);
    Click("DialogPopup/Window/Body/ContinueButton");
    Wait(0.5);
    // Two clicks have only brought up the third line, so the window must still be open; the third
    // click closes it.
    EXPECT_TRUE(Find("DialogPopup").IsActive());
    Click("DialogPopup/Window/Body/ContinueButton");
    Wait(0.5);
    EXPECT_FALSE(Find("DialogPopup").IsActive()) << "after the last line";
    // The step's own dialogue reports a quoted name, and the three quest lines report bare numbers
    // in the order they were played.
    EXPECT_EQ(Reported("DialogueShown", "Id"),
              (std::vector<std::string>{R"("OpenMap")", "201", "202", "203"}));
    EXPECT_EQ(*QuestDialogs::QuestDialogController::currentDialogChain, nullptr);
}

// Each case takes away something that a step, the hand or a quest needs, and then requires no
// faults and the expected log message. The cases share one scene and run in order, so the later
// ones live with what the earlier ones removed, such as the camera controller and the tray's
// tiles.
TEST_F(TutorialTest, WhatIsMissingIsSkippedAndLogged) {
    using QuestDialogs::QuestDialogController;
    StartTutorial();
    Click("TutorialPopup/Panel/Continue");
    Wait(1);
    // This is the scene's own step, not a copy. Its id stays OpenPuzzles whatever type the cases
    // give it, which is why the messages name that step.
    TutorialStep& step = **TutorialController::step;
    // Shows the same step again with another type and button. The showing flag and the hand's
    // target are cleared first, so that nothing is left over from the case before.
    const auto show = [&](TutorialStepType type, SceneObject* button) {
        *TutorialController::isShowing = false;
        step.type = type;
        step.buttonForClick = button;
        step.goForHand = nullptr;
        (*TutorialController::instance)->showStep(step);
    };
    // A name for the failure trace, the action to run, and a message that must have been logged at
    // least once by the time the action is over.
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a click step without its button", [&] { show(TutorialStepType::Click, nullptr); },
         "Cant find button for click in step: OpenPuzzles"},
        {"an island step without its button", [&] { show(TutorialStepType::ClickAreaIsland, nullptr); },
         "Cant find button for click in step: OpenPuzzles"},
        {"an island step without a map camera",
         [&] {
             // The button is given here, so the camera is the one thing lacking. The expected
             // message comes from the hand, which shows that the step went on without a glide.
             CameraController::instance = nullptr;
             show(TutorialStepType::ClickAreaIsland, &Find("MainUI"));
         },
         "Tutorial hand already active: OpenPuzzles"},
        {"a tile step with an empty tray",
         [&] {
             // With no tile in the tray there is nothing for the hand to point at, so goForHand
             // stays null as show() left it.
             Tools::removeChildsInParent(Find("GameUI/Puzzle/Tray/Content"));
             show(TutorialStepType::TileDrag, nullptr);
             EXPECT_EQ(step.goForHand.Get(), nullptr);
         },
         ""},
        {"a hand, when there is none, and the end of a step with neither hand nor button",
         [&] {
             // The step still has the TileDrag type from the case before, so the completion
             // reported at the end is of the matching kind.
             TutorialHand::instance = nullptr;
             TutorialHand::hideHand();
             TutorialHand::resumeHand();
             (*TutorialController::instance)->hideTutorial();
             TutorialController::completeStep(TutorialStepType::TileDrag, nullptr);
         },
         "completeStep TileDrag"},
        {"the next line of no chain",
         [&] {
             // With no chain current there is no next line, and the call has to answer false
             // rather than fail.
             QuestDialogController& quests = *Find("Quests").GetComponent<QuestDialogController>();
             quests.awakeCustom();
             EXPECT_FALSE(quests.TryShowDialogAfterDialog(false));
         },
         ""},
        {"a line hidden before it shows",
         [&] {
             QuestDialogController& quests = **QuestDialogController::instance;
             QuestDialogController::currentDialogChain = quests.GetDialogChainAfterQuest(2, 2);
             // A count of -1 stands before the first line of the chain, so the call below begins
             // with that line. It is hidden at once, before it can appear, and the event count
             // after the loop confirms that it was never reported.
             QuestDialogController::currentCountChain = -1;
             EXPECT_TRUE(quests.TryShowDialogAfterDialog(false));
             quests.HideQuestDialog();
         },
         ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.run();
        // The pause lets delayed work run before the faults are counted, so that a fault is
        // charged to the case that caused it.
        Wait(0.2);
        EXPECT_EQ(TakeFaults(), 0);
        EXPECT_GE(Logged(each.logged), 1);
    }
    EXPECT_EQ(Logged("moveToTarget"), 0);
    EXPECT_EQ(Events("DialogueShown").size(), 1) << "only the welcome's: no line of the quest showed";
}

TEST_F(TutorialTest, TheDebugSkipFinishesTheBasicsAsIfEachStepHadShownAndLeavesNothingUp) {
    // The tutorial scene with the debug panel over it, and a tutorial of another part that waits its turn.
    Write("scenes/tutorial_debug.yaml", R"(base: scenes/tutorial
children:
  Tutorial: {children: {Chest: {components: {Tutorial: {id: 5, part: Chest}}, children: {Open: {components: {TutorialStep: {id: Open}}}}}}}
  DebugPanel: {base: ui/debug/DebugPanel})");
    LoadScene("tutorial_debug");
    Step(4);
    ASSERT_EQ(ShownStep(), "Welcome");
    Click("DebugPanel/Safe/DebugButton");
    Click("DebugPanel/Safe/Panel/Scroll/View/Content/Tutorial/SkipTutorial");
    // Tutorials 1 and 11 are stored as finished and reported in that order. Tutorial 5 belongs to
    // the Chest part, so the skip must not write a key for it.
    EXPECT_EQ(Stored().GetInt("TUTORIAL_1_STEP_ID"), 999);
    EXPECT_EQ(Stored().GetInt("TUTORIAL_11_STEP_ID"), 999);
    EXPECT_FALSE(Stored().Has("TUTORIAL_5_STEP_ID"));
    EXPECT_EQ(Reported("TutorialPartComplete", "Id"), (std::vector<std::string>{"1", "11"}));
    EXPECT_TRUE(Find("MapUI").IsActive()) << "the map step's show actions ran";
    EXPECT_FALSE(Find("FlyingRewards/ArrowPointer").IsActiveSelf()) << "and the report step's";

    // Ending the welcome step on the way made the next one current; it waits for the menu, hidden by the map.
    Wait(0.3);
    EXPECT_EQ(ShownStep(), "none");
    EXPECT_EQ((*TutorialController::step)->id, "OpenPuzzles");
    Wait(0.3);
    // After 0.6 seconds in all the waiting step has been dropped as well, and the tutorial, step
    // and hand pointers are null.
    EXPECT_EQ((*TutorialController::tutorial).Get(), nullptr);
    EXPECT_EQ((*TutorialController::step).Get(), nullptr);
    EXPECT_FALSE(*TutorialController::isShowing);
    EXPECT_EQ((*TutorialHand::instance).Get(), nullptr);
    EXPECT_EQ(Find("MainUI/Safe/Tabs/PuzzleButton").GetComponent<Engine::Canvas>(), nullptr) << "lowered";
    EXPECT_FALSE(Find("TutorialOverlay").IsActive());
    Wait(1);
    EXPECT_FALSE(UIController::popup("TutorialPopup").isActive());
    EXPECT_EQ(TakeFaults(), 0);

    // A new run proves that the finish was stored and not just held in memory.
    Restart();
    LoadScene("tutorial");
    Wait(3);
    EXPECT_FALSE(UIController::popup("TutorialPopup").isActive()) << "finished for good";
    EXPECT_EQ((*TutorialController::tutorial).Get(), nullptr);
}

// Trigger values are places in a list. With three tutorials the valid places are 0 to 2, so 3 lies
// past the end, and -1 lies before the only screen. The third tutorial names a valid place, but
// the tutorial there has not been completed.
TEST_F(TutorialTest, TriggersOutsideTheirListsAndAnEmptyListStartNothing) {
    StartScene(R"(children:
        Ui: {components: {UIController: {screensList: ["@MainUI"]}}}
        MainUI: {active: false, rect: fill, canvas: {}, components: {Popup: {canvas: "@MainUI"}}}
        Empty: {components: {TutorialController: {}}}
        Tutorials:
          components: {TutorialController: {}}
          children:
            Waits: {components: {Tutorial: {id: 5, triggers: [{type: TutorialCompleted, value: 3}]}}, children: {Only: {components: {TutorialStep: {id: Only}}}}}
            Looks: {components: {Tutorial: {id: 6, triggers: [{type: OnEnableScreen, value: -1}]}}, children: {Only: {components: {TutorialStep: {id: Only}}}}}
            Follows: {components: {Tutorial: {id: 7, triggers: [{type: TutorialCompleted, value: 0}]}}, children: {Only: {components: {TutorialStep: {id: Only}}}}})");
    Find("Ui").GetComponent<UIController>()->awakeCustom();
    TutorialController& controller = Find<TutorialController>("Tutorials");
    // Registers the tutorials by hand, which gives the list the length of 3 that the first log
    // message quotes.
    for (Tutorial* tutorial : Find("Tutorials").GetComponentsInChildren<Tutorial>()) {
        TutorialController::tutorials->emplace_back(tutorial);
    }
    controller.checkAll();
    EXPECT_EQ((*TutorialController::tutorial).Get(), nullptr);
    EXPECT_EQ(Logged("Tutorial 5 waits for tutorial 3 of 3"), 1);
    EXPECT_EQ(Logged("Tutorial 6 waits for screen -1 of 1"), 1);
    EXPECT_EQ(TakeFaults(), 0);

    Find<TutorialController>("Empty").awakeCustom();
    // MainUI is inactive in the scene text, so finding it active shows that the awake call opened
    // it.
    EXPECT_TRUE(Find("MainUI").IsActive()) << "on to the first screen";
    EXPECT_EQ(Logged("Tutorial step: -1"), 0) << "no tutorial, so none started";
}

TEST_F(TutorialTest, TheMapCameraPinchesAndPansWithinItsBounds) {
    StartMap(R"(CameraController: {cam: "@Map", minZoom: 8, ZoomSpeedTouch: 0.1})");
    const auto& camera = Find<Engine::Camera>("Map");
    TouchDown(1, {100, 300});
    TouchDown(2, {200, 300});
    // Both touches must be seen before one moves, so that there is an earlier distance to compare
    // with.
    Step(2);
    TouchMove(2, {230, 300});
    Step();
    // The fingers go from 100 to 130 pixels apart; 30 times 0.1 is 3, and 12 - 3 leaves a size of
    // 9.
    EXPECT_NEAR(camera.OrthographicSize(), 9, 1e-4) << "30 pixels apart at 0.1";
    TouchMove(2, {330, 300});
    Step();
    // Another 100 pixels would take off 10 and give -1, so the size is held at minZoom, 8.
    EXPECT_EQ(camera.OrthographicSize(), 8) << "no further in than the bound";
    Engine::InputFeed::ReleaseAll();
    Step(2);

    CameraController& controller = Find<CameraController>("Map");
    controller.endMoving();
    EXPECT_FALSE(*CameraController::moving) << "a fling with no drag before it goes nowhere";
    controller.moveToTarget({10, 20, -4}, 1, false);
    Step();
    // The camera starts at x 0 and the target is at 10, so the first frame covers 0.07 * 10 = 0.7.
    EXPECT_NEAR(Find("Map").Position().x, 0.7F, 1e-4) << "7 per cent of the way a frame";
    Wait(5);
    EXPECT_LT(Engine::Distance(Find("Map").Position(), Vector3(10, 20, -4)), 0.01F);
    EXPECT_FALSE(controller.isGliding());
    // The glide also brings the size back from the 8 that the pinch left to the 12 the camera
    // began with.
    EXPECT_NEAR(camera.OrthographicSize(), 12, 1e-4);
}

TEST_F(TutorialTest, TheMapHandlerPansByOneFingerUpToItsBounds) {
    StartMap(R"(CameraHandler: {cam: "@Map", PanSpeed: -30})");
    TouchDown(1, {300, 300});
    Step(2);
    // The first pass repeats the place of the touch, and the twelve after it move the finger 100
    // pixels to the right each.
    for (int x = 300; x <= 1500; x += 100) {
        TouchMove(1, {static_cast<float>(x), 300});
        Step();
    }
    // The comparison is exact because the position is held at the bound itself and is not a sum of
    // small moves. The finger moves only sideways, so z keeps its starting value.
    EXPECT_EQ(Find("Map").Position().x, 5) << "the right bound";
    EXPECT_EQ(Find("Map").Position().z, -10);
    Engine::InputFeed::ReleaseAll();
    Step();
}

} // namespace
