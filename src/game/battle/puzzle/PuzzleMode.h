#pragma once

#include "game/Forward.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Game {

class Field;
class FieldController;
class PuzzleSet;
class PuzzlesConfig;
class TilesPanel;

/// Fits the picture puzzle into the game: it publishes the puzzle's parts and reads the catalogue's progress
/// at start-up, opens the catalogue, and turns the battle screen into the puzzle's screen and back.
///
/// The puzzle shares the screen "GameUI" with the battle, so it must leave that screen as it found it.
class PuzzleMode final : public Engine::Component {
public:
    static void Describe(Engine::Class<PuzzleMode>& type);

    /// Shows the catalogue, with every set's progress up to date.
    void openCatalogue() const;
    /// Brings the puzzle's part of the battle screen forward, ready for touches.
    void enter() const;
    /// Gives the battle screen back, and returns to the catalogue.
    void leave() const;
    void showCompleted() const;
    /// Gives the battle screen its own controls back, however the puzzle was left.
    void restoreBattleScreen() const;

    static inline Instance<PuzzleMode> instance;
    /// The next puzzle of the player's level, unless there is none left to play; then the catalogue.
    void nextClick() const;

private:
    void OnWake() override;
    void showPuzzle(bool shown) const;
    /// Whether the player's level has a puzzle that is not finished yet.
    [[nodiscard]] static bool hasNextPuzzle();

    Ref<PuzzlesConfig> catalogue;
    Ref<FieldController> fieldController;
    Ref<Field> field;
    Ref<TilesPanel> tilesPanel;
    std::vector<Ref<PuzzleSet>> sets;
    Ref<Engine::Canvas> screenCanvas;          ///< Of "GameUI".
    std::vector<Ref<SceneObject>> battleParts; ///< What the battle shows on that screen.
    std::vector<Ref<SceneObject>> puzzleParts; ///< What the puzzle shows there instead.
    Ref<SceneObject> completedPanel;
    Ref<SceneObject> nextButton; ///< On the completed panel, shown only where there is a next puzzle to play.
    Ref<SceneObject> hintButton; ///< Shown while tiles are left.
};

} // namespace Game
