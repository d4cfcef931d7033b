#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts children one after the other. Each keeps its size unless its LayoutElement or ContentFitter, or one
/// of the two flags here, says otherwise.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Class<LineLayout>& type);

    [[nodiscard]] float Spacing() const { return spacing; }
    void SetSpacing(float value);

    /// 0 for a row, 1 for a column.
    [[nodiscard]] int LineAxis() const { return lineAxis; }
    /// Turns a row into a column or the other way, for a screen of the other shape.
    void SetLineAxis(int axis);

    [[nodiscard]] float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int lineAxis) : lineAxis(lineAxis) {}

private:
    /// Its share of the room that is left over.
    [[nodiscard]] float Growth(const RectTransform& item) const;
    [[nodiscard]] float BaseLength(const RectTransform& item) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int lineAxis;
    float spacing = 0;
    bool expand = false;  ///< The children share the whole length.
    bool stretch = false; ///< The children take the whole breadth.
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

} // namespace Engine
