#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "game/app/SaveController.h"

namespace Game {

class PuzzleConfig;

/// The catalogue: every puzzle, the grid sides to choose from, and how far the player got with each puzzle.
class PuzzlesConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<PuzzlesConfig>& type);

    /// Reads the stored percentages. Until it has run, a save would forget those of the other puzzles.
    void awakeCustom() const;

    /// 0 for a puzzle without an entry. It adds none, so that the stored text stays as it was.
    [[nodiscard]] static int percentage(int puzzleId);
    [[nodiscard]] static std::string progressStr();
    static void setProgressStr(std::string value);
    /// Writes the percentages, in their order, as id * 1000 + percentage.
    static void saveProgressStr();
    [[nodiscard]] PuzzleConfig* find(int puzzleId) const;
    [[nodiscard]] bool hasDots(int index) const { return index >= 0 && index < std::ssize(dotsList); }

    /// The grid side and the number of cells of the current puzzle; 0 without one.
    [[nodiscard]] static int dots();
    [[nodiscard]] static int dotsAll() { return dots() * dots(); }

    static inline AppStatic<Ref<PuzzlesConfig>> instance;
    /// By puzzle id, in the order in which they were read. Ids that the catalogue lacks stay.
    static inline AppStatic<Engine::OrderedMap<int, int>> progress;
    /// The grid size of a puzzle for which the player has chosen none.
    static inline StoredInt lastDotsId{"LAST_DOTS_ID", 2};

    std::vector<int> dotsList;
    std::vector<Ref<PuzzleConfig>> puzzles;

private:
    static inline AppStatic<std::optional<std::string>> progressCache;
};

/// A group of puzzles in the catalogue.
class PuzzleSetConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<PuzzleSetConfig>& type);

    static inline AppStatic<Ref<PuzzleSetConfig>> instance; ///< The set whose window is open.

    int id = 0;
    std::string title;
    std::string categoryTitle;
    Engine::Sprite texture;
    std::vector<Ref<PuzzleConfig>> puzzles;
};

/// All sets, in the catalogue's order.
class PuzzleSetsConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<PuzzleSetsConfig>& type) {
        type.Field("sets", &PuzzleSetsConfig::sets);
    }

    std::vector<Ref<PuzzleSetConfig>> sets;
};

} // namespace Game
