/*
 * Places equal cells row by row, one axis per call of `Arrange`. Column count, extent and position
 * all use the same step of cell plus spacing, so a change to one must be made in the others. The
 * setters mark the object for a new layout.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/content/Class.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

void GridLayout::Describe(Class<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cell", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
    type.Check([](const GridLayout& grid) {
        return BeyondScreen("cell", {grid.cellSize.x, grid.cellSize.y});
    });
    type.Check([](const GridLayout& grid) {
        return BeyondScreen("spacing", {grid.spacing.x, grid.spacing.y});
    });
}

void GridLayout::SetCellSize(Vector2 value) {
    cellSize = value;
    LayoutQueue::Mark(Object());
}

void GridLayout::SetSpacing(Vector2 value) {
    spacing = value;
    LayoutQueue::Mark(Object());
}

int GridLayout::ColumnCount() const {
    // Cells that divide the width exactly must not lose a column to rounding.
    constexpr float Tolerance = 0.01F;
    // The last column has no spacing after it, so one is added to the room: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3.
    return columns > 0
               ? columns
               : std::max(1, FloorToInt((Room(0) + spacing.x + Tolerance) / (cellSize.x + spacing.x)));
}

void GridLayout::SetColumnCount(int value) {
    columns = value;
    LayoutQueue::Mark(Object());
}

float GridLayout::PreferredSize(int axis) const {
    return Extent(axis, static_cast<int>(Items().size())) + Padding().Total()[axis];
}

// Without a set column count the rows depend on the current width, so the width has to be settled
// before axis 1. With 3 columns, index 4 goes to column 1, row 1.
void GridLayout::Arrange(int axis) {
    const std::vector<RectTransform*> items = Items();
    const int columnCount = ColumnCount();
    const float start = AlignedStart(axis, Extent(axis, static_cast<int>(items.size())));
    int index = 0;
    for (RectTransform* item : items) {
        const int place = axis == 0 ? index % columnCount : index / columnCount;
        Put(*item, axis, start + static_cast<float>(place) * (cellSize[axis] + spacing[axis]),
            cellSize[axis]);
        ++index;
    }
}

float GridLayout::Extent(int axis, int itemCount) const {
    // Without this an empty grid would have a width of minus one spacing.
    if (itemCount == 0) {
        return 0;
    }
    // Rounds rows up: 7 items in 3 columns give 6 / 3 + 1 = 3.
    const int cells = axis == 0 ? std::min(itemCount, ColumnCount()) : (itemCount - 1) / ColumnCount() + 1;
    return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

} // namespace Engine
