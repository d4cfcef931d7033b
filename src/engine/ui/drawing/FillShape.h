#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/drawing/Painter.h"

namespace Engine {

/// The part of a rectangle that a fill amount leaves showing.
class FillShape {
public:
    FillShape(Fill fill, float amount, Rect area);

    /// Paints what lies inside of a quad.
    void Paint(Painter& painter, const std::array<DrawVertex, 4>& quad) const;

private:
    /// The points that lie on the side of `through` to which `inwards` points.
    struct HalfPlane {
        Vector2 through;
        Vector2 inwards;
    };
    using Wedge = std::array<HalfPlane, 2>;

    /// Angles in turns from the top; `direction` is 1 for clockwise and -1 for the other way.
    void AddSector(Rect area, float from, float to, float direction);

    // More than half a turn is not convex, so it takes two.
    std::array<Wedge, 2> wedges{};
    std::size_t wedgeCount = 0;
    bool whole;
};

} // namespace Engine
