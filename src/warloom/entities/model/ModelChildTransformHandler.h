#pragma once

#include "warloom/entities/model/ModelChildHandler.h"

namespace Warloom {

/// Keeps the switch and the pose of a model's child. While nothing shows it, it moves with the model.
class ModelChildTransformHandler final : public ModelChildHandler<SceneObject> {
public:
    ModelChildTransformHandler(SceneObject& mainTransform, SceneObject& initial, int indexKey);

    [[nodiscard]] SceneObject* MainTransform() const { return mainTransform; }

    [[nodiscard]] bool IsActive() const { return heldBackIsActive.value_or(isActive); }
    void SetIsActive(bool value);
    [[nodiscard]] bool IsActiveCached() const { return heldBackIsActive.has_value(); }
    /// While cached, the object stays at `statePreCache` and changes of IsActive wait.
    void SetActiveCached(bool isActiveCached, bool statePreCache);

    [[nodiscard]] Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 value);
    [[nodiscard]] Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    [[nodiscard]] Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

private:
    void OnShow() override;
    [[nodiscard]] Quaternion ToMain(Quaternion world) const {
        return glm::inverse(mainTransform->Rotation()) * world;
    }

    Ref<SceneObject> mainTransform;
    bool isActive;
    std::optional<bool> heldBackIsActive;
    Vector3 localPosition;
    Vector3 positionToMain;
    Quaternion localRotation;
    Quaternion rotationToMain;
    Vector3 localScale;
};

} // namespace Warloom
