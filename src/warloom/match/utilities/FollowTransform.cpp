/*
 * Makes a source object follow a target by one step for each call of Update, as SetTarget last
 * configured it.
 */
#include "warloom/match/utilities/FollowTransform.h"

#include "warloom/match/helpers/Space.h"

namespace Warloom {

void FollowTransform::SetTarget(SceneObject* newTarget, Vector3 newOffset, bool withCallback,
                                bool followPosition, bool followRotation) {
    target = newTarget;
    offset = newOffset;
    enableCallback = withCallback;
    canFollowPosition = followPosition;
    canFollowRotation = followRotation;
}

void FollowTransform::Update() {
    if (!target) {
        if (enableCallback && targetInvalidCallback) {
            targetInvalidCallback();
        }
        return;
    }
    if (canFollowPosition) {
        // The offset is added along the world's axes, so it does not turn with the target.
        source->SetPosition(target->Position() + offset);
    }
    // This comes after the move, so the source passed on already stands at its new position.
    if (canFollowRotation) {
        source->SetRotation(WarloomHelper::GetLookRotation(*source, target->Position(), false, true));
    }
}

} // namespace Warloom
