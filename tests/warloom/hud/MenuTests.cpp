/*
 * Checks the menus, clocks, speed button and utility buttons that follow the state of a match.
 * MenuTest starts a match with a small tree of named UI objects, and the handlers reach those
 * objects by path. Further handlers are spliced in through the extra argument of StartMenus, which
 * the speed and utility fixtures also build on. The Clock and Fps texts are shared, serving as
 * countdown, tooltip, frame counter or speed label depending on the test. The handlers exist only
 * after StartMenus has run, so it comes before any lookup.
 */
#include "engine/ui/Text.h"
#include "warloom/PlayerTest.h"
#include "warloom/hud/menus/FPSUIHandler.h"
#include "warloom/hud/menus/GameMenuUIHandler.h"
#include "warloom/hud/menus/PeaceTimeUIHandler.h"
#include "warloom/hud/panels/UtilityButtonsUIHandler.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/selection/contracts/ISelectionGroupHandler.h"

namespace Testing {
namespace {

class MenuTest : public PlayerTest {
protected:
    // The extra text lands right after the menu handler's entry and therefore has to begin with a
    // comma when it is not empty. The match text goes through Format and doubles its literal
    // braces, while the scene text does not and keeps them single. The key is bound first because
    // the match text refers to it.
    void StartMenus(std::string_view extra = {}) {
        Bind({Key::P});
        StartMatch(
            Format(
                R"(GameMenuUIHandler: {{winMenu: "@/Ui/Win", loseMenu: "@/Ui/Lose", freezeMenu: "@/Ui/Freeze",
                pauseMenu: "@/Ui/Pause", pauseKey: keys/P, mainMenuButton: "@/Ui/Leave",
                mainMenuConfirmPanel: "@/Ui/Confirm"}}{0})",
                extra),
            R"(Ui: {rect: fill, canvas: {}, children: {
                Win: {active: false}, Lose: {active: false}, Freeze: {active: false}, Pause: {active: false},
                Leave: {rect: center, image: {}, onClick: []}, Confirm: {active: false},
                Clock: {rect: top, text: ""}, Fps: {rect: bottom, text: ""}}})");
    }
    /// Which of the four menus show.
    std::string Menus() {
        // Names are joined with a space in the fixed order of the list. Comparing with a single
        // name therefore also proves that the other three menus are hidden.
        std::string shown;
        for (const char* menu : {"Win", "Lose", "Freeze", "Pause"}) {
            if (Find(Format("Ui/{0}", menu)).IsActive()) {
                shown += shown.empty() ? menu : Format(" {0}", menu);
            }
        }
        return shown;
    }
    GameMenuUIHandler& Menu() { return Find<GameMenuUIHandler>("Match"); }
};

TEST_F(MenuTest, ThePauseKeyTogglesOnlyBetweenRunningAndPaused) {
    StartMenus();
    // Ending the peace time brings the match to the running state, from which the pause key is
    // tested. The assertion stops the test if that premise fails.
    Match().SetPeaceTime(0);
    ASSERT_EQ(Match().State(), GameStateType::running);
    Menu().OnMainMenuButtonClick();
    EXPECT_TRUE(Find("Ui/Confirm").IsActive());
    EXPECT_FALSE(Find("Ui/Leave").IsActive());

    Press({Key::P});
    EXPECT_EQ(Menus(), "Pause");
    EXPECT_FALSE(Find("Ui/Confirm").IsActive()) << "Pausing closes the question";
    EXPECT_TRUE(Find("Ui/Leave").IsActive());
    Press({Key::P});
    EXPECT_EQ(Menus(), "");
    EXPECT_EQ(Match().State(), GameStateType::running);

    // In these states the key must change nothing. Frozen has to stay last in the list, because
    // the check after the loop expects its menu to be showing.
    for (const GameStateType state : {GameStateType::won, GameStateType::lost, GameStateType::frozen}) {
        Match().SetState(state);
        Press({Key::P});
        EXPECT_EQ(Match().State(), state);
    }
    EXPECT_EQ(Menus(), "Freeze");
    Match().SetState(GameStateType::won);
    EXPECT_EQ(Menus(), "Win");
    Match().SetState(GameStateType::lost);
    EXPECT_EQ(Menus(), "Lose");
}

TEST_F(MenuTest, LeavingAsksFirstAndCanBeCancelled) {
    StartMenus();
    // The click hides the leave button while the question is open, so cancelling has to undo both
    // changes.
    Menu().OnMainMenuButtonClick();
    Menu().CancelMainMenu();
    EXPECT_FALSE(Find("Ui/Confirm").IsActive());
    EXPECT_TRUE(Find("Ui/Leave").IsActive());
}

TEST_F(MenuTest, ThePeaceTimeCountsDownAndThenStaysAway) {
    StartMenus(R"(, PeaceTimeUIHandler: {message: {messageDisplayText: "@/Ui/Clock"}})");
    Match().SetPeaceTime(2);
    Step();
    EXPECT_EQ(Find<Engine::Text>("Ui/Clock").GetText(), "00:02");
    // About 0.3 of the 2 seconds remain here and the clock already reads zero, so it does not
    // round up. The next wait passes the end of the peace time, and only then does the text
    // disappear.
    Wait(1.7);
    EXPECT_EQ(Find<Engine::Text>("Ui/Clock").GetText(), "00:00");
    Wait(0.5);
    EXPECT_FALSE(Find("Ui/Clock").IsActive());
    Match().SetPeaceTime(5);
    Wait(0.5);
    EXPECT_FALSE(Find("Ui/Clock").IsActive()) << "It switched itself off for good";
}

TEST_F(MenuTest, TheFrameCounterFollowsTheSpeedOfTheMatch) {
    StartMenus(R"(, FPSUIHandler: {isActive: true, fpsCounterText: "@/Ui/Fps"})");
    Match().SetPeaceTime(0);
    Wait(0.2);
    // The rate comes out a hair below 30, and dropping the fraction gives 29.
    EXPECT_EQ(Find<Engine::Text>("Ui/Fps").GetText(), "FPS: 29") << "A thirtieth of a second, truncated";
    // Emptying the text makes any later write visible: if it is still empty after the wait, the
    // counter did not run.
    Find<Engine::Text>("Ui/Fps").SetText("");
    Match().SetState(GameStateType::pause);
    Wait(0.5);
    EXPECT_EQ(Find<Engine::Text>("Ui/Fps").GetText(), "") << "A match that stands still counts nothing";
}

TEST_F(MenuTest, AnInactiveFrameCounterHidesItsText) {
    StartMenus(R"(, FPSUIHandler: {isActive: false, fpsCounterText: "@/Ui/Fps"})");
    EXPECT_FALSE(Find("Ui/Fps").IsActive());
}

class SpeedTest : public MenuTest {
protected:
    // The options are a list in configuration syntax. The doubled braces shrink to single ones
    // here, and StartMenus then inserts the result as an argument, where single braces are left
    // alone. The option label borrows the Fps text.
    void StartSpeed(std::string_view options) {
        StartMenus(
            Format(R"(, TimeModifierUIHandler: {{options: {0}, optionLabelText: "@/Ui/Fps"}})", options));
        Match().SetPeaceTime(0);
    }
    std::string Label() { return Find<Engine::Text>("Ui/Fps").GetText(); }
};

TEST_F(SpeedTest, ClicksCycleThroughTheOptions) {
    StartSpeed("[{name: slow, modifier: 1}, {name: fast, modifier: 2}, {name: faster, modifier: 4}]");
    // The first label is taken before any click. Three clicks then go through the indices 1, 2 and
    // back to 0, which gives *1, *2, *4, *1.
    std::vector<std::string> labels{Label()};
    for (int click = 0; click < 3; ++click) {
        Find<TimeModifierUIHandler>("Match").OnButtonClick();
        labels.push_back(Label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"*1", "*2", "*4", "*1"}));
    // This click leads from index 0 to index 1, so the speed is 2 and the next option would be
    // index 2.
    Find<TimeModifierUIHandler>("Match").OnButtonClick();
    EXPECT_EQ(ITimeModifier::CurrentModifier(), 2);

    // A frozen match refuses the change to index 2. The handler logs that index and keeps the old
    // label, so label and speed do not drift apart.
    Match().SetState(GameStateType::frozen);
    Find<TimeModifierUIHandler>("Match").OnButtonClick();
    EXPECT_EQ(Logged("Unable to update the time modifier to option of index '2'"), 1);
    EXPECT_EQ(Label(), "*2");
}

TEST_F(SpeedTest, AStopOptionIsRefusedAndNoOptionsKeepTheSpeed) {
    // The option of 0 is reported once at the start. The click afterwards does not reach the 1.5
    // of the second option either, and the speed stays 1.
    StartSpeed("[{name: stop, modifier: 0}, {name: fast, modifier: 1.5}]");
    EXPECT_EQ(Logged("time modifier value is <= 0.0. This is not allowed!"), 1);
    Find<TimeModifierUIHandler>("Match").OnButtonClick();
    EXPECT_EQ(ITimeModifier::CurrentModifier(), 1);

    StartSpeed("[]");
    EXPECT_EQ(Logged("Time modifier will remain set to default value of 1"), 1);
    EXPECT_EQ(Label(), "*1");
}

class UtilityTest : public MenuTest {
protected:
    // The tooltip for idle workers is deliberately empty, which the tooltip test relies on.
    // Tooltips are written to the Clock text.
    void SetUp() override {
        StartMenus(R"(, UtilityButtonsUIHandler: {selectIdleWorkersTooltip: ""},
            TooltipUIHandler: {message: {messageDisplayText: "@/Ui/Clock"}})");
        Match().SetPeaceTime(0);
    }
    UtilityButtonsUIHandler& Buttons() { return Find<UtilityButtonsUIHandler>("Match"); }
    // The marker tells a tooltip that is switched off from one that shows an empty string.
    std::string Tooltip() {
        return Find("Ui/Clock").IsActive() ? Find<Engine::Text>("Ui/Clock").GetText() : "(hidden)";
    }
};

TEST_F(UtilityTest, AttackUnitsAreSelectedOnlyWhenThereAreSome) {
    const Ref<IEntity> dummy = SpawnUnit("Dummy", Player, {0, 0, 0});
    Selection().Add(dummy, SelectionType::single);
    Buttons().SelectAttackUnits();
    EXPECT_EQ(Selected(), Entities{dummy}) << "No attack units: the selection stays";

    const Entities soldiers{SpawnUnit("Soldier", Player, {2, 0, 0}), SpawnUnit("Soldier", Player, {4, 0, 0})};
    // The rival's soldier must be left out of the selection that follows, although it is an attack
    // unit too.
    SpawnUnit("Soldier", Rival, {30, 0, 30});
    Buttons().SelectAttackUnits();
    EXPECT_EQ(Selected(), soldiers);
}

TEST_F(UtilityTest, TooltipsShowTheirTextUnlessItIsEmpty) {
    Buttons().DisplaySelectAttackUnitsTooltip();
    EXPECT_EQ(Tooltip(), "Select all attack units.");
    Buttons().HideTooltip();
    EXPECT_EQ(Tooltip(), "(hidden)");
    // The tooltip is already hidden here, so an empty text must not switch it on again. The one
    // after it shows that the display still works.
    Buttons().DisplaySelectIdleWorkersTooltip();
    EXPECT_EQ(Tooltip(), "(hidden)");
    Buttons().DisplayLookAtFactionSpawnTooltip();
    EXPECT_EQ(Tooltip(), "Look at faction spawn position.");
}

TEST_F(UtilityTest, TheCameraJumpsToTheFactionsSpawn) {
    const Vector3 spawn = Match().LocalFactionSlot()->FactionSpawnPosition();
    // The camera first looks at a point (20, 0, 20) away from the spawn, so the jump has to move
    // it back by the same amount. Comparing positions this way needs no knowledge of the camera's
    // height or angle.
    View().PanningHandler()->LookAt(spawn + Vector3(20, 0, 20), false);
    const Vector3 away = View().MainCamera()->Object().Position();
    Buttons().LookAtFactionSpawn();
    EXPECT_TRUE(IsNear(View().MainCamera()->Object().Position(), away - Vector3(20, 0, 20)));
}

} // namespace
} // namespace Testing
