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

        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        std::vector<std::size_t> firstIndexOfSlot;
        std::vector<std::size_t> verticesOfSlot; ///< How many different vertices its indices name.
    };

    void UploadNodes(const std::vector<MeshBatches::NodeMatrix>& nodes);
    void SetLightAndFog();
    void SetSurface(const MeshBatches::Key& key);
    /// Answers the vertices drawn.
    std::int64_t DrawBatch(const MeshBatches::Batch& batch);

    TextureCache& textures;
    Gl::Program program;
    GLint tilingUniform = program.Find("tiling");
    GLint litUniform = program.Find("lit");
    GLint additiveUniform = program.Find("additive");
    GLint texturedUniform = program.Find("textured");
    Gl::Buffer instances;
    Gl::Image nodeImage;
    int nodeRows = 0; ///< That the image has room for.
    std::unordered_map<Ref<const Model>, Geometry> geometries;
};

} // namespace Engine
