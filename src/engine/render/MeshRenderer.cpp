/*
 * Holds what one object shows: a model or a built-in shape, with materials and colours that
 * override the model's slot by slot. Lookups fall back from the renderer's colour to its
 * material's, and from its material to the model's own. Waking links the child objects that carry
 * a ModelNode, and PoseNodes then combines rest pose, animation and those that drive nodes into
 * poses in the model's space.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelNode.h"

namespace Engine {

void MeshRenderer::Describe(Class<MeshRenderer>& type) {
    type.Base<Component>();
    type.Field("model", &MeshRenderer::model);
    type.Field("shape", &MeshRenderer::shape);
    type.Field("materials", &MeshRenderer::materials);
    type.Field("colors", &MeshRenderer::colors);
    type.Field("sortingOrder", &MeshRenderer::sortingOrder);
    type.Field("shadow", &MeshRenderer::shadow);
    type.Field("hiddenInFog", &MeshRenderer::hiddenInFog);
}

void MeshRenderer::OnWake() {
    // A shape's model is made at its first use: here, on the main thread, rather than in an animator's step
    // on a worker thread.
    if (!GetModel()) {
        return;
    }
    std::vector<NodePose> poses;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (auto* node = Object().Child(i).GetComponent<ModelNode>()) {
            // Posed again for each child, because a driver linked in an earlier turn already
            // changes the result.
            PoseNodes(poses);
            node->AttachTo(*this, poses);
            if (node->Link() == NodeLink::drives) {
                drivers.emplace_back(node);
            }
        }
    }
}

Model* MeshRenderer::GetModel() const {
    return model ? model.Get() : Model::Of(shape);
}

int MeshRenderer::MaterialCount() const {
    const Model* shown = GetModel();
    return shown ? static_cast<int>(shown->Slots().size()) : 0;
}

std::size_t MeshRenderer::CheckedSlot(int slot) const {
    // Also throws for every slot while there is no model, as the count is then 0; so callers may
    // use GetModel() unchecked afterwards.
    if (slot < 0 || slot >= MaterialCount()) {
        throw std::out_of_range(Format("{0} has no material slot {1}", Object().Path(), slot));
    }
    return static_cast<std::size_t>(slot);
}

Material& MeshRenderer::GetMaterial(int slot) const {
    const std::size_t index = CheckedSlot(slot);
    return index < materials.size() && materials[index] ? *materials[index]
                                                        : *GetModel()->Slots()[index].material;
}

void MeshRenderer::SetMaterial(int slot, Material* material) {
    const std::size_t index = CheckedSlot(slot);
    // Only ever grows: setting slot 2 first leaves slots 0 and 1 empty, and these still show the
    // model's materials.
    materials.resize(std::max(materials.size(), index + 1));
    materials[index] = material;
    if (index < colors.size()) {
        // Dropped so that the new material's own colour shows; a colour meant to last must be set
        // after the material.
        colors[index].reset();
    }
}

Color MeshRenderer::GetColor(int slot) const {
    const std::size_t index = CheckedSlot(slot);
    if (index < colors.size()) {
        if (const std::optional<Color>& color = colors[index]) {
            return *color;
        }
    }
    return GetMaterial(slot).GetColor();
}

void MeshRenderer::SetColor(int slot, Color color) {
    const std::size_t index = CheckedSlot(slot);
    colors.resize(std::max(colors.size(), index + 1));
    colors[index] = color;
}

void MeshRenderer::SetColor(int slot, std::string_view property, Color color) {
    if (property == MainColor) {
        SetColor(slot, color);
    }
}

Bounds MeshRenderer::GetBounds() const {
    const Model* shown = GetModel();
    const Bounds local = shown ? shown->GetBounds() : Bounds();
    const Matrix4 world = Object().WorldMatrix();
    Vector3 extents;
    for (int axis = 0; axis < 3; ++axis) {
        // Sums the absolute reach of each turned and scaled axis, giving a box along the world's
        // axes: extents (1, 2, 3) turned a quarter about y become (3, 2, 1).
        extents += glm::abs(Vector3(world[axis])) * local.extents[axis];
    }
    return {world * Vector4(local.center, 1), extents};
}

void MeshRenderer::PoseNodes(std::vector<NodePose>& poses) const {
    poses.clear();
    const Model* shown = GetModel();
    if (!shown) {
        return;
    }
    for (const Model::Node& node : shown->Nodes()) {
        poses.push_back(node.rest);
    }
    if (const auto* animator = GetComponent<Animator>()) {
        animator->Pose(poses);
    }
    // Needs parents listed before their children, since a parent's pose must already be in the
    // model's space when a child is added to it.
    for (std::size_t node = 0; node < poses.size(); ++node) {
        if (const int parent = shown->Nodes()[node].parent; parent >= 0) {
            poses[node] = poses[static_cast<std::size_t>(parent)].Then(poses[node]);
        }
        for (const ModelNode* driver : drivers) {
            if (driver && driver->Drives(static_cast<int>(node))) {
                // Replaces the pose after the parent is applied, so the parent does not move it,
                // while later children of this node follow it.
                poses[node] = driver->DrivenPose();
            }
        }
    }
}

} // namespace Engine
