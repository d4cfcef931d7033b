// The meshes and the picture that need no file.

#include "engine/core/AppStatic.h"
#include "engine/render/Model.h"

#include <array>

namespace Engine {

namespace {

class ShapeBuilder {
public:
    /// A square that a camera with that rotation sees upright and from the front, `depth` before the origin.
    void AddFace(Vector3 viewAngles, float depth) {
        const Quaternion view = Euler(viewAngles);
        AddGrid(1, 1, [&](Vector2 uv) {
            // The face lies `depth` back from the origin, against the way the view looks, and its
            // normal points back at the camera.
            return Model::Vertex{view * Vector3(uv - 0.5F, -depth), view * -Axis::Forward, uv};
        });
    }

    void AddSphere() {
        // Rows run from pole to pole. The columns at u 0 and 1 coincide but keep their own
        // vertices, or the picture would run backwards across the last strip: 25 x 13 = 325
        // vertices.
        AddGrid(24, 12, [](Vector2 uv) {
            const Vector3 normal = Euler({90 - 180 * uv.y, -360 * uv.x, 0}) * Axis::Forward;
            return Model::Vertex{normal / 2.0F, normal, uv};
        });
    }

    // Moves the lists out of the builder, so it is called once, after the shapes are added.
    std::unique_ptr<Model> Finish() {
        std::vector<Model::Slot> slots(1);
        slots.front().material = std::make_unique<Material>();
        slots.front().indices = std::move(indices);
        return std::make_unique<Model>(std::vector<Model::Node>(1), std::move(vertices), std::move(slots),
                                       std::vector<AnimationClip>());
    }

private:
    template <class VertexAt> void AddGrid(std::uint32_t columns, std::uint32_t rows, VertexAt vertexAt) {
        for (std::uint32_t row = 0; row <= rows; ++row) {
            for (std::uint32_t column = 0; column <= columns; ++column) {
                const auto here = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(vertexAt(Vector2(column, row) / Vector2(columns, rows)));
                if (row < rows && column < columns) {
                    // The row above is not there yet, but its place is known, as a row has columns
                    // + 1 vertices. A cube's first face gets 0, 1, 3 and 0, 3, 2; its second
                    // starts at 4.
                    const std::uint32_t above = here + columns + 1;
                    indices.insert(indices.end(), {here, here + 1, above + 1, here, above + 1, above});
                }
            }
        }
    }

    std::vector<Model::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

std::unique_ptr<Model> Build(Shape shape) {
    ShapeBuilder builder;
    if (shape == Shape::sphere) {
        builder.AddSphere();
    } else if (shape == Shape::cube) {
        // Pitch and yaw of each view. Faces share no corners, 24 vertices in all, since their
        // normals differ there.
        for (const Vector2& view : {Vector2(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {270, 0}}) {
            builder.AddFace({view, 0}, 0.5F);
        }
    } else {
        builder.AddFace({shape == Shape::plane ? 90 : 0, 0, 0}, 0);
    }
    return builder.Finish();
}

AppStatic<std::array<std::unique_ptr<Model>, static_cast<std::size_t>(Shape::sphere) + 1>> shapes;
AppStatic<std::unique_ptr<Texture>> softDot;

} // namespace

Model* Model::Of(Shape shape) {
    std::unique_ptr<Model>& model = (*shapes).at(static_cast<std::size_t>(shape));
    // Built at the first call and kept in `shapes`, which owns it; `none` answers null.
    if (!model && shape != Shape::none) {
        model = Build(shape);
    }
    return model.get();
}

Texture& Texture::SoftDot() {
    constexpr int Side = 64;
    if (!*softDot) {
        softDot = std::make_unique<Texture>(Side, Side, PixelFormat::coverage);
        int index = 0;
        for (std::uint8_t& coverage : softDot->EditPixels()) {
            // 0 in the middle, 1 at the sides, 1.41 in the corners. Coverage is full up to 0.2,
            // about half at 0.6 and nothing from 1 on, so the square's edge never shows.
            const float fromCentre =
                Length(Vector2(index % Side, index / Side) / (Side - 1.0F) * 2.0F - 1.0F);
            coverage = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.2F, 1.0F, fromCentre)));
            ++index;
        }
    }
    return **softDot;
}

} // namespace Engine
