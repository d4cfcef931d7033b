/*
 * Drives the puzzle part of the running game: choosing the next picture, grid sizes, stored
 * progress, hints, tile layout, the tray and the set window. The tests of play call StartGame,
 * start a puzzle on a chosen grid, then place, tap or drag tiles. They read the outcome from
 * shared static state such as Field::activeCells, TilesPanel::usedTiles and
 * PuzzlesConfig::progress, from stored strings, or from scene objects. Placing tiles and opening
 * windows take game time, so a Step or Wait stands between such an action and its checks. The
 * background test builds a small scene of its own instead.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/ShellTest.h"
#include "game/app/windows/UIController.h"
#include "game/battle/catalogue/HintController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlePreview.h"
#include "game/battle/catalogue/PuzzleSet.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Bg.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/puzzle/PuzzleMode.h"
#include "game/battle/puzzle/Tile.h"
#include "game/battle/puzzle/TileCell.h"
#include "game/battle/puzzle/TilesPanel.h"
#include "game/economy/LevelController.h"

namespace {

using namespace Game;

// The helpers read the game's singletons, so each test that uses them calls StartGame first.
class PuzzleTest : public Testing::ShellTest {
protected:
    // The id must be one the catalogue holds, because the result of find is dereferenced without a
    // check.
    static PuzzleConfig& Puzzle(int id) { return *PuzzlesConfig::instance->find(id); }
    // The grid is chosen before startPuzzle, which takes only the puzzle and so has to find the
    // grid size in it. In these tests dotsId 0 gives 36 cells, 1 gives 64 and 2 is the grid of
    // ten.
    void Start(int id, int dotsId) {
        Puzzle(id).setDotsId(dotsId);
        GameController::instance->startPuzzle(Puzzle(id));
        Step();
    }
    // Returns a snapshot in the order of the tray's children. A placed tile leaves the tray, so
    // call this again after each placement; index 0 is then the next tile still waiting.
    static std::vector<Tile*> TrayTiles() {
        std::vector<Tile*> tiles;
        for (SceneObject* child : TilesPanel::instance->Content().Children()) {
            tiles.push_back(child->GetComponent<Tile>());
        }
        return tiles;
    }
    // The ids come in the order of activeCells, so a comparison with a literal list checks order
    // as well as content.
    static std::vector<int> Filled() {
        std::vector<int> ids;
        for (const Ref<Cell>& cell : *Field::activeCells) {
            if (cell->filled) {
                ids.push_back(cell->id);
            }
        }
        return ids;
    }
    // Puts the tile on the cell it belongs to, named by cell0Id, without any drag. The wait lets
    // the tile finish its way in; until then it still counts as moving and other taps are ignored.
    void Place(Tile& tile) {
        tile.applyTile(*Field::activeCell(tile.cell0Id));
        Wait(0.5);
    }
    void Finish(int id, int dotsId) {
        Start(id, dotsId);
        // The loop runs over one snapshot, so tiles leaving the tray do not disturb it. All are
        // applied without a wait between them, and the single wait afterwards covers the
        // completion too.
        for (Tile* tile : TrayTiles()) {
            tile->applyTile(*Field::activeCell(tile->cell0Id));
        }
        Wait(1);
    }
    // Calls the press handler directly through its interface, so no screen position or hit test is
    // involved.
    static void Tap(Tile& tile) {
        Engine::PointerEvent event;
        static_cast<Engine::IPressHandler&>(tile).OnPointerDown(event);
    }
};

TEST_F(PuzzleTest, TheNextPuzzleAndItsGridFollowThePlayerLevel) {
    // From level 2 on, the rows fit 10101 + 100 * ((level - 2) % 12) + (level - 2) / 12. Level 14
    // gives 12 % 12 = 0 and 12 / 12 = 1, so 10102; level 400 gives 398 % 12 = 2 and 398 / 12 = 33,
    // so 10334. Level 1 stands apart with 10001.
    for (const auto& [level, id, dotsId] : {std::tuple(1, 10001, 0),
                                            {2, 10101, 0},
                                            {3, 10201, 0},
                                            {9, 10801, 2},
                                            {13, 11201, 2},
                                            {14, 10102, 1},
                                            {58, 10905, 2},
                                            {59, 11005, 2},
                                            {400, 10334, 2}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(GameController::nextPuzzleId(level), id);
        EXPECT_EQ(GameController::nextDotsId(level), dotsId);
    }

    StartGame();
    // Grid 3 differs from the grid 0 that level 3 asks for, so the later check of dotsId proves
    // that startNextPuzzle set it.
    Start(10201, 3);
    LevelController::level.set(14);
    GameController::instance->startNextPuzzle();
    EXPECT_EQ(Logged("The catalogue has no puzzle 10102 for level 14"), 1);
    EXPECT_EQ((*PuzzleConfig::instance).Get(), &Puzzle(10201)) << "it stays on the current puzzle";
    // Only the first start is counted: a next puzzle that cannot be found must neither raise the
    // count nor store a grid size for the absent id.
    EXPECT_EQ(Stored().GetInt("GAME_COUNT"), 1);
    EXPECT_EQ(Stored().GetString("PUZZLE_DOTS_10102_ID", "none"), "none");

    LevelController::level.set(3);
    GameController::instance->startNextPuzzle();
    EXPECT_EQ(Puzzle(10201).dotsId(), 0);
    EXPECT_EQ(Field::activeCells->size(), 36);
    EXPECT_EQ(Stored().GetInt("GAME_COUNT"), 2);
}

TEST_F(PuzzleTest, AnotherGridSizeStartsFromAnEmptyField) {
    StartGame();
    Start(10101, 2);
    Place(*TrayTiles()[0]);
    // Index 0 is a different tile from the one just placed, because the tray was read again.
    Place(*TrayTiles()[0]);
    ASSERT_EQ(TilesPanel::usedTiles->size(), 2);
    LevelController::level.set(2); // Whose puzzle is 10101 on the grid of 6.
    GameController::instance->startNextPuzzle();
    Step();
    EXPECT_EQ(Field::activeCells->size(), 36);
    EXPECT_TRUE(Filled().empty());
    EXPECT_EQ(PuzzlesConfig::percentage(10101), 0) << "the catalogue shows it as not begun";
    // An entry is the id followed by three digits of percentage, so 10101000 means puzzle 10101 at
    // 0. The commas on both sides keep the search from matching part of another entry.
    EXPECT_NE(Stored().GetString("PUZZLES_PROGRESS").find(",10101000,"), std::string::npos)
        << Stored().GetString("PUZZLES_PROGRESS");
    EXPECT_EQ(TrayTiles().size(), Puzzle(10101).tiles[0].tileDataList.size()) << "every tile of that size";
    Place(*TrayTiles()[0]);
    EXPECT_LE(PuzzlesConfig::percentage(10101), 100);
    // The list holds the new tile alone. Tile ids belong to one grid size, so the two placed on
    // the grid of ten must not survive the change to the grid of six.
    EXPECT_EQ(Stored().GetString("FIELD_USED_TILES_10101"),
              ToText(Puzzle(10101).tiles[0].tileDataList[0].id));
}

TEST_F(PuzzleTest, DamagedStoredListsGiveAPlayablePuzzleAndKeepTheOthersProgress) {
    // The damaged values are written before StartGame, so that the game meets them while loading.
    Stored().SetInt("PUZZLE_DOTS_10101_ID", 99);
    Stored().SetInt("PUZZLE_DOTS_0_ID", 0);
    Stored().SetString("FIELD_FILLED_CELLS_10101", "3,x,,-1,100,3,7");
    Stored().SetString("FIELD_USED_TILES_10101", "1,abc,1,777");
    Stored().SetString("PUZZLES_PROGRESS", "10201050,junk,99999042");
    StartGame();
    EXPECT_EQ(PuzzlesConfig::percentage(10201), 50);
    GameController::instance->startPuzzle(Puzzle(10101));
    Step();
    const int tiles = static_cast<int>(Puzzle(10101).tiles[2].tileDataList.size());
    EXPECT_EQ(Puzzle(10101).dotsId(), 2) << "the default grid size, for one that is not there";
    EXPECT_EQ(Puzzle(0).dotsId(), 2) << "the tutorial's puzzle has tiles on the grid of ten alone";
    // From "3,x,,-1,100,3,7" the word, the blank and the repeated 3 are dropped, and so are -1 and
    // 100, since a grid of ten has cells 0 to 99.
    EXPECT_EQ(Filled(), (std::vector<int>{3, 7}));
    // The repeated 1, the word and the unknown tile 777 are dropped, which leaves one used tile
    // and a tray one short of the full set.
    EXPECT_EQ(*TilesPanel::usedTiles, std::vector<int>{1});
    EXPECT_EQ(static_cast<int>(TrayTiles().size()), tiles - 1);

    Place(*TrayTiles()[0]);
    // Two tiles are now in, the stored one and this one, so the share is 2 * 100 / tiles in whole
    // numbers; with 30 tiles it would be 6.
    EXPECT_EQ(PuzzlesConfig::percentage(10101), 200 / tiles);
    const std::string progress = Stored().GetString("PUZZLES_PROGRESS");
    EXPECT_NE(progress.find("10201050"), std::string::npos) << progress;
    EXPECT_NE(progress.find("99999042"), std::string::npos) << "an id that the catalogue lacks stays";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(PuzzleTest, TheWalletShowsTheLevelThatACompletedPuzzleRaises) {
    StartGame();
    // Looks the text up anew on each call, so both checks read what the badge shows at that
    // moment.
    const auto badge = [this] { return Find<Engine::Text>("Wallet/Safe/Experience/Badge/Level").GetText(); };
    ASSERT_EQ(badge(), "1");
    Start(10101, 0);
    for (Tile* tile : TrayTiles()) {
        tile->applyTile(*Field::activeCell(tile->cell0Id));
    }
    Wait(1);
    ASSERT_EQ(LevelController::level.get(), 2);
    EXPECT_EQ(badge(), "2");
}

TEST_F(PuzzleTest, NextPuzzleOpensThePictureAfterTheOneFinishedThatIsNotDone) {
    StartGame();
    const PuzzleMode& mode = **PuzzleMode::instance;
    // The sets' order: the desert's 10101 to 10401, the ice's 10501 to 10801, the lava's 10901 to 11201.
    for (const auto& [after, done, next] : {std::tuple(10101, std::vector<int>{}, 10201),
                                            {10101, {10201, 10301}, 10401},
                                            {10401, {}, 10501},
                                            {11201, {}, 10101},
                                            {0, {}, 10101},
                                            {10801, {10901, 11001, 11101, 11201, 10101}, 10201}}) {
        SCOPED_TRACE(after);
        // Drops the marks left by the row before. Otherwise 10101, set to 100 by the first row,
        // could not be the answer after 11201.
        PuzzlesConfig::instance->awakeCustom();
        for (const int id : done) {
            PuzzlesConfig::progress->Set(id, 100);
        }
        PuzzlesConfig::progress->Set(after, 100);
        const PuzzleConfig* found = mode.nextUnfinished(&Puzzle(after));
        EXPECT_EQ(found ? found->id : -1, next);
    }
    for (const Ref<PuzzleConfig>& puzzle : PuzzlesConfig::instance->puzzles) {
        // Only the starting picture itself is left undone, which shows that the search never
        // offers the picture it starts from.
        PuzzlesConfig::progress->Set(puzzle->id, puzzle->id == 10101 ? 0 : 100);
    }
    EXPECT_EQ(mode.nextUnfinished(&Puzzle(10101)), nullptr) << "no other picture is left";

    // Finished at level 1 on the smallest cut, which takes the player to level 2, whose own puzzle is
    // the one just finished: the next is the desert's second, in its start window on the same cut.
    PuzzlesConfig::instance->awakeCustom();
    Finish(10101, 0);
    ASSERT_EQ(LevelController::level.get(), 2);
    ASSERT_TRUE(Find("GameUI/Puzzle/Completed/NextButton").IsActiveSelf());
    EXPECT_FALSE(Find("GameUI/Puzzle/Completed/AllDone").IsActiveSelf());
    Click("GameUI/Puzzle/Completed/NextButton");
    Wait(0.5);
    EXPECT_EQ((*PuzzleConfig::instance).Get(), &Puzzle(10201));
    EXPECT_TRUE(UIController::popup("PuzzleStartPopup").isActive());
    EXPECT_EQ(Puzzle(10201).dotsId(), 0);
    Click("PuzzleStartPopup/Window/Body/StartButton");
    Wait(0.5);
    EXPECT_EQ(Field::activeCells->size(), 36);

    // One begun goes on where it was left, on its own cut.
    Puzzle(10401).setDotsId(1);
    Puzzle(10401).setUsedTiles(ToText(Puzzle(10401).tiles[1].tileDataList[0].id));
    // With 10301 done as well, the search from 10201 lands on 10401. Its progress above 0, its
    // stored tile and its grid describe a puzzle already begun, which opens without the start
    // window.
    PuzzlesConfig::progress->Set(10401, 6);
    PuzzlesConfig::progress->Set(10301, 100);
    Finish(10201, 0);
    Click("GameUI/Puzzle/Completed/NextButton");
    Wait(0.5);
    EXPECT_EQ((*PuzzleConfig::instance).Get(), &Puzzle(10401));
    EXPECT_FALSE(UIController::popup("PuzzleStartPopup").isActive());
    EXPECT_EQ(Field::activeCells->size(), 64);
    EXPECT_EQ(TrayTiles().size(), Puzzle(10401).tiles[1].tileDataList.size() - 1);

    // The last picture: no next one is offered, and the panel says why.
    for (const Ref<PuzzleConfig>& puzzle : PuzzlesConfig::instance->puzzles) {
        if (puzzle->id != 10401) {
            PuzzlesConfig::progress->Set(puzzle->id, 100);
        }
    }
    // One tile of 10401 is already in, so placing those left in the tray completes it.
    Finish(10401, 1);
    EXPECT_FALSE(Find("GameUI/Puzzle/Completed/NextButton").IsActiveSelf());
    EXPECT_TRUE(Find("GameUI/Puzzle/Completed/AllDone").IsActiveSelf());
    // Called directly because the button is hidden by now; with no picture left the call leads to
    // the catalogue.
    PuzzleMode::instance->nextClick();
    Wait(0.5);
    EXPECT_TRUE(UIController::screen("PuzzlesUI").isActive()) << "the catalogue";
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(PuzzleTest, AHintKeptAfterThePuzzleIsLeftShowsOnItsTilesAgain) {
    StartGame();
    Start(10301, 0);
    HintController::showHint();
    Click("GameUI/Puzzle/BackButton");
    Wait(0.5);
    Start(10301, 0);
    Wait(0.3);
    // The first child of a tile holds its outlines, and this reads the colour of the first one.
    const auto outline = [](const Tile& tile) {
        return tile.Object().Child(0).Child(0).GetComponent<Engine::Image>()->GetColor();
    };
    std::vector<Tile*> tiles = TrayTiles();
    ASSERT_GE(tiles.size(), 2U);
    for (const Tile* tile : tiles) {
        EXPECT_EQ(outline(*tile), Engine::Color(1, 1, 0, 1)) << "tile " << tile->tileData.id;
    }
    // A pulsing tile changes its scale over time, so this is sampled after the 0.3 second wait,
    // when it is away from its resting value of 1.
    EXPECT_NE(tiles[1]->scale(), 1) << "they pulse";
    // The tray's line says what the pulse means, and goes back to how a piece is placed once it is spent.
    const auto saysWaiting = [this] {
        // Exactly one of the two lines may be visible at a time, so the helper checks that on
        // every call before it answers.
        EXPECT_NE(Find("GameUI/Puzzle/TrayHint/Usual").IsActiveSelf(),
                  Find("GameUI/Puzzle/TrayHint/Waiting").IsActiveSelf());
        return Find("GameUI/Puzzle/TrayHint/Waiting").IsActiveSelf();
    };
    EXPECT_TRUE(saysWaiting());
    // The id is read before the tap, so the later check does not need the tile once it has left
    // the tray.
    const int tapped = tiles[1]->tileData.id;
    Tap(*tiles[1]);
    Wait(0.5);
    EXPECT_EQ(*TilesPanel::usedTiles, std::vector<int>{tapped});
    EXPECT_EQ(outline(*TrayTiles()[0]), Engine::Color::White) << "the hint is spent";
    EXPECT_FALSE(saysWaiting());
}

TEST_F(PuzzleTest, ATileOnItsWayInTakesNoMoreTapsAndHoldsBackTheHint) {
    StartGame();
    Start(10301, 0);
    HintController::showHint();
    Tile& first = *TrayTiles()[0];
    Tile& second = *TrayTiles()[1];
    const int placed = first.tileData.id;
    // All four calls come before any game time passes. The first tap sends the tile on its way;
    // the second tap, the tap on another tile and the direct applyTile must all be ignored, or the
    // used list would hold a repeat or a second tile.
    Tap(first);
    Tap(first);
    Tap(second);
    first.applyTile(*Field::activeCell(first.cell0Id));
    Wait(0.5);
    EXPECT_EQ(*TilesPanel::usedTiles, std::vector<int>{placed}) << "in once, and alone";
    EXPECT_FALSE(*HintController::hintShowed);
    EXPECT_EQ(second.scale(), 1) << "the others stopped pulsing";
    Tap(second);
    Wait(0.5);
    EXPECT_EQ(TilesPanel::usedTiles->size(), 1) << "without a hint a tap places nothing";
}

TEST_F(PuzzleTest, ASwipeThatTakesNoTileLeavesNoneWaiting) {
    StartGame();
    Start(10401, 0);
    Tile& tile = *TrayTiles()[0];
    Engine::PointerEvent event;
    // The point lies half a cell right and down from the tile's origin, as cells are 58 apart.
    event.position = Engine::RectTransform::Of(tile.Object()).LocalToScreen({29, -29});
    static_cast<Engine::IDragHandler&>(tile).OnBeginDrag(event);
    EXPECT_EQ(*Tile::beginDragTile, &tile);
    EXPECT_EQ(event.dragTarget.Get(), &Find("GameUI/Puzzle/Tray"))
        << "a drag begun on a tile scrolls the tray";
    // The drag was handed over to the tray, so its end reaches the tray's handlers and not the
    // tile's. They have to clear beginDragTile, or the tile would stay marked as waiting.
    for (auto* handler : Find("GameUI/Puzzle/Tray").GetComponents<Engine::IDragHandler>()) {
        handler->OnEndDrag(event);
    }
    EXPECT_EQ((*Tile::beginDragTile).Get(), nullptr);
}

TEST_F(PuzzleTest, ATileLaysOutItsCellsFromItsAnchor) {
    StartGame();
    Start(0, 2);
    const std::vector<Tile*> tiles = TrayTiles();
    ASSERT_EQ(tiles.size(), 3);
    // Cells 34, 43 and 44 of a grid of ten: the second lies left of the anchor, so the cells move one
    // column right, where the tile's rectangle holds them all.
    const Tile& tile = *tiles[0];
    std::vector<Vector3> places;
    for (TileCell* cell : tile.Object().Child(1).GetComponentsInChildren<TileCell>()) {
        places.push_back(cell->Object().LocalPosition());
    }
    // Places count from the anchor, 58 to a cell and downwards negative. Cell 43 is one row below
    // 34 and one column left, hence -58, -58; cell 44 is straight below, hence 0, -58.
    EXPECT_EQ(places, (std::vector<Vector3>{{0, 0, 0}, {-58, -58, 0}, {0, -58, 0}}));
    EXPECT_EQ(Engine::RectTransform::Of(tile.Object()).Width(), 116);
    for (const int part : {0, 1}) {
        // 29 is the middle of the first column, and 58 more is the one column by which the parts
        // move right, so the cell at -58 ends up centred at 29, inside the rectangle.
        EXPECT_EQ(tile.Object().Child(part).LocalPosition().x, 29 + 58) << "the outlines and the cells";
    }
    EXPECT_EQ(tile.Object().Child(2).LocalPosition().y, -58 * 2 - 32) << "under its two rows";
    EXPECT_EQ(tile.Object().Child(0).ChildCount(), 3) << "an outline for each cell";
    // Cells 35, 36 and 45: two wide.
    EXPECT_EQ(Engine::RectTransform::Of(tiles[1]->Object()).Width(), 116);
}

TEST_F(PuzzleTest, TheTrayHoldsEveryTileWholeAndApartUpToItsEndAndInItsMiddle) {
    StartGame();
    Start(10101, 5); // Its tiles reach up to three columns left of their anchors, and one to four rows.
    Wait(0.5);
    const auto bounds = [](const SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenBounds();
    };
    const std::vector<Tile*> tiles = TrayTiles();
    ASSERT_GT(tiles.size(), 50U);
    const Engine::Rect tray = bounds(Find("GameUI/Puzzle/Tray"));
    // Starts at the strip's left edge, so the first tile too must stand clear of it; after that
    // each tile is compared with the right edge of the one before.
    float previousRight = bounds(TilesPanel::instance->Content()).x;
    for (const Tile* tile : tiles) {
        const Engine::Rect whole = bounds(tile->Object());
        EXPECT_GT(whole.x, previousRight) << "tile " << tile->tileData.id << " lies over the one before it";
        previousRight = whole.Max().x;
        // Both start at the opposite edge of the tray, so the first cell replaces them and they
        // end as the lowest and highest points of the tile's cells.
        float low = tray.Max().y;
        float high = tray.y;
        for (const TileCell* cell : tile->Object().GetComponentsInChildren<TileCell>()) {
            const Engine::Rect own = bounds(cell->Object());
            EXPECT_TRUE(own.x >= whole.x - 0.5F && own.Max().x <= whole.Max().x + 0.5F)
                << "a cell of tile " << tile->tileData.id << " lies outside it";
            low = std::min(low, own.y);
            high = std::max(high, own.Max().y);
        }
        // The space below the cells must equal the space above them, within one unit, however many
        // rows the tile has.
        EXPECT_NEAR(low - tray.y, tray.Max().y - high, 1.0F)
            << "tile " << tile->tileData.id << " off the middle";
    }
    EXPECT_LT(previousRight, bounds(TilesPanel::instance->Content()).Max().x)
        << "the strip ends inside the last";
}

TEST_F(PuzzleTest, ASetWithMorePuzzlesThanPreviewsOrNoneShowsWhatFits) {
    Write("data/puzzle/Crowded.yaml",
          "{class: PuzzleSetConfig, id: 8, title: Crowded, puzzles: [puzzles/Puzzle10101, "
          "puzzles/Puzzle10201, puzzles/Puzzle10301, puzzles/Puzzle10401, puzzles/Puzzle10501]}");
    Write("data/puzzle/Empty.yaml", "{class: PuzzleSetConfig, id: 9, title: Empty, texture: puzzles/0.png}");
    StartGame();
    // The popup shows the set held in this instance, so it is assigned before the popup opens.
    PuzzleSetConfig::instance = &Engine::Content::Current().Load<PuzzleSetConfig>("puzzle/Crowded");
    UIController::showPopup("PuzzleSetPopup");
    Wait(0.5);
    EXPECT_EQ(Logged("The set window has 4 previews for the 5 puzzles of set 8"), 1);
    // Preview (3) is the fourth and last, and holds the fourth puzzle; the fifth, 10501, is left
    // out with a log line.
    EXPECT_EQ(
        Find<PuzzlePreview>("PuzzleSetPopup/Window/Body/Pictures/Previews/Preview (3)").puzzleConfig.Get(),
        &Puzzle(10401));

    PuzzleSet& card = Find<PuzzleSet>("PuzzlesUI/Safe/Sets/Desert");
    card.puzzleSetConfig = &Engine::Content::Current().Load<PuzzleSetConfig>("puzzle/Empty");
    // Run again by hand because the card's set was swapped after the game had started.
    card.init();
    EXPECT_EQ(Logged("The puzzle set 9 holds no puzzles"), 1);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(PuzzleTest, ABackgroundTakesItsLookAndShowsAPatternOnlyWhenItHasOne) {
    StartScene(R"(children: {Ui: {rect: fill, canvas: {}, components: {Bg: {patternImage: "@./Pattern",
        bgGradient: "@./Gradient", bgImage: "@./Picture", fieldBgImage: "@./Field", fieldBgOutline: "@./Outline"}},
        children: {Pattern: {rect: {}, image: {}}, Gradient: {rect: {}, image: {}}, Picture: {rect: {}, image: {}},
                   Field: {rect: {}, image: {}}, Outline: {rect: {}, image: {}}}}})");
    BgConfig look;
    // The pattern colour is set from the start while the sprite is not, so the first check shows
    // that a colour alone does not turn the pattern on.
    look.patternColor = Engine::Color(0, 0, 1, 1);
    look.FieldColor = Engine::Color(0, 1, 0, 1);
    look.FieldOutlineColor = Engine::Color(1, 0, 0, 1);
    const Bg& background = Find<Bg>("Ui");
    background.updateView(look);
    EXPECT_FALSE(Find<Engine::Image>("Ui/Pattern").IsEnabled());
    EXPECT_EQ(Find<Engine::Image>("Ui/Field").GetColor(), look.FieldColor);
    EXPECT_EQ(Find<Engine::Image>("Ui/Outline").GetColor(), look.FieldOutlineColor);

    // The sprite is built from the address of this texture, so the texture stays in scope for the
    // checks that follow.
    Engine::Texture dots(4, 4);
    look.patternSprite = Engine::Sprite(&dots);
    background.updateView(look);
    EXPECT_TRUE(Find<Engine::Image>("Ui/Pattern").IsEnabled());
    EXPECT_EQ(Find<Engine::Image>("Ui/Pattern").GetColor(), look.patternColor);
}

} // namespace
