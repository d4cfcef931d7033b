/*
 * Drives the debug panel by clicks, and the cheats behind it by direct calls, then compares what
 * the rows show with the stored preferences and the state of the game. `StartPanel()` comes first
 * in each panel test, since it loads the scene and opens the panel whose rows are clicked. The
 * last test leaves the panel out and checks the frame rate reports of the ordinary game.
 */
#include "engine/ui/Text.h"
#include "game/app/ShellTest.h"
#include "game/app/debug/CheatController.h"
#include "game/app/timers/TimerController.h"
#include "game/app/widgets/TargetForFly.h"
#include "game/app/windows/UIController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OffersController.h"

namespace {

using namespace Game;

class DebugPanelTest : public Testing::ShellTest {
protected:
    /// The debug scene with two tests whose values run from 0 to 2.
    void StartPanel() {
        // Builds on the debug scene and gives its own groups, so that `Test0` is surely
        // UG_GAMEPLAY and `Test1` UG_BACKGROUND, each with three values.
        Write("scenes/debug2.yaml", R"(base: scenes/debug
children: {Game: {children: {Reports: {components: {AnalyticsController: {abGroups: [
    {title: UG_GAMEPLAY, values: [0, 1, 2], percents: [0.5, 0.25, 0.25]},
    {title: UG_BACKGROUND, values: [0, 1, 2], percents: [1, 0, 0]}]}}}}}})");
        LoadScene("debug2");
        Step(4);
        Click("DebugPanel/Safe/DebugButton");
        Step(2); // The rows start with the panel, the first row then shows the others.
    }
    std::string Shown(std::string_view row) {
        return Find<Engine::Text>(Format("DebugPanel/Safe/Panel/Scroll/View/Content/{0}/Value", row))
            .GetText();
    }
};

TEST_F(DebugPanelTest, ARowStepsThroughItsTestsValuesAndStoresThem) {
    StartPanel();
    EXPECT_EQ(Find<Engine::Text>("DebugPanel/Safe/Panel/Scroll/View/Content/Test0/Title").GetText(),
              "UG_GAMEPLAY");
    EXPECT_EQ(Find<Engine::Text>("DebugPanel/Safe/Panel/Scroll/View/Content/Test1/Title").GetText(),
              "UG_BACKGROUND");
    // The whole share of UG_BACKGROUND lies on 0, so its row has one possible start and the steps
    // below can be given as numbers. UG_GAMEPLAY splits its share, so its start is not fixed.
    EXPECT_EQ(Shown("Test1"), "0");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Click("DebugPanel/Safe/Panel/Scroll/View/Content/Test1/Step");
        Step();
        seen.push_back(Stored().GetInt("UG_BACKGROUND"));
    }
    // The third click wraps from 2 to 0, and the fourth shows that the round goes on from there.
    EXPECT_EQ(seen, (std::vector{1, 2, 0, 1}));
    EXPECT_EQ(Shown("Test1"), "1");
}

TEST_F(DebugPanelTest, AWipeKeepsThePanelsGroupsAndTheReloadedGameRunsOnWhatStaticsHeld) {
    StartPanel();
    Click("DebugPanel/Safe/Panel/Scroll/View/Content/Test0/Step");
    Click("DebugPanel/Safe/Panel/Scroll/View/Content/Test0/Step");
    // Two steps through three values never end where they began: 0 gives 2, 1 gives 0, 2 gives 1.
    // A group that fell back to its start after the wipe would therefore be noticed.
    const std::string held = Shown("Test0");
    // A key that is not one of the panel's groups, to show that the wipe does remove the rest.
    Stored().SetInt("BATTLE_LEVEL", 7);
    // What the last scene leaves in the app's registries: a queued popup, a timer, a reward target.
    UIController::showPopup("SettingsPopup");
    // Asked for while the first popup is up, so that one is shown and one waits when the scene
    // goes.
    UIController::showPopup("ArenaPopup");
    Wait(0.5);

    DebuggingUI::deleteReloadGame();
    Step(4);
    // The reloaded scene has a new panel, which has to be opened again before its rows can be
    // read.
    Click("DebugPanel/Safe/DebugButton");
    Step();
    EXPECT_EQ(ToText(Stored().GetInt("UG_GAMEPLAY")), held);
    EXPECT_FALSE(Stored().Has("BATTLE_LEVEL"));
    EXPECT_EQ(Shown("Test0"), held);

    UIController::showPopup("SettingsPopup");
    Wait(0.5);
    EXPECT_TRUE(UIController::popup("SettingsPopup").isActive()) << "the destroyed head waits for nothing";
    UIController::hidePopup("SettingsPopup");
    Wait(0.5);
    EXPECT_NE(TargetForFly::Get(ItemType::Coin), nullptr);
    ASSERT_NE(TimerController::find("FreeCoins"), nullptr) << "the new shop's, in place of the destroyed one";
    EXPECT_TRUE(TimerController::find("FreeCoins")->Object().IsActive());
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(DebugPanelTest, TheSwitchShowsAndHidesThePanelAndBalancesGrow) {
    StartPanel();
    EXPECT_TRUE(Find("DebugPanel/Safe/Panel").IsActive());
    // The start balances are read first, so that only the growth is checked, whatever the game
    // starts with.
    const int coins = Currency::coins->value();
    const int gems = Currency::gems->value();
    Click("DebugPanel/Safe/Panel/Scroll/View/Content/Balances/AddCurrencies");
    Click("DebugPanel/Safe/Panel/Scroll/View/Content/Balances/AddGems");
    EXPECT_EQ(Currency::coins->value(), coins + 100);
    EXPECT_EQ(Currency::gems->value(), gems + 200);
    // `StartPanel()` opened the panel with this same button, so one more click closes it.
    Click("DebugPanel/Safe/DebugButton");
    EXPECT_FALSE(Find("DebugPanel/Safe/Panel").IsActive());
}

TEST_F(DebugPanelTest, OffersRunInTurnAndClimbTheirPriceLadder) {
    StartPanel();
    // Looks the offer up anew at each call, so it tells the status after the latest cheat.
    const auto status = [](int id) { return OffersController::instance->find(id)->Status(); };
    CheatController::nextOffer();
    EXPECT_EQ(status(1), OfferStatus::Active);
    // The cast throws if offer 1 is of another class, which fails the test here.
    auto& first = dynamic_cast<Offer&>(*OffersController::instance->find(1));
    const int step = first.priceId();
    CheatController::nextTierOffer();
    Wait(0.5);
    // The ladder wraps: with 5 prices, step 3 goes to 4 and step 4 goes back to 0.
    EXPECT_EQ(first.priceId(), (step + 1) % static_cast<int>(OffersController::prices.size()));
    EXPECT_TRUE(UIController::popup("OfferPopup").isActive());
    EXPECT_EQ(*OffersController::offerShownFrom, "cheats");

    CheatController::nextOffer();
    // The next offer ends the one that runs, so the two are not active together.
    EXPECT_EQ(status(1), OfferStatus::Finished);
    EXPECT_EQ(status(2), OfferStatus::Active);
}

TEST_F(DebugPanelTest, TheFillPlacesEveryTileOfAHalfDonePuzzleAtOnceAndCompletesItOnce) {
    StartPanel();
    const std::string fill = "DebugPanel/Safe/Panel/Scroll/View/Content/Tutorial/FillPuzzle";
    // No puzzle has been started yet, so this click must do nothing.
    Click(fill);
    Wait(1);
    EXPECT_EQ(Events("CompletePuzzle").size(), 0U) << "no puzzle on the screen";

    // Read before the puzzle is completed; a second completion would show as two levels more, and
    // as a second event.
    const int level = LevelController::level.get();
    PuzzleConfig& puzzle = *PuzzlesConfig::instance->find(10101);
    puzzle.setDotsId(0);
    GameController::instance->startPuzzle(puzzle);
    Step();
    // One tile is placed by hand on the cell that it names, so that the fill meets a puzzle with
    // some cells already taken.
    Tile& first = *TilesPanel::instance->Content().Child(0).GetComponent<Tile>();
    first.applyTile(*Field::activeCell(first.cell0Id));
    Wait(0.5);
    Click(fill);
    Click(fill); // Tiles on their way in take no second placement.
    Wait(1);
    EXPECT_TRUE(TilesPanel::instance->isEmpty());
    EXPECT_TRUE(std::ranges::all_of(*Field::activeCells, [](const Ref<Cell>& cell) { return cell->filled; }));
    EXPECT_EQ(Events("CompletePuzzle").size(), 1U);
    EXPECT_EQ(LevelController::level.get(), level + 1);
    EXPECT_NE(Stored().GetString("PUZZLES_PROGRESS").find("10101100"), std::string::npos);
    EXPECT_EQ(TakeFaults(), 0);
}

class FpsTest : public Testing::ShellTest {};

TEST_F(FpsTest, ReportsEveryTwentySecondsAndSaysSixtyAfterAPause) {
    StartGame();
    Wait(23.5);
    // Some 20 seconds pass between reports, so 23.5 seconds hold one, and the 20 that follow bring
    // the second.
    ASSERT_EQ(Events("FPS").size(), 1U); // Reading the journal pauses the app.
    // The first 21 characters are just the expected text; the rest of the record is left
    // unchecked.
    EXPECT_EQ(Events("FPS")[0].Dump().substr(0, 21), R"({"FPS":30,"Spikes":0,)");
    Wait(20);
    ASSERT_EQ(Events("FPS").size(), 2U);
    // The pause lies between the two reports, so this one says 60 where the first said 30.
    EXPECT_EQ(Member(Events("FPS")[1], "FPS"), "60");
}

} // namespace
