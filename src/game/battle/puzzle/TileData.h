#pragma once

#include "game/Forward.h"

namespace Game {

/// One tile of a puzzle: the field cells that it covers. The first is its anchor, the cell that places it.
struct TileData {
    static void Describe(Engine::Class<TileData>& type) {
        type.Field("id", &TileData::id);
        type.Field("cells", &TileData::cells);
    }

    int id = 0; ///< Unique within its set.
    std::vector<int> cells;
};

/// The tiles that cover a puzzle's grid of one size.
struct TileDataList {
    static void Describe(Engine::Class<TileDataList>& type) {
        type.Field("tileDataList", &TileDataList::tileDataList);
    }

    std::vector<TileData> tileDataList;
};

} // namespace Game
