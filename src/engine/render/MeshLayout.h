#pragma once

#include "engine/render/Model.h"

namespace Engine {

/// One slot of a model as the graphics device is given it.
///
/// A flat-shaded slot, whose every triangle has one normal and one colour at all three corners, repeats each
/// corner for every face that meets there, and a graphics processor shades every one of those copies. Laid
/// out, its triangles share their corners wherever position, texture coordinate and node agree, and each
/// takes its normal and colour from its last corner, which a value that is not interpolated is read from. A
/// corner is then shaded about once for all its faces, and a copy is made only where the faces that meet
/// there need more last corners than it has. The triangles keep their order and their winding.
struct MeshLayout {
    std::vector<Model::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Whether each triangle's normal and colour are those of its last corner alone; otherwise the slot is as
    /// in the model, its corners' values to be blended across each triangle.
    bool faceted = false;

    /// The triangles of `indices`, which name `vertices`. A slot that is not flat-shaded keeps its vertices.
    static MeshLayout Of(std::span<const Model::Vertex> vertices, std::span<const std::uint32_t> indices);

    /// The vertices that a graphics processor shades to draw it once, if it shades each vertex again whenever
    /// it is not among the last `cached` that it shaded.
    [[nodiscard]] std::size_t ShadedVertices(std::size_t cached = 16) const;
};

} // namespace Engine
