#pragma once

#include "game/Forward.h"

namespace Engine {
class GridLayout;
} // namespace Engine

namespace Game {

class Cell;

/// The puzzle's grid of cells, laid out for the current puzzle's size, with the cells already filled.
class Field final : public Engine::Component {
public:
    static void Describe(Engine::Class<Field>& type);

    void init();

    static inline Instance<Field> instance;
    /// Of the current puzzle, in the order in which they were read or filled. Saving writes them.
    static inline AppStatic<std::vector<int>> filledCells;
    static inline AppStatic<std::vector<Ref<Cell>>> cells;
    /// Those of the current grid: entry i is the cell with id i.
    static inline AppStatic<std::vector<Ref<Cell>>> activeCells;
    /// The cell with that id on the current grid, or null.
    [[nodiscard]] static Cell* activeCell(int id);

private:
    void OnWake() override { instance = this; }

    Ref<SceneObject> cellsTr;
    Ref<Engine::GridLayout> grid;
    float cellW = 3.625F; ///< A sixteenth of a cell of the largest grid, in sixteenths of the field.
};

} // namespace Game
