/*
 * Takes over the lists of a model, works out its bounds at rest once, and finds nodes and clips by
 * a linear search, in which the first of equal names wins.
 */
#include "engine/render/Model.h"

namespace Engine {

Model::Model(std::vector<Node> allNodes, std::vector<Vertex> allVertices, std::vector<Slot> slots,
             std::vector<AnimationClip> clips)
    : nodes(std::move(allNodes)), vertices(std::move(allVertices)), slots(std::move(slots)),
      clips(std::move(clips)) {
    std::vector<NodePose> poses;
    poses.reserve(nodes.size());
    for (const Node& node : nodes) {
        // A parent's pose is there to read only because parents come before their children in the
        // list.
        poses.push_back(node.parent < 0 ? node.rest : poses[node.parent].Then(node.rest));
    }
    Vector3 min(Infinity);
    Vector3 max(-Infinity);
    for (const Vertex& vertex : vertices) {
        const Vector3 position =
            poses[static_cast<std::size_t>(vertex.node)].Then({vertex.position}).position;
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Without vertices, min and max are still infinite, so the bounds keep their default.
    if (!vertices.empty()) {
        bounds = {(min + max) / 2.0F, (max - min) / 2.0F};
    }
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found != nodes.end() ? static_cast<int>(found - nodes.begin()) : -1;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

} // namespace Engine
