/*
 * Copies the parent's position in every frame, and one of its Euler angles if an axis is chosen.
 */
#include "game/battle/effects/FollowPositionOnly.h"

namespace Game {

void FollowPositionOnly::Describe(Engine::Class<FollowPositionOnly>& type) {
    type.Field("parent", &FollowPositionOnly::parent);
    type.Field("copyRotationAxis", &FollowPositionOnly::copyRotationAxis);
}

void FollowPositionOnly::OnFrame() {
    if (!parent) {
        return;
    }
    Object().SetPosition(parent->Position());
    if (copyRotationAxis != RotationAxis::None) {
        // `None` comes first in the enum, so subtracting `X` gives the index into the angles: `Y`
        // becomes 2 - 1 = 1.
        const int axis = static_cast<int>(copyRotationAxis) - static_cast<int>(RotationAxis::X);
        Vector3 angles = Object().EulerAngles();
        angles[axis] = parent->EulerAngles()[axis];
        Object().SetEulerAngles(angles);
    }
}

} // namespace Game
