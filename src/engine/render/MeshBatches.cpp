/*
 * Turns the renderers that one camera sees into sorted draw batches, instance data and node
 * matrices. Collect empties the last result, tests each renderer by layer, frustum and fog, then
 * appends its nodes and an entry for each slot that is not fully transparent, with a shadow where
 * the renderer has one. Arrange must run last: it deals the entries out by batch index, and its
 * final sort makes those indices stale.
 */
#include "engine/render/MeshBatches.h"

#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"

namespace Engine {

namespace {

/// A clip may swing limbs, or lay the whole model down, outside its bounds at rest.
constexpr float AnimationMargin = 1.5F;
constexpr Color ShadowColor{0.02F, 0.02F, 0.08F, 0.5F};
/// In radii. Its picture is half faded well inside its own edge.
constexpr float ShadowWidth = 3;
/// How far a shadow lies from the feet, away from the sun, as a part of its radius.
constexpr float ShadowLean = 0.35F;

// Scales the rotation's columns and puts the position in the fourth, so a point is scaled, then
// turned, then moved.
Matrix4 ToMatrix(const NodePose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {{axes[0] * pose.scale.x, 0},
            {axes[1] * pose.scale.y, 0},
            {axes[2] * pose.scale.z, 0},
            {pose.position, 1}};
}

bool IsSeen(const MeshRenderer& renderer, const Model& model, const Frustum& frustum) {
    const SceneObject& object = renderer.Object();
    const Bounds& bounds = model.GetBounds();
    // The scaled half diagonal: extents of (1, 2, 2) at scale 1 give 3, or 4.5 for a model with
    // clips. The shadow's radius is added below, since a shadow may reach beyond its model.
    const float radius =
        Length(bounds.extents * object.Scale()) * (model.Clips().empty() ? 1 : AnimationMargin);
    return frustum.Touches(object.LocalToWorld(bounds.center), radius + renderer.ShadowRadius()) &&
           !(renderer.IsHiddenInFog() && FogOfWar::Hides(object.Position()));
}

} // namespace

MeshBatches::MeshBatches() : shadowMaterial(ShadowColor, false, Blend::alpha) {
    shadowMaterial.SetMainTexture(&Texture::SoftDot());
}

void MeshBatches::Collect(const Camera& camera) {
    batches.clear();
    entries.clear();
    nodes.clear();
    const Frustum frustum(camera.ViewProjection());
    const Vector3 lightDirection = Sun::Light().direction;
    const Vector3 eye = camera.Object().Position();
    const Vector3 ahead = camera.Object().Forward();
    for (const MeshRenderer* renderer : MeshRenderer::Roster()) {
        const Model* model = renderer->GetModel();
        if (model && camera.GetLayerMask().Contains(renderer->Object().Layer()) &&
            IsSeen(*renderer, *model, frustum)) {
            const Vector3 middle = renderer->Object().LocalToWorld(model->GetBounds().center);
            AddModel(*renderer, *model, glm::dot(middle - eye, ahead));
            if (renderer->ShadowRadius() > 0) {
                AddShadow(*renderer, lightDirection);
            }
        }
    }
    Arrange();
}

void MeshBatches::AddModel(const MeshRenderer& renderer, const Model& model, float depth) {
    const std::size_t firstNode = nodes.size();
    const Matrix4 world = renderer.Object().WorldMatrix();
    renderer.PoseNodes(poses);
    for (const NodePose& pose : poses) {
        // Transposed, the matrix has its rows as columns, of which a NodeMatrix keeps the first
        // three; the fourth row, 0 0 0 1, is dropped.
        nodes.emplace_back(glm::transpose(world * ToMatrix(pose)));
    }
    const Vector3 scale = renderer.Object().Scale();
    // An odd number of negative scales reverses the winding: (-1, 1, 1) is mirrored, (-1, -1, 1)
    // is not. It is part of the key, so mirrored copies get batches of their own.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (int slot = 0; slot < std::ssize(model.Slots()); ++slot) {
        const Material& material = renderer.GetMaterial(slot);
        const Color color = renderer.GetColor(slot);
        const bool blended = material.GetBlend() != Blend::opaque || color.a < 1;
        if (color.a > 0) {
            // Opaque slots get sorting order 0, so that a difference in it alone does not split
            // their batch.
            Add({&model, &material, slot, mirrored, blended, blended ? renderer.SortingOrder() : 0}, color,
                firstNode, depth);
        }
    }
}

void MeshBatches::AddShadow(const MeshRenderer& renderer, Vector3 lightDirection) {
    const SceneObject& object = renderer.Object();
    const float radius = renderer.ShadowRadius() * std::abs(object.Scale().x);
    const Vector3 place = Flat(object.Position() + lightDirection * radius * ShadowLean);
    // The size of nodes is read before the shadow's matrix is appended, so it is that matrix's
    // index; the order of these two statements matters.
    Add({.model = Model::Of(Shape::plane), .material = &shadowMaterial, .blended = true}, ShadowColor,
        nodes.size());
    nodes.emplace_back(glm::transpose(ToMatrix({place, {}, Vector3(ShadowWidth * radius)})));
}

void MeshBatches::Add(const Key& key, Color color, std::size_t firstNode, float depth) {
    // A search is quicker than a hash for the few dozen batches of a scene.
    auto batch = std::ranges::find(batches, key, &Batch::key);
    if (batch == batches.end()) {
        batch = batches.insert(batch, {key});
    }
    ++batch->instanceCount;
    batch->nearest = std::min(batch->nearest, depth);
    entries.push_back({static_cast<std::size_t>(batch - batches.begin()),
                       {color, static_cast<float>(firstNode)},
                       key.blended ? 0 : depth,
                       entries.size()});
}

void MeshBatches::Arrange() {
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.depth, entry.order); });
    std::size_t next = 0;
    for (Batch& batch : batches) {
        batch.firstInstance = next;
        // Counts of 3 and 2 give starts of 0 and 3. Each count is zeroed because the loop below
        // counts it up again as its write position.
        next += std::exchange(batch.instanceCount, 0);
    }
    instances.resize(entries.size());
    for (const Entry& entry : entries) {
        Batch& batch = batches[entry.batch];
        instances[batch.firstInstance + batch.instanceCount++] = entry.instance;
    }
    // False sorts before true, so opaque batches come first, and shadows precede other blended
    // batches of equal sorting order. The starts all differ, which settles ties.
    std::ranges::sort(batches, {}, [this](const Batch& batch) {
        const bool afterShadows = batch.key.material != &shadowMaterial;
        // The ground, whose middle lies far off, goes after what stands on it; a phone's graphics processor
        // then shades each pixel of it once instead of once more under every unit and rock.
        const float nearest = batch.key.blended ? 0 : batch.nearest;
        return std::tuple(batch.key.blended, batch.key.sortingOrder, afterShadows, nearest,
                          batch.firstInstance);
    });
}

} // namespace Engine
