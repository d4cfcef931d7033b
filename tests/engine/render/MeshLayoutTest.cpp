#include "engine/render/MeshLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using Vertex = Model::Vertex;

/// A flat-shaded solid as a model file gives it: every face has corners of its own, with its normal and
/// colour, and is cut into a fan of triangles.
struct Solid {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void AddFace(std::vector<Vector3> corners, Vector4 color = Vector4(1)) {
        const Vector3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vector3& corner : corners) {
            vertices.push_back({corner, normal, {}, color});
        }
        for (std::uint32_t corner = 1; corner + 1 < corners.size(); ++corner) {
            indices.insert(indices.end(), {first, first + corner, first + corner + 1});
        }
    }
};

/// A box of six faces, 24 corners, and eight places. Each face is cut along the diagonal from its first
/// corner, and the six diagonals are the edges of a tetrahedron: the faces have only its four places in
/// common to share, so two of them need a copy.
Solid Box() {
    Solid box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0F, 1.0F}) {
            std::vector<Vector3> corners;
            for (const Vector2& square : {Vector2(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
                Vector3 corner;
                corner[axis] = side;
                corner[(axis + 1) % 3] = square.x * side;
                corner[(axis + 2) % 3] = square.y;
                corners.push_back(corner);
            }
            box.AddFace(corners, {axis / 2.0F, side, 0.5F, 1});
        }
    }
    return box;
}

/// An eight-sided cone on its base: nine places, nine faces, eight of them meeting at the tip.
Solid Cone() {
    Solid cone;
    std::vector<Vector3> base;
    for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * Pi / 4;
        base.emplace_back(std::cos(angle), 0, std::sin(angle));
    }
    for (std::size_t side = 0; side < base.size(); ++side) {
        cone.AddFace({base[(side + 1) % base.size()], base[side], {0, 2, 0}});
    }
    cone.AddFace(base, {0, 1, 0, 1});
    return cone;
}

void ExpectSameTriangles(const Solid& solid, const MeshLayout& layout) {
    ASSERT_EQ(layout.indices.size(), solid.indices.size());
    for (std::size_t first = 0; first < solid.indices.size(); first += 3) {
        const Vertex& face = solid.vertices[solid.indices[first]];
        const Vertex& last = layout.vertices[layout.indices[first + 2]];
        EXPECT_EQ(last.normal, face.normal) << "triangle " << first / 3;
        EXPECT_EQ(last.color, face.color) << "triangle " << first / 3;
        // The same corners, turned at most, so that the winding is kept.
        std::array<Vector3, 3> was{};
        std::array<Vector3, 3> is{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            was.at(corner) = solid.vertices[solid.indices[first + corner]].position;
            is.at(corner) = layout.vertices[layout.indices[first + corner]].position;
        }
        const auto turn = std::ranges::find(is, was[0]) - is.begin();
        ASSERT_LT(turn, 3) << "triangle " << first / 3;
        std::ranges::rotate(is, is.begin() + turn);
        EXPECT_EQ(is, was) << "triangle " << first / 3;
    }
}

TEST(MeshLayoutTest, AFlatShadedSlotSharesCornersAndKeepsEachFacesLook) {
    const struct {
        const char* name;
        Solid solid;
        std::size_t vertices; ///< Laid out.
    } cases[]{{"box", Box(), 10}, {"cone", Cone(), 9}};
    for (const auto& [name, solid, vertices] : cases) {
        SCOPED_TRACE(name);
        const MeshLayout layout = MeshLayout::Of(solid.vertices, solid.indices);
        EXPECT_TRUE(layout.faceted);
        EXPECT_EQ(layout.vertices.size(), vertices) << "of " << solid.vertices.size();
        EXPECT_EQ(layout.ShadedVertices(), vertices) << "All within the cache";
        ExpectSameTriangles(solid, layout);
    }
}

TEST(MeshLayoutTest, CornersThatDifferInTextureOrNodeStayApart) {
    Solid solid = Box();
    for (std::size_t index = 0; index < solid.vertices.size(); ++index) {
        solid.vertices[index].uv = {static_cast<float>(index), 0}; // Each corner its own.
    }
    EXPECT_EQ(MeshLayout::Of(solid.vertices, solid.indices).vertices.size(), 24);
    for (std::size_t index = 0; index < solid.vertices.size(); ++index) {
        solid.vertices[index] = Box().vertices[index];
        solid.vertices[index].node = index < 12 ? 0 : 1;
    }
    const MeshLayout layout = MeshLayout::Of(solid.vertices, solid.indices);
    EXPECT_GT(layout.vertices.size(), 8);
    for (std::size_t index = 0; index < layout.indices.size(); ++index) {
        EXPECT_EQ(layout.vertices[layout.indices[index]].node, solid.vertices[solid.indices[index]].node);
    }
}

TEST(MeshLayoutTest, ASmoothSlotKeepsTheCornersThatItNames) {
    Solid solid = Box();
    solid.vertices[0].normal = {0, 1, 0}; // Blended across the first face.
    const std::span<const std::uint32_t> first = std::span(solid.indices).first(6);
    const MeshLayout layout = MeshLayout::Of(solid.vertices, first);
    EXPECT_FALSE(layout.faceted);
    ASSERT_EQ(layout.vertices.size(), 4);
    ASSERT_EQ(layout.indices.size(), 6);
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(layout.vertices[layout.indices[index]].position, solid.vertices[first[index]].position);
        EXPECT_EQ(layout.vertices[layout.indices[index]].normal, solid.vertices[first[index]].normal);
    }
    EXPECT_TRUE(MeshLayout::Of(solid.vertices, std::span(solid.indices).subspan(6)).faceted)
        << "The other faces are flat";
}

// A row of quads, each of which can take its last corner from the place it shares with the quad before or
// from the one it shares with the quad after, and then a face that can take only the first place of the row:
// moving every quad along to make room for it would search the whole row, as deep as it is long.
TEST(MeshLayoutTest, AModelOfAnySizeIsLaidOutWithABoundedSearch) {
    constexpr int Quads = 200'000;
    Solid solid;
    for (int quad = 0; quad < Quads; ++quad) {
        const auto x = static_cast<float>(quad);
        solid.AddFace({{x, 0, 0}, {x, 1, 1}, {x + 1, 0, 0}, {x, -1, 1}}, {x, 0, 0, 1});
    }
    solid.AddFace({{0, 0, 0}, {0, 2, 2}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}}, {0, 1, 0, 1});
    const MeshLayout layout = MeshLayout::Of(solid.vertices, solid.indices);
    EXPECT_TRUE(layout.faceted);
    EXPECT_LE(layout.vertices.size(), 3 * Quads + 6) << "Its places, and a copy for the last face";
    ExpectSameTriangles(solid, layout);
}

TEST(MeshLayoutTest, AVertexIsShadedAgainOnceItHasLeftTheCache) {
    MeshLayout layout;
    layout.vertices.resize(20);
    for (std::uint32_t vertex = 0; vertex < 18; ++vertex) {
        layout.indices.push_back(vertex);
    }
    layout.indices.insert(layout.indices.end(), {17, 2, 1, 0, 19});
    // 18 shaded; 17 and 2 are among the last 16, 1 and 0 are not, and 19 is new.
    EXPECT_EQ(layout.ShadedVertices(16), 21);
    EXPECT_EQ(layout.ShadedVertices(32), 19);
}

} // namespace
