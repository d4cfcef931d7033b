#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "game/app/ShellTest.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"
#include "game/economy/LevelPopup.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OfferViews.h"
#include "game/economy/offers/OffersController.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/tasks/EntityComponentTaskUI.h"

namespace {

using namespace Game;
using Engine::Rect;

/// An empty rectangle, such as a page of the carousel that has shrunk away, covers nothing.
bool Overlaps(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) {
        return false;
    }
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

std::string Corners(const Rect& rect) {
    return Engine::Format("[{0}, {1}] to [{2}, {3}]", rect.x, rect.y, rect.Max().x, rect.Max().y);
}

/// The screens of the game on every phone and tablet shape from 3:4 to 9:21, and on its side.
class ScreenLayoutTest : public Testing::ShellTest, public testing::WithParamInterface<Engine::ScreenSize> {
protected:
    ScreenLayoutTest() { options.size = GetParam(); }

    /// The offers' side buttons that show now.
    static std::vector<Rect> ShownOffers() {
        std::vector<Rect> shown;
        for (const OfferButton* button : Engine::Scene::Current().FindComponents<OfferButton>()) {
            if (const auto* rect = button->Object().GetComponent<Engine::RectTransform>();
                rect && Engine::ShowsOnScreen(*rect)) {
                shown.push_back(rect->ScreenBounds());
            }
        }
        return shown;
    }

    [[nodiscard]] Rect Bounds(std::string_view path) {
        return Find<Engine::RectTransform>(path).ScreenBounds();
    }

    /// Of the picture of a field cell, which is scaled to the cell's size inside the grid's slot.
    [[nodiscard]] static Rect CellBounds(int id) {
        return Field::activeCell(id)->Object().Child(0).GetComponent<Engine::RectTransform>()->ScreenBounds();
    }

    /// Each part lies wholly on the screen, and none over another.
    void ExpectOnScreenAndApart(const std::vector<std::string>& parts) {
        const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect bounds = Bounds(parts[i]);
            EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - Engine::Vector2(1)))
                << parts[i] << " at " << Corners(bounds) << " leaves the screen";
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(Overlaps(bounds, Bounds(parts[j]))) << parts[i] << " covers " << parts[j];
            }
        }
    }
};

TEST_P(ScreenLayoutTest, OfferButtonsShowBesideThePlanetsAndNeverOverABattleOrAPuzzle) {
    Stored().SetInt("BATTLE_LEVEL",
                    150); // In the second world, so that a swipe to the right has a page to go to.
    StartGame();
    for (const int id : {1, 2, 10}) { // As many as the column shows.
        OffersController::instance->find(id)->activate();
    }
    Wait(1);

    const std::vector<Rect> offers = ShownOffers();
    ASSERT_EQ(offers.size(), 3U);
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (const Rect& offer : offers) {
        EXPECT_TRUE(screen.Contains(offer.Min()) && screen.Contains(offer.Max() - Engine::Vector2(1)))
            << Corners(offer) << " leaves the screen";
        for (const char* path : {"MainUI/Safe/Worlds/Pages/Ice/Planet", "MainUI/Safe/Title",
                                 "MainUI/Safe/Clock", "MainUI/Safe/Progress", "MainUI/Safe/BattleButton",
                                 "MainUI/Safe/Tabs", "Wallet/Safe/Experience", "MainUI/Safe/Side"}) {
            EXPECT_FALSE(Overlaps(offer, Bounds(path))) << Corners(offer) << " covers " << path;
        }
    }

    // A swipe that starts on an offer turns the planets and opens no offer.
    const float pagesAt = Find("MainUI/Safe/Worlds/Pages").LocalPosition().x;
    const Engine::Vector2 start = offers.front().Center();
    Engine::InputFeed::TouchDown(0, start);
    for (int step = 1; step <= 10; ++step) {
        Step();
        Engine::InputFeed::TouchMove(0, start + Engine::Vector2(60.0F * static_cast<float>(step), 0));
    }
    Step();
    Engine::InputFeed::TouchUp(0, start + Engine::Vector2(600, 0));
    Wait(1);
    EXPECT_GT(Find("MainUI/Safe/Worlds/Pages").LocalPosition().x, pagesAt + 100);
    EXPECT_FALSE(UIController::popup("OfferPopup").isActive());

    BattleController::instance->startBattleClick();
    Wait(2);
    ASSERT_TRUE(BattleController::instance->battleStarted);
    EXPECT_TRUE(ShownOffers().empty()) << "over the lane";
    Click("GameUI/Safe/ExitButton");
    Click("GameUI/Leaving/Window/Body/LeaveButton");
    Wait(1);
    Click("BattleResultPopup/Window/ResultOkButton");
    Wait(1);

    Click("MainUI/Safe/Tabs/PuzzleButton");
    Wait(1);
    EXPECT_TRUE(ShownOffers().empty()) << "over the puzzles";
    PuzzleConfig& puzzle = *PuzzlesConfig::instance->find(10101);
    puzzle.setDotsId(0);
    GameController::instance->startPuzzle(puzzle);
    Wait(1);
    EXPECT_TRUE(ShownOffers().empty()) << "over the board";
}

// The menu's own buttons on the right stood over the next world's planet, which peeks in from the side.
TEST_P(ScreenLayoutTest, TheMenusSideButtonsCoverNoPlanetOnAnyPage) {
    for (const int level :
         {1, 150, 250}) { // Each world in the middle in turn, with its neighbours beside it.
        SCOPED_TRACE(level);
        Stored().SetInt("BATTLE_LEVEL", level);
        StartGame();
        for (const int id : {1, 2, 10}) {
            OffersController::instance->find(id)->activate();
        }
        Wait(1);
        // Sideways the tabs stand down the right side, beside the next world's planet.
        for (const char* button :
             {"MainUI/Safe/Side/RateButton", "MainUI/Safe/Side/InventoryButton", "MainUI/Safe/Tabs"}) {
            std::vector<std::string> parts{button,
                                           "MainUI/Safe/Worlds/Pages/Desert/Planet",
                                           "MainUI/Safe/Worlds/Pages/Ice/Planet",
                                           "MainUI/Safe/Worlds/Pages/Lava/Planet",
                                           "MainUI/Safe/Title",
                                           "MainUI/Safe/Clock",
                                           "MainUI/Safe/Progress",
                                           "MainUI/Safe/BattleButton",
                                           "MainUI/Safe/Tabs",
                                           "Wallet/Safe/Gems",
                                           "Wallet/Safe/Coins"};
            const Rect bounds = Bounds(button);
            const Rect screen{0, 0, static_cast<float>(GetParam().width),
                              static_cast<float>(GetParam().height)};
            EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - Engine::Vector2(1)))
                << button << " at " << Corners(bounds) << " leaves the screen";
            for (std::size_t i = 1; i < parts.size(); ++i) {
                if (parts[i] != button) {
                    EXPECT_FALSE(Overlaps(bounds, Bounds(parts[i]))) << button << " covers " << parts[i];
                }
            }
            for (const Rect& offer : ShownOffers()) {
                EXPECT_FALSE(Overlaps(bounds, offer)) << button << " covers an offer";
            }
        }
    }
}

TEST_P(ScreenLayoutTest, ThePuzzlesLargestGridHasCellsToTouchAndEachPartOfItsScreenItsOwnPlace) {
    StartGame();
    PuzzleConfig& puzzle = *PuzzlesConfig::instance->find(10101);
    puzzle.setDotsId(5);
    GameController::instance->startPuzzle(puzzle);
    Wait(1);
    ASSERT_EQ(PuzzlesConfig::dots(), 16);

    // Upright the width of the screen limits it, and a tall phone's board spans that width but for a margin;
    // on its side the height does, less a margin above the board and the finger's room below it.
    const auto [width, height] = GetParam();
    const float cell = CellBounds(0).width;
    EXPECT_GE(cell, width > height ? 58.5F : height >= 2 * width ? 61.0F : 57.0F);
    const Rect board = Bounds("GameUI/Puzzle/Board");
    for (const float margin : {board.x, board.y, static_cast<float>(width) - board.Max().x,
                               static_cast<float>(height) - board.Max().y}) {
        EXPECT_GE(margin, 20.0F) << "the board's frame at " << Corners(board) << " stands at an edge";
    }

    // Sideways the board takes the whole height, and the experience bar steps aside from its corner.
    std::vector<std::string> parts{"GameUI/Puzzle/Board",      "GameUI/Puzzle/Tray",
                                   "GameUI/Puzzle/HintButton", "GameUI/Puzzle/BackButton",
                                   "GameUI/Puzzle/Title",      "GameUI/Puzzle/TrayHint",
                                   "Wallet/Safe/Coins",        "Wallet/Safe/Gems"};
    const bool sideways = GetParam().width > GetParam().height;
    EXPECT_EQ(Find("Wallet/Safe/Experience").IsActive(), !sideways);
    if (!sideways) {
        parts.emplace_back("Wallet/Safe/Experience");
    }
    ExpectOnScreenAndApart(parts);

    // A finger pulls the first tile up out of the tray and steers it until its first cell lies on its place.
    Tile& tile = *TilesPanel::instance->Content().Child(0).GetComponent<Tile>();
    const int place = tile.cell0Id;
    const auto anchorOnScreen = [&tile] {
        return tile.Object().Child(1).Child(0).GetComponent<Engine::RectTransform>()->ScreenBounds().Center();
    };
    const Engine::Vector2 target = CellBounds(place).Center();
    Engine::Vector2 finger = anchorOnScreen();
    Engine::InputFeed::TouchDown(0, finger);
    for (int step = 0; step < 40; ++step) {
        Step();
        finger += step < 5 ? Engine::Vector2(0, 20) : (target - anchorOnScreen()) * 0.5F;
        Engine::InputFeed::TouchMove(0, finger);
    }
    Step();
    Engine::InputFeed::TouchUp(0, finger);
    Wait(1);
    EXPECT_TRUE(Field::activeCell(place)->filled)
        << "dropped " << Engine::Distance(anchorOnScreen(), target) << " pixels from its place";
    EXPECT_EQ(TilesPanel::usedTiles->size(), 1U);

    // A lifted tile's lowest cell floats a cell above the finger: for the lowest row of the largest cells
    // the finger must still find the screen.
    puzzle.setDotsId(0);
    GameController::instance->startPuzzle(puzzle);
    Wait(1);
    const Rect lowest = CellBounds(PuzzlesConfig::dotsAll() - 1);
    EXPECT_GE(lowest.Center().y - lowest.height, 0.02F * static_cast<float>(GetParam().height))
        << "the finger's place is off the screen";
}

// The level window kept room for its offer of a level under the line that says how a level comes, which is
// what it shows nearly always: a band as tall as the bar and the badge stood empty.
TEST_P(ScreenLayoutTest, TheLevelWindowIsAsTallAsWhatItShows) {
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        StartGame();
        (*Currency::exp)->setValue(waiting ? LevelController::expSumToLevel(2) : 0);
        Step(2);
        LevelController::level.set(1); // After the bar has taken the level, so that the window offers it.
        UIController::showPopup("LevelPopup");
        Wait(1);
        const std::string body = "Economy/LevelPopup/Window/Body/";
        ASSERT_EQ(Find(body + "Ready").IsActive(), waiting);
        const std::string first = body + (waiting ? "Ready/Label" : "NeedMore");
        const std::string last = body + (waiting ? "Ready/LevelUpButton" : "NeedMore");
        ExpectOnScreenAndApart(waiting
                                   ? std::vector<std::string>{body + "Badge", body + "Progress", first, last}
                                   : std::vector<std::string>{body + "Badge", body + "Progress", first});
        const float scale = Find<Engine::Canvas>("Economy/LevelPopup").ScaleFactor();
        EXPECT_LE(Bounds(body + "Progress").y - Bounds(first).Max().y, 100 * scale) << "room above " << first;
        EXPECT_LE(Bounds(last).y - Bounds("Economy/LevelPopup/Window").y, 100 * scale)
            << "room below " << last;
        Find<LevelPopup>("Economy/LevelPopup").hideClick();
        Wait(1);
    }
}

// An offer's window held an empty band between its rows and its price, as tall as a row.
TEST_P(ScreenLayoutTest, AnOffersWindowKeepsItsPartsApartAndCloseTogether) {
    StartGame();
    OfferBase& offer = *OffersController::instance->find(1);
    offer.activate();
    OfferItemExtensions::Show(offer, "button");
    Wait(1);
    const std::string window = "Economy/OfferPopup/Tween/Offer";
    ASSERT_TRUE(Find(window + "/OldPrice").IsActive());
    ExpectOnScreenAndApart({window + "/TitleBar", window + "/Picture/Icon", window + "/Time",
                            window + "/Rows", window + "/OldPrice", window + "/Buy"});
    if (GetParam().width < GetParam().height) {
        const float scale = Find<Engine::Canvas>("Economy/OfferPopup").ScaleFactor();
        EXPECT_LE(Bounds(window + "/Rows").y - Bounds(window + "/OldPrice").Max().y, 100 * scale)
            << "room between the rows and the price";
    }
}

// The tutorial's line stood over the puzzle's title and the top of its board while it asked for a piece to be
// placed there, and again while it praised the placing.
TEST_P(ScreenLayoutTest, TheTutorialsLineLeavesThePuzzleItTeachesInView) {
    LoadScene("tutorial");
    Step(4);
    const Rect welcome = Bounds("TutorialPopup/Panel");
    // Sideways the line was as wide as the screen and its text half as large as upright, over the menu's
    // title and the counters.
    const auto [width, height] = GetParam();
    if (width > height) {
        const float upright = std::min(static_cast<float>(height) / 1080, static_cast<float>(width) / 1920);
        EXPECT_GE(Find<Engine::Canvas>("TutorialPopup").ScaleFactor(), 0.8F * upright);
        ExpectOnScreenAndApart({"TutorialPopup/Panel", "MainUI/Safe/Title", "Wallet/Safe/Experience",
                                "Wallet/Safe/Coins", "Wallet/Safe/Gems", "MainUI/Safe/Side"});
    }
    Click("TutorialPopup/Panel/Continue");
    Wait(2);
    Click("MainUI/Safe/Tabs/PuzzleButton");
    Wait(1);
    const std::vector<std::string> puzzle{
        "TutorialPopup/Panel",    "GameUI/Puzzle/Board",      "GameUI/Puzzle/Tray", "GameUI/Puzzle/Title",
        "GameUI/Puzzle/TrayHint", "GameUI/Puzzle/BackButton", "Wallet/Safe/Coins",  "Wallet/Safe/Gems"};
    ASSERT_TRUE(Find("TutorialPopup/Panel").IsActive());
    EXPECT_FALSE(Find("GameUI/Puzzle/HintButton").IsActive()) << "the hint would place the piece itself";
    ExpectOnScreenAndApart(puzzle);

    Tile& tile = *TilesPanel::instance->Content().Child(0).GetComponent<Tile>();
    tile.applyTile(*Field::activeCell(tile.cell0Id));
    Wait(1);
    ASSERT_TRUE(Find("TutorialPopup/Panel/Continue").IsActive());
    ExpectOnScreenAndApart(puzzle);
    const Rect line = Bounds("TutorialPopup/Panel");
    const Rect button = Bounds("TutorialPopup/Panel/Continue");
    EXPECT_TRUE(line.Contains(button.Min()) && line.Contains(button.Max() - Engine::Vector2(1)))
        << "Continue at " << Corners(button) << " leaves the line at " << Corners(line);
    EXPECT_FALSE(Overlaps(button, Bounds("TutorialPopup/Panel/Frame"))) << "Continue covers the text";

    // Opened again in that step, over the menu, where the puzzle's room for the line is hidden, the line
    // stands where it stands for the menu's steps: it was a box in the middle with a letter to a line.
    Restart();
    LoadScene("tutorial");
    Wait(1);
    ASSERT_TRUE(Find("TutorialPopup/Panel/Continue").IsActive());
    const Rect reopened = Bounds("TutorialPopup/Panel");
    EXPECT_LT(
        Engine::Distance(reopened.Min(), welcome.Min()) + Engine::Distance(reopened.Max(), welcome.Max()), 2)
        << "the line at " << Corners(reopened) << ", in the menu's steps at " << Corners(welcome);

    // The map's steps find the line where it was.
    Click("TutorialPopup/Panel/Continue");
    Wait(1);
    EXPECT_GT(Bounds("TutorialPopup/Panel").Center().y, static_cast<float>(GetParam().height) / 2)
        << "the map's line at " << Corners(Bounds("TutorialPopup/Panel")) << " is not at the top";
}

// Held sideways, the game's screens and windows show nearly as large as on the same phone held upright, where
// the whole upright layout in view made them about half as large.
using SidewaysLayoutTest = ScreenLayoutTest;

TEST_P(SidewaysLayoutTest, TheScreensAndWindowsAreNearlyAsLargeAsUpright) {
    const Engine::ScreenSize size = GetParam();
    const float upright =
        std::min(static_cast<float>(size.height) / 1080, static_cast<float>(size.width) / 1920);
    StartGame();
    for (const char* canvas : {"MainUI", "GameUI", "PuzzlesUI", "Wallet", "BattleResultPopup", "ArenaPopup",
                               "Economy/ShopPopup", "SettingsPopup"}) {
        EXPECT_GE(Find<Engine::Canvas>(canvas).ScaleFactor(), 0.8F * upright) << canvas;
    }
    // And the tallest windows fit the screen's height. The shop's object is off until it opens, and the
    // result window shows its outcome, and what came back for troops never sent, only once a battle ends.
    Find("Economy/ShopPopup").SetActive(true);
    Find("BattleResultPopup/Window/Victory").SetActive(true);
    Find("BattleResultPopup/Window/Defeat").SetActive(false);
    Find("BattleResultPopup/Window/PaidBack").SetActive(true);
    Step(2);
    for (const char* window :
         {"Economy/ShopPopup/Tween", "PuzzleStartPopup/Window", "ArenaPopup/Window", "SettingsPopup/Window",
          "PuzzleSetPopup/Window", "Economy/LevelPopup/Window", "BattleResultPopup/Window"}) {
        const Rect bounds = Bounds(window);
        EXPECT_GE(bounds.y, 0) << window;
        EXPECT_LE(bounds.Max().y, static_cast<float>(size.height)) << window;
    }
}

// The shop's window ran through the wallet on a screen of the reference's height, a 3:4 tablet among them,
// where the counters that a purchase changes lost their lower third behind its frame.
TEST_P(ScreenLayoutTest, TheShopLeavesTheWalletInView) {
    StartGame();
    Click("MainUI/Safe/Tabs/ShopButton");
    Wait(1);
    const Rect shop = Bounds("Economy/ShopPopup/Tween");
    for (const char* counter : {"Wallet/Safe/Experience", "Wallet/Safe/Coins", "Wallet/Safe/Gems"}) {
        EXPECT_FALSE(Overlaps(shop, Bounds(counter)))
            << "the shop at " << Corners(shop) << " covers " << counter;
    }
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    EXPECT_TRUE(screen.Contains(shop.Min()) && screen.Contains(shop.Max() - Engine::Vector2(1)))
        << "the shop at " << Corners(shop) << " leaves the screen";
}

// The set's window held a band for its progress, empty while no picture of the set is begun.
TEST_P(ScreenLayoutTest, ThePuzzleSetsWindowIsAsTallAsWhatItShows) {
    for (const char* progress : {"", "10101050"}) {
        SCOPED_TRACE(progress);
        PuzzlesConfig::setProgressStr(progress);
        StartGame();
        Click("MainUI/Safe/Tabs/PuzzleButton");
        Wait(1);
        Click("PuzzlesUI/Safe/Sets/Desert");
        Wait(1);
        const std::string body = "PuzzleSetPopup/Window/Body/";
        const bool begun = *progress != 0;
        ASSERT_EQ(Find(body + "Progress").IsActiveSelf(), begun);
        std::vector<std::string> parts{body + "Pictures/Previews/Preview (3)", body + "Category"};
        if (begun) {
            parts.push_back(body + "Progress");
        }
        ExpectOnScreenAndApart(parts);
        const float scale = Find<Engine::Canvas>("PuzzleSetPopup").ScaleFactor();
        const Rect window = Bounds("PuzzleSetPopup/Window");
        EXPECT_LE(Bounds(parts.back()).y - window.y, 80 * scale) << "room below " << parts.back();
    }
}

TEST_P(ScreenLayoutTest, TheSkirmishLobbyAndHudKeepTheirPartsApartOnScreenAndReadable) {
    // A caption of 30 reference units stays at least about 2 millimetres high on a phone.
    const auto expectReadable = [this](std::string_view canvas) {
        EXPECT_GE(30 * Find<Engine::Canvas>(canvas).ScaleFactor(), 24.0F) << canvas;
    };

    LoadScene("main_menu");
    Step(4);
    Click("Menu/Safe/Menu/Buttons/SingleplayerButton");
    Wait(0.5);
    Click("Lobby/Window/Safe/Factions/AddButton");
    Click("Lobby/Window/Safe/Factions/AddButton");
    Step(2);
    expectReadable("Lobby/Window");
    const std::string lobby = "Lobby/Window/Safe/";
    ExpectOnScreenAndApart({lobby + "Top", lobby + "Settings", lobby + "Factions"});
    ExpectOnScreenAndApart({lobby + "Factions/Slots/FactionSlot (3)", lobby + "Factions/AddButton",
                            lobby + "Factions/StartButton"});
    const Rect factions = Bounds(lobby + "Factions");
    const Rect last = Bounds(lobby + "Factions/Slots/FactionSlot (3)/Remove");
    EXPECT_TRUE(factions.Contains(last.Min()) && factions.Contains(last.Max() - Engine::Vector2(1)))
        << "the last row's end at " << Corners(last);
    Click("Lobby/Window/Safe/Top/BackButton");
    Wait(0.5);

    LoadScene("skirmish");
    Step(4);
    expectReadable("Match/Hud/Screen");
    const std::string hud = "Match/Hud/Screen/Safe/";
    ExpectOnScreenAndApart({hud + "Top/Resources", hud + "Top/Groups", hud + "Top/Speed", hud + "Top/Pause",
                            hud + "Counts", hud + "Stats", hud + "Minimap", hud + "Shortcuts",
                            hud + "Selection", hud + "Commands/Queue", hud + "Commands/Grid"});
    // Until the player first selects something of its own, a line says how to begin, where the selection's
    // panel will show.
    ASSERT_TRUE(Engine::ShowsOnScreen(Find<Engine::RectTransform>(hud + "FirstSteps")));
    ExpectOnScreenAndApart({hud + "FirstSteps", hud + "Minimap", hud + "Shortcuts", hud + "Commands/Grid",
                            hud + "Counts", hud + "Stats"});

    // Each command's tooltip, in either language, keeps clear of the stats board above the commands.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        LocalizationController::setLanguage(language);
        Step(2);
        for (const char* picked : {"headquarters", "worker"}) {
            auto& match = Find<Warloom::IGameManager>("Match");
            const auto owned = match.GetFactionSlot(0)->FactionMgr()->FactionEntities();
            const auto entity = std::ranges::find_if(owned, [picked](const Warloom::IFactionEntity* each) {
                return each && each->Code() == picked;
            });
            ASSERT_NE(entity, owned.end()) << picked;
            match.GetService<Warloom::ISelectionManager>()->Add(*entity, Warloom::SelectionType::single);
            Step(2);
            std::vector<Rect> commands;
            for (const Warloom::EntityComponentTaskUI* command :
                 Engine::Scene::Current().FindComponents<Warloom::EntityComponentTaskUI>()) {
                commands.push_back(command->GetComponent<Engine::RectTransform>()->ScreenBounds());
            }
            ASSERT_FALSE(commands.empty()) << picked;
            for (const Rect& command : commands) {
                MoveMouse(command.Center());
                Step(2);
                const Rect tooltip = Bounds(hud + "Tooltip");
                EXPECT_FALSE(Overlaps(tooltip, Bounds(hud + "Stats")))
                    << "a tooltip of the " << picked << " at " << Corners(tooltip) << " in language "
                    << static_cast<int>(language) << ": "
                    << Find<Engine::Text>(hud + "Tooltip/Text").GetText();
            }
            MoveMouse({1, 1});
            Step(2);
        }
    }
    LocalizationController::setLanguage(SystemLanguage::English);
    Step(2);
    EXPECT_FALSE(Engine::ShowsOnScreen(Find<Engine::RectTransform>(hud + "FirstSteps")));

    // A tooltip shows beside the button under the pointer: the speed's stood half a screen below it.
    for (const char* button : {"Top/Speed", "Top/Groups/GroupButton", "Shortcuts/Home"}) {
        MoveMouse(Bounds(hud + button).Center());
        Step(2);
        std::vector<Rect> shown;
        for (const char* tooltip :
             {"Tooltip", "TopTooltip", "Top/GroupsTooltip/Tooltip", "ShortcutsTooltip"}) {
            if (const auto& rect = Find<Engine::RectTransform>(hud + tooltip); Engine::ShowsOnScreen(rect)) {
                shown.push_back(rect.ScreenBounds());
            }
        }
        ASSERT_EQ(shown.size(), 1U) << button;
        const Rect near = Bounds(hud + button);
        const float gapX = std::max({0.0F, shown[0].x - near.Max().x, near.x - shown[0].Max().x});
        const float gapY = std::max({0.0F, shown[0].y - near.Max().y, near.y - shown[0].Max().y});
        EXPECT_LE(std::max(gapX, gapY), 40 * Find<Engine::Canvas>("Match/Hud/Screen").ScaleFactor())
            << button << " at " << Corners(near) << ", its tooltip at " << Corners(shown[0]);
        MoveMouse({1, 1});
        Step(2);
    }
}

std::string ShapeName(const testing::TestParamInfo<Engine::ScreenSize>& info) {
    return Engine::Format("{0}x{1}", info.param.width, info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         testing::Values(Engine::ScreenSize{1536, 2048}, Engine::ScreenSize{1080, 1920},
                                         Engine::ScreenSize{1080, 2340}, Engine::ScreenSize{1080, 2520},
                                         Engine::ScreenSize{2340, 1080}, Engine::ScreenSize{2520, 1080},
                                         Engine::ScreenSize{1920, 1080}, Engine::ScreenSize{2048, 1536}),
                         ShapeName);

INSTANTIATE_TEST_SUITE_P(Shapes, SidewaysLayoutTest,
                         testing::Values(Engine::ScreenSize{2340, 1080}, Engine::ScreenSize{2520, 1080},
                                         Engine::ScreenSize{1920, 1080}, Engine::ScreenSize{2048, 1536}),
                         ShapeName);

} // namespace
