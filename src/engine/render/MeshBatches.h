#pragma once

#include "engine/render/Model.h"

namespace Engine {

class Camera;
class MeshRenderer;

/// What one camera sees of the scene's meshes, posed and grouped into as few draw calls as can be. It needs
/// no graphics device, and reuses its memory from one drawing to the next.
class MeshBatches {
public:
    /// The upper three rows of a node's matrix into the world.
    using NodeMatrix = glm::mat3x4;

    struct Instance {
        Color color;
        float firstNode = 0; ///< Where its nodes begin in Nodes().
    };
    /// What the instances of one draw call have in common.
    struct Key {
        const Model* model = nullptr;
        const Material* material = nullptr;
        int slot = 0;
        bool mirrored = false;
        bool blended = false;
        int sortingOrder = 0;

        bool operator==(const Key&) const = default;
    };
    struct Batch {
        Key key;
        std::size_t firstInstance = 0;
        std::size_t instanceCount = 0;
        float nearest = Infinity; ///< How far ahead of the camera the middle of its nearest copy lies.
    };

    MeshBatches();

    void Collect(const Camera& camera);

    /// In drawing order: the opaque ones nearest first, so that the depth test turns away what they hide
    /// before it is shaded; then the blended ones by their sorting order. An opaque batch's copies are drawn
    /// nearest first too.
    [[nodiscard]] const std::vector<Batch>& Batches() const { return batches; }
    [[nodiscard]] const std::vector<Instance>& Instances() const { return instances; }
    [[nodiscard]] const std::vector<NodeMatrix>& Nodes() const { return nodes; }

private:
    struct Entry {
        std::size_t batch;
        Instance instance;
        float depth; ///< Of an opaque copy; 0 for a blended one, whose copies keep the order of the scene.
        std::size_t order; ///< Among the entries, as they were added.
    };

    void AddModel(const MeshRenderer& renderer, const Model& model, float depth);
    void AddShadow(const MeshRenderer& renderer, Vector3 lightDirection);
    void Add(const Key& key, Color color, std::size_t firstNode, float depth = 0);
    void Arrange();

    Material shadowMaterial;
    std::vector<Batch> batches;
    std::vector<Entry> entries;
    std::vector<Instance> instances;
    std::vector<NodeMatrix> nodes;
    std::vector<NodePose> poses;
};

} // namespace Engine
