/*
 * Puts an object where a named node of a model is: once in AttachTo, and again in each
 * MoveFollowers if it follows. AttachTo must come first, as it finds the index that MoveTo reads.
 * For a node that drives, DrivenPose gives the object's pose instead.
 */
#include "engine/render/ModelNode.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {
// Scratch space that each follower overwrites with the poses of its own model.
AppStatic<std::vector<NodePose>> followedPoses;
} // namespace

void ModelNode::Describe(Class<ModelNode>& type) {
    type.Base<Component>();
    type.Field("name", &ModelNode::name).Required();
    type.Field("link", &ModelNode::link);
}

void ModelNode::OnEnable() {
    if (link == NodeLink::follows) {
        Enrol();
    }
}

void ModelNode::OnDisable() {
    if (link == NodeLink::follows) {
        Withdraw();
    }
}

void ModelNode::AttachTo(MeshRenderer& parent, std::span<const NodePose> poses) {
    index = parent.GetModel()->FindNode(name);
    if (index < 0) {
        throw std::runtime_error(Format("{0} has no node '{1}'", parent.GetModel()->AssetName(), name));
    }
    renderer = &parent;
    MoveTo(poses);
}

void ModelNode::MoveTo(std::span<const NodePose> poses) const {
    const NodePose& pose = poses[static_cast<std::size_t>(index)];
    Object().SetLocalPosition(pose.position);
    Object().SetLocalRotation(pose.rotation);
}

NodePose ModelNode::DrivenPose() const {
    const SceneObject& object = Object();
    // A switched-off object gives a scale of zero, which shrinks the node to nothing.
    return {object.LocalPosition(), object.LocalRotation(),
            object.IsActiveSelf() ? object.LocalScale() : Vector3()};
}

void ModelNode::MoveFollowers() {
    for (const ModelNode* follower : Roster()) {
        // One that is enabled but not yet attached has no renderer.
        if (follower->renderer) {
            follower->renderer->PoseNodes(*followedPoses);
            follower->MoveTo(*followedPoses);
        }
    }
}

} // namespace Engine
