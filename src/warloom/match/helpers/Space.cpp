/*
 * Works out rotations that face a point or turn from it, and looks up layers by name.
 */
#include "warloom/match/helpers/Space.h"

#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom::WarloomHelper {

Quaternion GetLookRotation(const SceneObject& object, Vector3 targetPosition, bool reversed,
                           bool fixYRotation) {
    // From (0, 0, 0) to a target at (3, 5, 4) this is (3, 5, 4), or (-3, -5, -4) when reversed;
    // fixYRotation then makes the height 0.
    Vector3 direction = reversed ? object.Position() - targetPosition : targetPosition - object.Position();
    if (fixYRotation) {
        direction.y = 0;
    }
    // The zero vector has no direction: it arises on the point itself or, with fixYRotation,
    // straight above or below it.
    return Engine::Approximately(direction, Vector3()) ? object.Rotation() : Engine::LookRotation(direction);
}

void LookAwayFrom(SceneObject& object, Vector3 awayFrom, bool fixYRotation) {
    object.SetRotation(GetLookRotation(object, awayFrom, true, fixYRotation));
}

int TryNameToLayer(std::string_view name) {
    const int layer = Engine::Layers::Find(name);
    if (layer < 0) {
        LogError(Format("[WarloomHelper] Unable to find a layer for the name '{0}'. If you are running for "
                        "the first time, then import the demo layers form 'Warloom -> Configure Demo Layers' "
                        "in the top bar.",
                        name));
    }
    return layer;
}

} // namespace Warloom::WarloomHelper
