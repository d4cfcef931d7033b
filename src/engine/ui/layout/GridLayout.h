#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Gives children one size and puts them in rows, from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Class<GridLayout>& type);

    [[nodiscard]] Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value);
    [[nodiscard]] Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value);
    /// As set, or else as many as fit; at least 1.
    [[nodiscard]] int ColumnCount() const;
    /// 0 for as many as fit.
    void SetColumnCount(int value);

    [[nodiscard]] float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    [[nodiscard]] float Extent(int axis, int itemCount) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 0;
};

} // namespace Engine
