/*
 * Takes the sprite of the field cell with the same id, so cellId must be set and the field's cells
 * must have their sprites before init runs.
 */
#include "game/battle/puzzle/TileCell.h"

#include "engine/ui/Image.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/Field.h"

namespace Game {

void TileCell::Describe(Engine::Class<TileCell>& type) {
    type.Field("image", &TileCell::image).Required();
    type.Field("crossImage", &TileCell::crossImage).Required();
}

void TileCell::init() const {
    if (const Cell* cell = Field::activeCell(cellId)) {
        image->SetSprite(cell->image->GetSprite());
    } else {
        Log::Error(Format("A tile covers the cell {0}, which the grid lacks", cellId));
    }
}

} // namespace Game
