#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Texture;

struct DrawVertex {
    Vector3 position; ///< In the world for a camera; in pixels from the bottom left for the screen.
    Vector2 uv;       ///< From the texture's bottom left.
    Color color = Color::White;
};

/// Unlit, blended, two-sided triangles that are drawn in the order in which they were added. Neighbours with
/// the same style share a draw call.
class DrawList {
public:
    struct Style {
        const Texture* texture = nullptr; ///< Null for plain colour. It must last until the list is drawn.
        std::optional<Rect> clip;         ///< In the pixels of the screen, or of the camera's target.
        bool behindModels = false;        ///< Models that are nearer hide it.
        bool additive = false;            ///< It only brightens, as light does.
        bool silhouette = false;          ///< Only the texture's alpha counts, as for an outline.

        bool operator==(const Style&) const = default;
    };
    struct Batch {
        Style style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Keeps its memory.
    void Clear();
    /// For all that is added from now on.
    void SetStyle(const Style& value) { style = value; }
    [[nodiscard]] const Style& GetStyle() const { return style; }

    /// A convex polygon, or a fan about the first corner. Fewer than three corners add nothing.
    void AddPolygon(std::span<const DrawVertex> corners);
    /// The corners in order around it.
    void AddQuad(const std::array<DrawVertex, 4>& corners) { AddPolygon(corners); }

    [[nodiscard]] const std::vector<DrawVertex>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices; }
    [[nodiscard]] const std::vector<Batch>& Batches() const { return batches; }

private:
    Style style;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace Engine
