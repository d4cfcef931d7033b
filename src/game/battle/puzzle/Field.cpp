/*
 * Rebuilds the shared lists of cells for the current puzzle from its stored progress. Stored ids
 * are filtered first, then the grid is sized, the cells are set up and the filled ones uncovered,
 * and last the active ones are collected. The lists are static, so other classes read them without
 * a Field at hand, and each init replaces their contents.
 */
#include "game/battle/puzzle/Field.h"

#include "engine/ui/Image.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/battle/catalogue/PuzzleConfig.h"
#include "game/battle/catalogue/PuzzlesConfig.h"
#include "game/battle/puzzle/Cell.h"
#include "game/battle/puzzle/StoredList.h"

namespace Game {

void Field::Describe(Engine::Class<Field>& type) {
    type.Field("cellsTr", &Field::cellsTr).Required();
    type.Field("grid", &Field::grid).Required();
    type.Field("cellW", &Field::cellW);
}

Cell* Field::activeCell(int id) {
    return id >= 0 && id < std::ssize(*activeCells) ? (*activeCells)[static_cast<std::size_t>(id)].Get()
                                                    : nullptr;
}

void Field::init() {
    const int dotsAll = PuzzlesConfig::dotsAll();
    filledCells->clear();
    for (const int id : StoredList::read((*PuzzleConfig::instance).Get()->filledCells(), "filled cells")) {
        if (id < 0 || id >= dotsAll) {
            Log::Warning(
                Format("A stored filled cell {0} lies outside the grid of {1}: it is left out", id, dotsAll));
        } else if (std::ranges::find(*filledCells, id) == filledCells->end()) {
            // Only the first of equal ids is kept, so that the list's length is the number of
            // filled cells.
            filledCells->push_back(id);
        }
    }

    const auto dots = static_cast<float>(PuzzlesConfig::dots());
    grid->SetColumnCount(PuzzlesConfig::dots());
    // With cellW 3.625, 16 dots give cells of 58 and 8 dots give 116: the field is 928 wide in
    // both cases.
    grid->SetCellSize(Engine::Vector2(cellW * (16 / dots) * 16));

    cells->clear();
    // Inactive cells are included, since a smaller grid before may have switched off some that
    // this one needs.
    for (Cell* cell : cellsTr->GetComponentsInChildren<Cell>(Engine::Inactive::include)) {
        cells->emplace_back(cell);
        cell->init();
    }
    // Ids without a cell object go too, which keeps the indexing below in range. Cell::init has
    // covered every cell again, so the filled ones can be uncovered only after that loop.
    std::erase_if(*filledCells, [](int id) { return id >= std::ssize(*cells); });
    for (const int id : *filledCells) {
        Cell& cell = *(*cells)[static_cast<std::size_t>(id)];
        cell.maskImage->Object().SetActive(false);
        cell.filled = true;
    }
    activeCells->clear();
    for (const Ref<Cell>& cell : *cells) {
        if (cell->Object().IsActiveSelf()) {
            activeCells->push_back(cell);
        }
    }
}

} // namespace Game
