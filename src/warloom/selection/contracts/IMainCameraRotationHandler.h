#pragma once

#include "warloom/selection/contracts/IMainCameraControlHandler.h"

namespace Warloom {

/// Turns the main camera.
class IMainCameraRotationHandler : public virtual IMainCameraControlHandler {
public:
    [[nodiscard]] virtual bool HasInitialRotation() const = 0;
    [[nodiscard]] virtual Vector3 InitialEulerAngles() const = 0;
    /// Degrees a second for a request of 1.
    [[nodiscard]] virtual float CurrRotationSpeed() const = 0;
    [[nodiscard]] virtual bool IsRotating() const = 0;

    /// With `smooth` it turns back over the next frames.
    virtual void ResetRotation(bool smooth) = 0;
};

} // namespace Warloom
