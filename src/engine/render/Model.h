#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Geometry.h"
#include "engine/render/Material.h"

namespace Engine {

/// The meshes that need no file. Each is one unit across, about its origin, with one material slot.
enum class Shape {
    none,
    plane, ///< Lies flat and faces up; its texture's top is towards +z.
    quad,  ///< Stands upright and faces -z, towards a camera that has the same rotation.
    cube,
    sphere,
};

/// Rigid limbs in a tree of named nodes, their materials, and the clips that move them.
class Model final : public Asset {
public:
    static constexpr std::string_view Folder = "models";

    struct Vertex {
        Vector3 position; ///< Relative to its node.
        Vector3 normal;
        Vector2 uv;
        Vector4 color{1}; ///< sRGB.
        float node = 0;
    };
    /// The triangles of all limbs that have one material.
    struct Slot {
        std::unique_ptr<Material> material;
        std::vector<std::uint32_t> indices;
    };
    struct Node {
        std::string name;
        int parent = -1; ///< Always before it in the list; -1 for none.
        NodePose rest;
    };

    /// Reads a glTF binary, and mirrors x, which points the other way there.
    [[nodiscard]] static std::unique_ptr<Model> Load(const std::string& bytes);
    /// Null for Shape::none.
    [[nodiscard]] static Model* Of(Shape shape);

    Model(std::vector<Node> nodes, std::vector<Vertex> vertices, std::vector<Slot> slots,
          std::vector<AnimationClip> clips);

    [[nodiscard]] const std::vector<Node>& Nodes() const { return nodes; }
    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<Slot>& Slots() const { return slots; }
    [[nodiscard]] const std::vector<AnimationClip>& Clips() const { return clips; }
    /// At rest.
    [[nodiscard]] const Bounds& GetBounds() const { return bounds; }

    /// -1 when there is none.
    [[nodiscard]] int FindNode(std::string_view name) const;
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const;

private:
    std::vector<Node> nodes;
    std::vector<Vertex> vertices;
    std::vector<Slot> slots;
    std::vector<AnimationClip> clips;
    Bounds bounds;
};

} // namespace Engine
