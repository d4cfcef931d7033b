#pragma once

#include "warloom/selection/contracts/IMainCameraControlHandler.h"

namespace Warloom {

/// Moves the main camera over the ground.
class IMainCameraPanningHandler : public virtual IMainCameraControlHandler {
public:
    [[nodiscard]] virtual bool IsPanning() const = 0;
    /// The smoothed request, before it is turned by the camera's yaw.
    [[nodiscard]] virtual Vector3 LastPanDirection() const = 0;
    [[nodiscard]] virtual float CurrPanningSpeed() const = 0;
    [[nodiscard]] virtual bool IsFollowingTarget() const = 0;
    /// How far the camera stands from the point that it looks at, at its present height.
    [[nodiscard]] virtual float CurrOffsetX() const = 0;
    [[nodiscard]] virtual float CurrOffsetZ() const = 0;

    /// With `smooth` it goes only that share of the way.
    virtual void LookAt(Vector3 targetPosition, bool smooth, float smoothFactor = 0.1F) = 0;
    /// Null stops following. The flag makes no difference to the handlers here.
    virtual void SetFollowTarget(SceneObject* target, bool lockMovementUntilCentered = true) = 0;
    /// Within the panning limits.
    virtual void SetPosition(Vector3 position) = 0;
};

} // namespace Warloom
