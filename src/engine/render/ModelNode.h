#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

class MeshRenderer;

enum class NodeLink {
    rests,   ///< The object stays where the node is at rest, and costs nothing from then on.
    follows, ///< The object moves with the node, which takes a pose of the whole model in every frame.
    drives,  ///< The node moves with the object, and is hidden while that is switched off.
};

/// Ties its object to a named node of the model on its parent: a muzzle, a turret's head. When the model
/// wakes, the object is put where the node is.
class ModelNode final : public Component, public Enrolled<ModelNode> {
public:
    static void Describe(Class<ModelNode>& type);

    // --- For the engine

    static void MoveFollowers();
    /// `poses` are those of the model's nodes.
    void AttachTo(MeshRenderer& parent, std::span<const NodePose> poses);
    [[nodiscard]] bool Drives(int node) const { return link == NodeLink::drives && node == index; }
    [[nodiscard]] NodeLink Link() const { return link; }
    [[nodiscard]] NodePose DrivenPose() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void MoveTo(std::span<const NodePose> poses) const;

    std::string name;
    NodeLink link = NodeLink::rests;
    Ref<MeshRenderer> renderer;
    int index = -1;
};

} // namespace Engine
