#pragma once

#include "warloom/match/contracts/IGameService.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Warloom {

/// The minimap: its camera, the canvas for what is drawn over it, and the pointer on it.
class IMinimapCameraController : public virtual IPreRunGamePriorityService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override {
        return typeid(IMinimapCameraController);
    }

    [[nodiscard]] virtual Engine::Camera* MinimapCamera() const = 0;
    [[nodiscard]] virtual Engine::Canvas* MinimapCanvas() const = 0;

    /// Over the minimap, and over ground there.
    [[nodiscard]] virtual bool IsMouseOverMinimap() const = 0;
    /// `height` becomes the z of the result. A point beyond the canvas's bounds is mapped like any other.
    virtual bool WorldPointToLocalPointInMinimapCanvas(Vector3 worldPoint, Vector3& localPoint,
                                                       float height = 0) const = 0;
    /// In the minimap camera's pixels.
    [[nodiscard]] virtual Vector2 WorldPointToScreenPoint(Vector3 worldPoint) const = 0;
};

} // namespace Warloom
