/*
 * Holds a rotation, or a point to look at, and turns an object by it.
 */
#include "warloom/match/pooling/RotationData.h"

#include "warloom/match/helpers/Space.h"

namespace Warloom {

RotationData::RotationData(const Engine::Component* original)
    : value(Exists(original) ? original->Object().Rotation() : Quaternion()) {}

void RotationData::Apply(SceneObject& object, bool localTransform) const {
    if (type != RotationType::free) {
        const bool reversed = type == RotationType::lookAwayFromPosition;
        // Computed from where the object stands now, so it must be placed before this call;
        // `value` is not used here.
        object.SetRotation(WarloomHelper::GetLookRotation(object, lookPosition, reversed, fixYRotation));
    } else if (localTransform) {
        object.SetLocalRotation(value);
    } else {
        object.SetRotation(value);
    }
}

} // namespace Warloom
