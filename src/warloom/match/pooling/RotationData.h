#pragma once

#include "warloom/Forward.h"

namespace Warloom {

enum class RotationType { free, lookAtPosition, lookAwayFromPosition };

/// How to turn something: to a given rotation, or towards or away from a point.
struct RotationData {
    RotationData(Quaternion value = {}) : value(value) {}
    /// The rotation of a template; the identity without one.
    explicit RotationData(const Engine::Component* original);
    RotationData(RotationType type, Vector3 lookPosition, bool fixYRotation)
        : type(type), lookPosition(lookPosition), fixYRotation(fixYRotation) {}

    /// Only a `free` rotation can be local.
    void Apply(SceneObject& object, bool localTransform) const;

    RotationType type = RotationType::free;
    Quaternion value;
    Vector3 lookPosition;
    bool fixYRotation = false; ///< Ignore the difference in height.
};

} // namespace Warloom
