#pragma once

#include "warloom/Forward.h"

namespace Warloom::WarloomHelper {

/// The rotation with which the object faces the point, or away from it when `reversed`; its present one when
/// that gives no direction. `fixYRotation` ignores the difference in height.
[[nodiscard]] Quaternion GetLookRotation(const SceneObject& object, Vector3 targetPosition,
                                         bool reversed = false, bool fixYRotation = true);
void LookAwayFrom(SceneObject& object, Vector3 awayFrom, bool fixYRotation = false);

[[nodiscard]] inline bool IsInLayerMask(LayerMask mask, int layer) {
    return mask.Contains(layer);
}
/// -1, and an error in the log, for a name that no layer has.
[[nodiscard]] int TryNameToLayer(std::string_view name);

} // namespace Warloom::WarloomHelper
