#include "game/battle/puzzle/TilesPanel.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/app/util/Tools.h"
#include "game/battle/catalogue/HintController.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/puzzle/PuzzleSpace.h"
#include "game/battle/puzzle/StoredList.h"
#include "game/battle/puzzle/Tile.h"

namespace Game {

namespace {
/// How far the finger must go up from the strip, in puzzle units, to take a tile out of it.
constexpr float LiftDistance = 0.25F;
} // namespace

void TilesPanel::Describe(Engine::Class<TilesPanel>& type) {
    type.Field("content", &TilesPanel::content).Required();
    type.Field("tileTemplate", &TilesPanel::tileTemplate).Required();
    type.Field("scrollView", &TilesPanel::scrollView).Required();
}

SceneObject& TilesPanel::Content() const {
    return content->Object();
}

bool TilesPanel::isEmpty() const {
    return Content().ChildCount() == 0;
}

void TilesPanel::init() {
    PuzzleConfig& puzzle = **PuzzleConfig::instance;
    const std::vector<TileData>& tiles = puzzle.tileSet();
    usedTiles->clear();
    for (const int id : StoredList::read(puzzle.usedTiles(), "used tiles")) {
        // Only tiles of this set, once each: a damaged list must not count a tile twice.
        const bool known = std::ranges::any_of(tiles, [id](const TileData& tile) { return tile.id == id; });
        if (known && std::ranges::find(*usedTiles, id) == usedTiles->end()) {
            usedTiles->push_back(id);
        } else {
            Log::Warning(Format("The stored used tile {0} of puzzle {1} is left out", id, puzzle.id));
        }
    }
    Tools::removeChildsInParent(Content());
    Tile::beginDragTile = nullptr;
    for (const TileData& data : tiles) {
        if (std::ranges::find(*usedTiles, data.id) == usedTiles->end()) {
            Tile& tile = Engine::Instantiate(*tileTemplate, &Content());
            tile.Object().SetName(Format("Tile{0}", data.id));
            tile.tileData = data;
            tile.init();
        }
    }
    updateWidth();
    scrollView->ScrollToStart();
    if (*HintController::hintShowed) {
        // A hint bought before still places the next tile tapped, here too: the new tiles show it.
        HintController::showHint();
    }
}

void TilesPanel::updateWidth() const {
    Tools::changeHorizontalContentWidth(*content, 0);
}

void TilesPanel::OnBeginDrag(Engine::PointerEvent& event) {
    if (const std::optional<Vector3> p = PuzzleSpace::ofScreen(event.position)) {
        startDragV = *p;
    }
}

void TilesPanel::OnDrag(Engine::PointerEvent& event) {
    const std::optional<Vector3> p = PuzzleSpace::ofScreen(event.position);
    Tile* tile = (*Tile::beginDragTile).Get();
    if (!p || !tile || (startDragV - *p).y >= -LiftDistance) {
        return;
    }
    OnEndDrag(event);
    tile->takeDrag();
    event.dragTarget = &tile->Object();
    scrollView->StopMovement();
}

void TilesPanel::OnEndDrag(Engine::PointerEvent& /*event*/) {
    // A swipe that took no tile out leaves none waiting for the next one.
    Tile::beginDragTile = nullptr;
}

} // namespace Game
