/*
 * Gives a square of the field its place in the grid and its cut of the picture, then uncovers it
 * when it is filled. The id comes from the order among siblings, so the order of the children in
 * the content decides which piece each one shows.
 */
#include "game/battle/puzzle/Cell.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Field.h"

namespace Game {

void Cell::Describe(Engine::Class<Cell>& type) {
    type.Field("maskImage", &Cell::maskImage).Required();
    type.Field("image", &Cell::image).Required();
    type.Field("cellIdText", &Cell::cellIdText);
}

void Cell::init() {
    id = Object().SiblingIndex();
    const int dots = PuzzlesConfig::dots();
    Object().SetActive(id < dots * dots);
    if (id >= dots * dots) {
        return;
    }
    maskImage->Object().SetActive(true);
    const Engine::Sprite& picture = (*PuzzleConfig::instance).Get()->texture;
    const float side = picture.Size().x / static_cast<float>(dots);
    const int column = id % dots;
    // With 4 dots, id 5 gives column 1 and row 4 - 1 - 1 = 2, while id 0 gives row 3, the top one.
    const int row = dots - 1 - id / dots; // From the bottom.
    image->SetSprite(
        picture.Cut({side * static_cast<float>(column), side * static_cast<float>(row), side, side}));
    if (cellIdText) {
        cellIdText->SetText(ToText(id));
    }
    filled = false;
    Object().SetLocalScale(Vector3(16.0F / static_cast<float>(dots)));
}

void Cell::fill() {
    maskImage->Object().SetActive(false);
    filled = true;
    // Nothing here tests for a repeat, so call it once for each cell.
    Field::filledCells->push_back(id);
}

} // namespace Game
