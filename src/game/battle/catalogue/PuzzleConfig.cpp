/*
 * Keeps one puzzle's grid choice, filled cells and used tiles in the preferences, each under a key
 * that ends in or contains the puzzle's id. The getters read a value on first use and cache it;
 * the setters write both the store and the cache, so the two agree. The grid choice comes first,
 * as it selects the tile set that the percentage is measured against. saveProgress copies the
 * state of the field and the tray here, and the percentage goes to the catalogue's shared progress
 * map.
 */
#include "game/battle/catalogue/PuzzleConfig.h"

#include "engine/platform/Preferences.h"
#include "game/app/SaveController.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Field.h"
#include "game/battle/puzzle/StoredList.h"
#include "game/battle/puzzle/TilesPanel.h"

namespace Game {

using Engine::Preferences;

namespace {
/// The tutorial's puzzle starts with all of a 10 by 10 grid filled but a block in the middle.
constexpr int TutorialSide = 10;
constexpr int TutorialEmptyCells[] = {34, 35, 36, 43, 44, 45, 54, 55};
} // namespace

void PuzzleConfig::Describe(Engine::Class<PuzzleConfig>& type) {
    type.Field("id", &PuzzleConfig::id);
    type.Field("setId", &PuzzleConfig::setId);
    type.Field("tiles", &PuzzleConfig::tiles);
    type.Field("texture", &PuzzleConfig::texture).Required();
}

// Puts the sentinels back, so that the next getter reads the store again.
void PuzzleConfig::OnLoaded() {
    dotsIdCache = -1;
    filledCellsCache = usedTilesCache = "-";
}

// Puzzle 7 keeps its cells under "FIELD_FILLED_CELLS_7" and its grid choice under
// "PUZZLE_DOTS_7_ID".
std::string PuzzleConfig::key(std::string_view family) const {
    return Format("{0}{1}", family, id);
}

// Tries the stored index, then the last one used, then the first that fits, and settles for 0 if
// none does. The replacement is cached but not stored.
int PuzzleConfig::dotsId() {
    if (dotsIdCache != -1) {
        return dotsIdCache;
    }
    // A grid size without tiles could never be completed.
    const auto fits = [this](int index) {
        const PuzzlesConfig* catalogue = (*PuzzlesConfig::instance).Get();
        // The bounds are tested before the tile list is indexed. Without a catalogue, the tile
        // sets alone decide.
        return index >= 0 && index < std::ssize(tiles) && (!catalogue || catalogue->hasDots(index)) &&
               !tiles[static_cast<std::size_t>(index)].tileDataList.empty();
    };
    const int fallback = PuzzlesConfig::lastDotsId.get();
    const int stored = Preferences::Current().GetInt(key("PUZZLE_DOTS_") + "_ID", fallback);
    dotsIdCache = stored;
    if (!fits(dotsIdCache)) {
        dotsIdCache = fallback;
        for (int index = 0; !fits(dotsIdCache) && index < std::ssize(tiles); ++index) {
            dotsIdCache = index;
        }
        dotsIdCache = fits(dotsIdCache) ? dotsIdCache : 0;
        Log::Error(Format("Puzzle {0} has no grid size {1}; it takes {2}", id, stored, dotsIdCache));
    }
    return dotsIdCache;
}

void PuzzleConfig::setDotsId(int value) {
    SaveController::save(key("PUZZLE_DOTS_") + "_ID", value);
    dotsIdCache = value;
}

void PuzzleConfig::chooseDots(int index) {
    // Has to run before setDotsId, which replaces the value compared here. Choosing the grid
    // already in use keeps the progress.
    if (index != dotsId()) {
        setFilledCells("");
        setUsedTiles("");
        // A puzzle with no entry, or one already at 0, needs no write.
        if (const int* percent = PuzzlesConfig::progress->Find(id); percent && *percent != 0) {
            PuzzlesConfig::progress->Set(id, 0);
            PuzzlesConfig::saveProgressStr();
        }
    }
    setDotsId(index);
}

// Puzzle 0 gets 100 - 8 = 92 filled cells; the others start with an empty list.
std::string PuzzleConfig::defaultFilledCells() const {
    std::vector<int> cells;
    if (id == 0) {
        for (int cell = 0; cell < TutorialSide * TutorialSide; ++cell) {
            if (std::ranges::find(TutorialEmptyCells, cell) == std::end(TutorialEmptyCells)) {
                cells.push_back(cell);
            }
        }
    }
    return StoredList::write(cells);
}

const std::string& PuzzleConfig::filledCells() {
    // The sentinel differs from an empty string, so a puzzle without cells is also read only once.
    if (filledCellsCache == "-") {
        filledCellsCache = Preferences::Current().GetString(key("FIELD_FILLED_CELLS_"), defaultFilledCells());
    }
    return filledCellsCache;
}

void PuzzleConfig::setFilledCells(std::string value) {
    SaveController::save(key("FIELD_FILLED_CELLS_"), value);
    filledCellsCache = std::move(value);
}

const std::string& PuzzleConfig::usedTiles() {
    if (usedTilesCache == "-") {
        usedTilesCache = Preferences::Current().GetString(key("FIELD_USED_TILES_"));
    }
    return usedTilesCache;
}

void PuzzleConfig::setUsedTiles(std::string value) {
    SaveController::save(key("FIELD_USED_TILES_"), value);
    usedTilesCache = std::move(value);
}

const std::vector<TileData>& PuzzleConfig::tileSet() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<TileData> none;
    const int index = dotsId();
    return index < std::ssize(tiles) ? tiles[static_cast<std::size_t>(index)].tileDataList : none;
}

void PuzzleConfig::saveProgress() {
    setFilledCells(StoredList::write(*Field::filledCells));
    setUsedTiles(StoredList::write(*TilesPanel::usedTiles));
    const auto count = std::ssize(tileSet());
    const auto used = std::ssize(*TilesPanel::usedTiles);
    // Integer division rounds down, so 7 of 12 tiles give 58, and 100 is reached only when the
    // used tiles number as many as the set. An empty set counts as 0 and avoids a division by
    // zero.
    PuzzlesConfig::progress->Set(id, count == 0 ? 0 : static_cast<int>(used * 100 / count));
    PuzzlesConfig::saveProgressStr();
}

// The percentage in the catalogue's progress map is not touched here.
void PuzzleConfig::deleteStored() const {
    Preferences& preferences = Preferences::Current();
    preferences.Delete(key("PUZZLE_DOTS_") + "_ID");
    preferences.Delete(key("FIELD_FILLED_CELLS_"));
    preferences.Delete(key("FIELD_USED_TILES_"));
}

} // namespace Game
