/*
 * Gathers polygons as triangles in shared vertex and index lists, and cuts the indices into
 * batches where the style changes.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Clear() {
    style = {};
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::AddPolygon(std::span<const DrawVertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    // Compared here, not in SetStyle, so a style that nothing is drawn with leaves no empty batch.
    if (batches.empty() || batches.back().style != style) {
        batches.push_back({style, static_cast<std::uint32_t>(indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Five corners from vertex 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14).
    for (std::uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
        indices.insert(indices.end(), {first, corner - 1, corner});
    }
    batches.back().indexCount = static_cast<std::uint32_t>(indices.size()) - batches.back().firstIndex;
}

} // namespace Engine
