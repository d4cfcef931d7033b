/*
 * Turns a fill amount into one or two wedges of two half-planes each, and cuts quads down to them
 * for the painter. The constructor settles the wedges once, after which `Paint` can take any
 * number of quads of the same area. Cutting works on the corners, so texture and colour stay where
 * they were and do not stretch.
 */
#include "engine/ui/drawing/FillShape.h"

namespace Engine {

namespace {

/// A quad after two cuts, each of which adds a corner at most; the rest is room for rounding.
struct Polygon {
    std::array<DrawVertex, 12> corners;
    std::size_t count = 0;
};

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float factor) {
    return {Lerp(a.position, b.position, factor), Lerp(a.uv, b.uv, factor), Lerp(a.color, b.color, factor)};
}

// Goes once around the outline, keeping the corners inside and adding one where an edge crosses
// the line. Only the sign and ratio of depths matter, so `inwards` need not have length 1.
Polygon Cut(std::span<const DrawVertex> corners, Vector2 through, Vector2 inwards) {
    const auto depth = [&](const DrawVertex& corner) {
        return glm::dot(Vector2(corner.position) - through, inwards);
    };
    Polygon kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DrawVertex& from = corners[i];
        const DrawVertex& to = corners[(i + 1) % corners.size()];
        if (depth(from) >= 0) {
            kept.corners[kept.count++] = from;
        }
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            // Depths of 3 and -1 put the new corner at 3 / 4 of the edge. The divisor cannot be 0,
            // because the two depths lie on different sides.
            kept.corners[kept.count++] = Between(from, to, depth(from) / (depth(from) - depth(to)));
        }
    }
    return kept;
}

} // namespace

FillShape::FillShape(Fill fill, float amount, Rect area) : whole(amount >= 1) {
    if (whole) {
        return;
    }
    if (fill == Fill::clockwise || fill == Fill::anticlockwise) {
        const float direction = fill == Fill::clockwise ? 1 : -1;
        // An amount of 0.7 becomes the sectors 0 to 0.5 and 0.5 to 0.7.
        AddSector(area, 0, std::min(amount, 0.5F), direction);
        if (amount > 0.5F) {
            AddSector(area, 0.5F, amount, direction);
        }
        return;
    }
    const Vector2 axis = fill == Fill::fromLeft || fill == Fill::fromRight ? Vector2(1, 0) : Vector2(0, 1);
    // From the left, 0.25 of an area 200 wide puts the edge 50 from its left side and keeps what
    // is to the left of that.
    const HalfPlane edge = fill == Fill::fromLeft || fill == Fill::fromBottom
                               ? HalfPlane{area.Min() + area.Size() * amount, -axis}
                               : HalfPlane{area.Max() - area.Size() * amount, axis};
    // A half-plane without a direction keeps everything.
    wedges[wedgeCount++] = {edge, {}};
}

void FillShape::Paint(Painter& painter, const std::array<DrawVertex, 4>& quad) const {
    if (whole) {
        // `AddPolygon` changes its corners, and the quad belongs to the caller.
        std::array<DrawVertex, 4> corners = quad;
        painter.AddPolygon(corners);
    }
    for (const auto& [first, second] : std::span(wedges).first(wedgeCount)) {
        const Polygon once = Cut(quad, first.through, first.inwards);
        Polygon twice = Cut(std::span(once.corners).first(once.count), second.through, second.inwards);
        painter.AddPolygon(std::span(twice.corners).first(twice.count));
    }
}

void FillShape::AddSector(Rect area, float from, float to, float direction) {
    const auto onwards = [&](float turns) {
        // Perpendicular to the ray at that angle, pointing the way the fill turns. Weighting by
        // width and height stretches the angles with the area, so an eighth of a turn meets its
        // corner even when it is not square.
        const float angle = turns * 2 * Pi;
        return Vector2(std::cos(angle) * direction * area.height, -std::sin(angle) * area.width);
    };
    wedges[wedgeCount++] = {{{area.Center(), onwards(from)}, {area.Center(), -onwards(to)}}};
}

} // namespace Engine
