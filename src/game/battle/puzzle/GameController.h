#pragma once

#include "engine/content/CallbackList.h"
#include "game/app/reports/AnalyticsController.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

class PuzzleConfig;

/// Starts picture puzzles, completes them, and picks the one for the player's level.
class GameController final : public Engine::Component {
public:
    static void Describe(Engine::Class<GameController>& type);

    void startPuzzle(PuzzleConfig& puzzleConfig);
    /// The tray calls it when its last tile is in place. It raises the player's level.
    void completePuzzle();
    /// Starts the puzzle of the player's level, on the grid size of that level. Without one it logs an error
    /// and starts nothing.
    void startNextPuzzle();
    void startTutorialPuzzle();

    /// The puzzle that startNextPuzzle would start, or null.
    [[nodiscard]] static PuzzleConfig* nextPuzzle();
    /// The id of the puzzle for a player level: level 2 gives 10101, 3 gives 10201, 14 gives 10102.
    [[nodiscard]] static int nextPuzzleId(int level);
    /// An index into the catalogue's grid sides.
    [[nodiscard]] static int nextDotsId(int level);

    static inline Instance<GameController> instance;
    static inline StoredInt gameCount{"GAME_COUNT", 0}; ///< Puzzles started.

    /// The camera that sees the puzzle's screen; none for one drawn over everything.
    Ref<Engine::Camera> mainCamera;

    /// The puzzle's id and set, and the number of cells.
    [[nodiscard]] static EventParameters parameters(const PuzzleConfig& puzzle);

private:
    [[nodiscard]] static EventParameters levelParameters(const PuzzleConfig& puzzle);

    Engine::CallbackList<> onStarted;   ///< After the puzzle's screen shows.
    Engine::CallbackList<> onCompleted; ///< After the last tile.
};

} // namespace Game
