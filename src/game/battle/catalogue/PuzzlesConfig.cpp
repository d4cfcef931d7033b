/*
 * Keeps the player's percentage for each puzzle in one shared map and turns it to and from a
 * single stored text. At start `awakeCustom` fills the map from that text; `saveProgressStr` later
 * writes the whole map back, so loading has to come first. Both go through a cached copy of the
 * text, which spares reading the preferences again. The current puzzle's grid side is looked up in
 * the catalogue by the index that the puzzle holds.
 */
#include "game/battle/catalogue/PuzzlesConfig.h"

#include "engine/platform/Preferences.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/puzzle/StoredList.h"

namespace Game {

namespace {
// Puzzle 12 at 45 percent is stored as 12045; division gives back 12 and the remainder 45. A
// percentage must therefore stay below 1000, or it would spill into the id.
constexpr int PercentsPerId = 1000; ///< A stored entry is id * 1000 + percentage.
} // namespace

void PuzzlesConfig::Describe(Engine::Class<PuzzlesConfig>& type) {
    type.Field("dotsList", &PuzzlesConfig::dotsList);
    type.Field("puzzles", &PuzzlesConfig::puzzles);
    // `dots` returns 0 when there is no current puzzle or no such size, so a listed side of 0
    // could not be told from that.
    type.Check([](const PuzzlesConfig& catalogue) -> std::string {
        return std::ranges::any_of(catalogue.dotsList, [](int side) { return side <= 0; })
                   ? "every grid side in `dotsList` must be above 0"
                   : "";
    });
}

// Each puzzle of the catalogue starts at 0 and the stored entries then overwrite that, so a puzzle
// that the text lacks still has an entry. Clearing first keeps a second run from mixing in old
// values.
void PuzzlesConfig::awakeCustom() const {
    progress->Clear();
    for (const Ref<PuzzleConfig>& puzzle : puzzles) {
        progress->Set(puzzle->id, 0);
    }
    for (const int entry : StoredList::read(progressStr(), "puzzle percentages")) {
        progress->Set(entry / PercentsPerId, entry % PercentsPerId);
    }
}

int PuzzlesConfig::percentage(int puzzleId) {
    const int* found = progress->Find(puzzleId);
    return found ? *found : 0;
}

std::string PuzzlesConfig::progressStr() {
    // An empty optional means that nothing has been read yet; a text without entries counts as
    // read and is not fetched again.
    if (!*progressCache) {
        progressCache = Engine::Preferences::Current().GetString("PUZZLES_PROGRESS");
    }
    return **progressCache;
}

void PuzzlesConfig::setProgressStr(std::string value) {
    // Saving comes before the move, which leaves `value` without dependable contents.
    SaveController::save("PUZZLES_PROGRESS", value);
    progressCache = std::move(value);
}

void PuzzlesConfig::saveProgressStr() {
    std::vector<int> entries;
    for (const auto& [puzzleId, percent] : *progress) {
        entries.push_back(puzzleId * PercentsPerId + percent);
    }
    setProgressStr(StoredList::write(entries));
}

// Searches in list order and skips empty references, so the first of several puzzles with one id
// wins; null if there is none.
PuzzleConfig* PuzzlesConfig::find(int puzzleId) const {
    const auto found = std::ranges::find_if(
        puzzles, [puzzleId](const Ref<PuzzleConfig>& puzzle) { return puzzle && puzzle->id == puzzleId; });
    return found != puzzles.end() ? (*found).Get() : nullptr;
}

int PuzzlesConfig::dots() {
    PuzzleConfig* puzzle = (*PuzzleConfig::instance).Get();
    const PuzzlesConfig* catalogue = (*instance).Get();
    if (!puzzle || !catalogue) {
        return 0;
    }
    const int index = puzzle->dotsId();
    // The check comes before the cast, which would turn an index of -1 into a huge one. With sides
    // {4, 6, 8}, index 1 gives 6, and `dotsAll` then gives 36.
    return catalogue->hasDots(index) ? catalogue->dotsList[static_cast<std::size_t>(index)] : 0;
}

void PuzzleSetConfig::Describe(Engine::Class<PuzzleSetConfig>& type) {
    type.Field("id", &PuzzleSetConfig::id);
    type.Field("title", &PuzzleSetConfig::title);
    type.Field("categoryTitle", &PuzzleSetConfig::categoryTitle);
    type.Field("texture", &PuzzleSetConfig::texture);
    type.Field("puzzles", &PuzzleSetConfig::puzzles);
}

} // namespace Game
