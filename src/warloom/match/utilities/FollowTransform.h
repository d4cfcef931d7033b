#pragma once

#include "warloom/Forward.h"

#include <functional>

namespace Warloom {

/// Keeps one object on another, or facing it, without making it its child.
class FollowTransform {
public:
    FollowTransform() = default;
    explicit FollowTransform(SceneObject& source, std::function<void()> targetInvalidCallback = {})
        : source(&source), targetInvalidCallback(std::move(targetInvalidCallback)) {}

    [[nodiscard]] bool HasTarget() const { return target != nullptr; }
    /// With `withCallback`, each Update calls back for as long as the target is missing.
    void SetTarget(SceneObject* newTarget, Vector3 newOffset, bool withCallback, bool followPosition = true,
                   bool followRotation = false);
    void SetTarget(SceneObject* newTarget, bool withCallback, bool followPosition = true,
                   bool followRotation = false) {
        SetTarget(newTarget, Vector3(), withCallback, followPosition, followRotation);
    }
    void ResetTarget() { SetTarget(nullptr, false); }

    /// The owner calls it in every frame.
    void Update();

private:
    Ref<SceneObject> source;
    bool canFollowPosition = true;
    bool canFollowRotation = false;
    bool enableCallback = false;
    std::function<void()> targetInvalidCallback;
    Ref<SceneObject> target;
    Vector3 offset;
};

} // namespace Warloom
