#pragma once

#include "engine/render/MeshBatches.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/TextureCache.h"

namespace Engine {

/// Draws meshes, lit and under the fog. The matrices of all nodes go into one texture, where each vertex
/// finds its own: so one call draws every copy of a model's material, each in a pose of its own.
class MeshPass {
public:
    explicit MeshPass(TextureCache& textures);

    DrawnCount Draw(const MeshBatches& meshes, const Matrix4& viewProjection);

private:
    struct Geometry {
        explicit Geometry(const Model& model);

        struct Slot {
            std::size_t firstIndex = 0;
            std::size_t indexCount = 0;
            std::size_t vertices = 0; ///< That the device shades to draw it once.
            bool faceted = false;
        };

        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        std::vector<Slot> slots; ///< As laid out for the device (MeshLayout).
    };

    /// A program, for faceted slots or for those whose corners blend, and where its uniforms are.
    struct Shading {
        explicit Shading(std::string_view definition);

        Gl::Program program;
        GLint tiling = program.Find("tiling");
        GLint lit = program.Find("lit");
        GLint additive = program.Find("additive");
        GLint textured = program.Find("textured");
    };

    void UploadNodes(const std::vector<MeshBatches::NodeMatrix>& nodes);
    void Use(const Shading& shading);
    void SetLightAndFog(const Gl::Program& program);
    void SetSurface(const MeshBatches::Key& key);
    /// Answers the vertices drawn.
    std::int64_t DrawBatch(const MeshBatches::Batch& batch, const Geometry& geometry,
                           const Geometry::Slot& slot);

    TextureCache& textures;
    Shading faceted;
    Shading blended;
    const Shading* inUse = nullptr;
    Gl::Buffer instances;
    Gl::Image nodeImage;
    int nodeRows = 0; ///< That the image has room for.
    std::unordered_map<Ref<const Model>, Geometry> geometries;
};

} // namespace Engine
