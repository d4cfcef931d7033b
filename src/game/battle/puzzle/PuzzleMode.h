#pragma once

#include "game/Forward.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Game {

class Field;
class FieldController;
class PuzzleConfig;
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
    /// After the last tile. With no picture left to finish it offers none, and says so.
    void showCompleted();
    /// Gives the battle screen its own controls back, however the puzzle was left.
    void restoreBattleScreen() const;

    static inline Instance<PuzzleMode> instance;
    /// Opens the first picture not yet finished after the one just completed, as its preview in the
    /// catalogue would: one begun goes on where it was left, a new one shows its start window with the cut
    /// just played. With none left, the catalogue.
    void nextClick() const;
    /// The first picture after `after` that is not finished: the rest of its set, then the sets after it,
    /// then round again to those before. Null when all are finished. A puzzle in no set starts the search
    /// at the first set.
    [[nodiscard]] PuzzleConfig* nextUnfinished(const PuzzleConfig* after) const;

private:
    void OnWake() override;
    void showPuzzle(bool shown) const;

    Ref<PuzzlesConfig> catalogue;
    Ref<FieldController> fieldController;
    Ref<Field> field;
    Ref<TilesPanel> tilesPanel;
    std::vector<Ref<PuzzleSet>> sets;
    Ref<Engine::Canvas> screenCanvas;          ///< Of "GameUI".
    std::vector<Ref<SceneObject>> battleParts; ///< What the battle shows on that screen.
    std::vector<Ref<SceneObject>> puzzleParts; ///< What the puzzle shows there instead.
    Ref<SceneObject> completedPanel;
    Ref<SceneObject> nextButton;  ///< On the completed panel; hidden when every picture is finished.
    Ref<SceneObject> allDoneLine; ///< Shown in its place then.
    Ref<SceneObject> hintButton;  ///< Shown while tiles are left.
    Ref<PuzzleConfig> completed;  ///< The picture that the completed panel shows.
};

} // namespace Game
