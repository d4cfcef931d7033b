#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace Engine {

class ModelNode;

/// Draws a whole model, or a shape, at its object. Its limbs are no objects: an Animator on the same object
/// poses them, and a ModelNode ties an object to one. Copies of a model share their draw calls, whatever
/// their poses and colours.
class MeshRenderer final : public Component, public Enrolled<MeshRenderer> {
public:
    static constexpr std::string_view MainColor = "_Color";

    static void Describe(Class<MeshRenderer>& type);

    /// Null when it has neither a model nor a shape.
    [[nodiscard]] Model* GetModel() const;

    /// The functions that take a slot throw std::out_of_range for one that is not below this.
    [[nodiscard]] int MaterialCount() const;
    [[nodiscard]] Material& GetMaterial(int slot) const;
    /// Null goes back to the model's own. Either way the slot shows the material's colour again.
    void SetMaterial(int slot, Material* material);

    /// The colour of a slot on this renderer alone, in place of the material's.
    [[nodiscard]] Color GetColor(int slot) const;
    void SetColor(int slot, Color color);
    /// Materials have one colour property, MainColor; any other is ignored.
    void SetColor(int slot, std::string_view property, Color color);

    /// Among blended surfaces a higher order lies on top. Blob shadows are at 0.
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    /// Of the soft shadow on the ground under it, in its own units; 0 for none.
    [[nodiscard]] float ShadowRadius() const { return shadow; }
    /// Whether the fog of war hides it altogether, as it must an enemy, and not just darkens it.
    [[nodiscard]] bool IsHiddenInFog() const { return hiddenInFog; }

    /// In the world, around the model at rest.
    [[nodiscard]] Bounds GetBounds() const;
    /// Where each node of the model is now, relative to the object.
    void PoseNodes(std::vector<NodePose>& poses) const;

private:
    void OnWake() override;
    void OnEnable() override { Enrol(); }
    void OnDisable() override { Withdraw(); }

    [[nodiscard]] std::size_t CheckedSlot(int slot) const;

    Ref<Model> model;
    Shape shape = Shape::none;
    std::vector<Ref<Material>> materials;     ///< By slot; those left out are the model's own.
    std::vector<std::optional<Color>> colors; ///< By slot.
    int sortingOrder = 0;
    float shadow = 0;
    bool hiddenInFog = false;
    std::vector<Ref<ModelNode>> drivers;
};

} // namespace Engine
