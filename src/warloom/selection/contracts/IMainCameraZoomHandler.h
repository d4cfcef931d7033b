#pragma once

#include "warloom/selection/contracts/IMainCameraControlHandler.h"

namespace Warloom {

/// Brings the main camera closer to the ground, or narrows its view.
class IMainCameraZoomHandler : public virtual IMainCameraControlHandler {
public:
    /// Whether zoom changes the field of view (or orthographic size) and leaves the camera where it is.
    [[nodiscard]] virtual bool UseCameraNativeZoom() const = 0;
    [[nodiscard]] virtual float InitialHeight() const = 0;
    /// Looking at a point never puts the camera lower than this.
    [[nodiscard]] virtual float LookAtTargetMinHeight() const = 0;
    /// 1 when fully zoomed in, 0 when fully out; not clamped.
    [[nodiscard]] virtual float ZoomRatio() const = 0;
    [[nodiscard]] virtual float CurrZoomSpeed() const = 0;
    [[nodiscard]] virtual bool IsZooming() const = 0;

    /// Lifts the camera out of the band near the ground in which it flattens its pitch.
    virtual void DisableNearMinHeightPivot(bool resetRotation) = 0;
};

} // namespace Warloom
