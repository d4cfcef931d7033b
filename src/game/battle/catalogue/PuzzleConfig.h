#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "game/battle/puzzle/TileData.h"

namespace Game {

/// One picture puzzle: its picture, a tile set for each grid size, and what the player has done of it.
///
/// Its three stored values are read once for each run of the app, behind the sentinels -1 and "-".
class PuzzleConfig final : public Engine::DataAsset {
public:
    static void Describe(Engine::Class<PuzzleConfig>& type);

    /// An index into the catalogue's grid sides. A stored one that fits no grid gives way to the default.
    [[nodiscard]] int dotsId();
    void setDotsId(int value);
    /// Chooses a grid size. Another one than that in use starts the puzzle afresh, percentage included: what
    /// was filled on one grid fits no other.
    void chooseDots(int index);
    /// Field cell ids, as stored.
    [[nodiscard]] const std::string& filledCells();
    void setFilledCells(std::string value);
    /// Tile ids, as stored.
    [[nodiscard]] const std::string& usedTiles();
    void setUsedTiles(std::string value);

    /// The tile set of the grid size in use.
    [[nodiscard]] const std::vector<TileData>& tileSet();
    /// Stores the field's filled cells, the tray's used tiles and the percentage.
    void saveProgress();
    /// Forgets the stored choice, cells and tiles; what was read stays.
    void deleteStored() const;

    static inline AppStatic<Ref<PuzzleConfig>> instance; ///< The puzzle being played, or about to be.

    int id = 0; ///< The tutorial's puzzle is 0.
    int setId = 0;
    std::vector<TileDataList> tiles; ///< One for each grid size.
    Engine::Sprite texture;          ///< Square.

private:
    void OnLoaded() override;

    [[nodiscard]] std::string key(std::string_view family) const;
    [[nodiscard]] std::string defaultFilledCells() const;

    int dotsIdCache = -1;
    std::string filledCellsCache = "-";
    std::string usedTilesCache = "-";
};

} // namespace Game
