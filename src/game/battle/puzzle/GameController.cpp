/*
 * Runs a picture puzzle from start to completion and maps the player's level to a puzzle and a
 * grid size. startNextPuzzle and startTutorialPuzzle choose the puzzle, and both go through
 * startPuzzle, which makes it the current one, builds the field and shows the screen.
 * completePuzzle works on that same current puzzle and raises the level, so the next choice moves
 * on by itself.
 */
#include "game/battle/puzzle/GameController.h"

#include "engine/render/Camera.h"
#include "game/app/ads/AdController.h"
#include "game/app/windows/UIController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/FieldController.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"

namespace Game {

namespace {
/// The grid size of each player level, from level 1; the levels beyond take the last.
constexpr int DotsIdByLevel[] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 3, 3, 3, 2, 2,
                                 2, 2, 2, 4, 0, 1, 2, 2, 2, 3, 3, 3, 5, 1, 1, 1, 2, 2, 2, 2,
                                 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 5, 0, 0, 1, 1, 1, 2, 2, 2};
constexpr int LaterDotsId = 2;
constexpr int PuzzlesPerRound = 12; ///< The first puzzle of each set, then the second, and so on.
constexpr int StartInterstitialFromGame = 3;
constexpr int StartGap = 30;
constexpr int CompleteGap = 60;
} // namespace

void GameController::Describe(Engine::Class<GameController>& type) {
    type.Field("mainCamera", &GameController::mainCamera);
    type.Field("onStarted", &GameController::onStarted);
    type.Field("onCompleted", &GameController::onCompleted);
    type.Action("startNextPuzzle", &GameController::startNextPuzzle);
    type.Action("startTutorialPuzzle", &GameController::startTutorialPuzzle);
}

// The cell count comes from PuzzlesConfig and not from the argument, so the puzzle and its grid
// size must be current before this is called.
EventParameters GameController::parameters(const PuzzleConfig& puzzle) {
    return {{"PuzzleId", ToText(puzzle.id)},
            {"SetId", ToText(puzzle.setId)},
            {"Dots", ToText(PuzzlesConfig::dotsAll())}};
}

EventParameters GameController::levelParameters(const PuzzleConfig& puzzle) {
    return {{"collection_id", ToText(puzzle.setId)}, {"dots", ToText(PuzzlesConfig::dotsAll())}};
}

void GameController::startPuzzle(PuzzleConfig& puzzleConfig) {
    gameCount.set(raised(gameCount.get()));
    // Must come before initField: the field and its cells read the current puzzle from here.
    PuzzleConfig::instance = &puzzleConfig;
    FieldController::instance->initField();
    UIController::hidePopup("PuzzleSetPopup");
    UIController::showScreen("GameUI");
    onStarted.Invoke();
    // The count was raised above, so the third puzzle started is the first that can bring an
    // advertisement.
    if (gameCount.get() >= StartInterstitialFromGame) {
        AdController::instance->ShowInterstitial("StartPuzzle", StartGap);
    }
    AnalyticsController::sendEvent("StartPuzzle", parameters(puzzleConfig));
    AnalyticsController::sendEvent2("game_start_level", levelParameters(puzzleConfig), true, false);
}

void GameController::completePuzzle() {
    PuzzleConfig& puzzle = **PuzzleConfig::instance;
    puzzle.deleteStored();
    AdController::instance->ShowInterstitial("CompletePuzzle", CompleteGap);
    AnalyticsController::sendEvent("CompletePuzzle", parameters(puzzle));
    AnalyticsController::sendEvent2("game_complete_level", levelParameters(puzzle), true, false);
    LevelController::level.set(raised(LevelController::level.get()));
    // The experience bar shows the level, but follows only its own balance by itself.
    if (Currency* experience = (*Currency::exp).Get()) {
        experience->updateView(Currency::CountSeconds);
    }
    // Comes last, so that listeners already find the level raised.
    onCompleted.Invoke();
}

int GameController::nextDotsId(int level) {
    // Level 4 reads entry 3, which is 1. The table's 59 entries serve levels 1 to 59; level 60,
    // and any below 1, get LaterDotsId.
    return level >= 1 && level < std::ssize(DotsIdByLevel) + 1 ? DotsIdByLevel[level - 1] : LaterDotsId;
}

// The hundreds step through the sets and the units through the puzzles of a set. Level 13 gives 11
// / 12 = 0 and remainder 11, so 11201; level 15 gives 13 / 12 = 1 and remainder 1, so 10202.
int GameController::nextPuzzleId(int level) {
    // Truncating division and a remainder with the dividend's sign, so that level 1 asks for 10001.
    return (level - 2) / PuzzlesPerRound + ((level - 2) % PuzzlesPerRound) * 100 + 10101;
}

PuzzleConfig* GameController::nextPuzzle() {
    const PuzzlesConfig* catalogue = (*PuzzlesConfig::instance).Get();
    return catalogue ? catalogue->find(nextPuzzleId(LevelController::level.get())) : nullptr;
}

void GameController::startNextPuzzle() {
    const int level = LevelController::level.get();
    PuzzleConfig* puzzle = nextPuzzle();
    if (!puzzle) {
        Log::Error(Format("The catalogue has no puzzle {0} for level {1}", nextPuzzleId(level), level));
        return;
    }
    // The grid size is chosen before the start, because startPuzzle lays the field out by it at
    // once.
    puzzle->chooseDots(nextDotsId(level));
    startPuzzle(*puzzle);
}

void GameController::startTutorialPuzzle() {
    const PuzzlesConfig* catalogue = (*PuzzlesConfig::instance).Get();
    if (!catalogue || catalogue->puzzles.empty()) {
        Log::Error("The catalogue has no puzzles, so the tutorial has none");
        return;
    }
    // No grid size is chosen here: the first puzzle of the catalogue starts with the one it
    // already has.
    startPuzzle(*catalogue->puzzles.front());
}

} // namespace Game
