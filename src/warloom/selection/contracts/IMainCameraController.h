#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/selection/contracts/IMainCameraPanningHandler.h"
#include "warloom/selection/contracts/IMainCameraRotationHandler.h"
#include "warloom/selection/contracts/IMainCameraZoomHandler.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Warloom {

/// The main camera of a match, with the handlers that move it.
class IMainCameraController : public virtual IPreRunGamePriorityService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(IMainCameraController); }

    [[nodiscard]] virtual Engine::Camera* MainCamera() const = 0;
    /// Null when the interface has no camera of its own.
    [[nodiscard]] virtual Engine::Camera* MainCameraUI() const = 0;
    /// The pointer's travel in pixels since the handlers last read their input.
    [[nodiscard]] virtual Vector2 MousePositionDelta() const = 0;

    [[nodiscard]] virtual IMainCameraPanningHandler* PanningHandler() const = 0;
    [[nodiscard]] virtual IMainCameraRotationHandler* RotationHandler() const = 0;
    [[nodiscard]] virtual IMainCameraZoomHandler* ZoomHandler() const = 0;
    [[nodiscard]] virtual bool IsTransformUpdating() const = 0;
    [[nodiscard]] virtual bool IsOrthographic() const = 0;

    virtual void RaiseCameraTransformUpdated() = 0;

    [[nodiscard]] virtual Vector2 ScreenToViewportPoint(Vector2 position) const = 0;
    /// The ground under a screen point; off the map, the point as far in front of the camera as that is high.
    /// `applyOffset` takes the panning offsets off the result.
    [[nodiscard]] virtual Vector3 ScreenToWorldPoint(Vector2 position, bool applyOffset = true) const = 0;
    [[nodiscard]] virtual Engine::Ray ScreenPointToRay(Vector2 position) const = 0;

    /// May come several times in a frame.
    Event<IMainCameraController&> CameraTransformUpdated;
};

} // namespace Warloom
