#pragma once

#include "game/battle/mapcamera/PinchZoom.h"

#include <deque>

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// Moves the orthographic camera of a map seen from above: pinches zoom it, drags move and fling it, and the
/// tutorial glides it to a point. It takes no part in the lane battle.
///
/// Its glide deliberately covers a fixed share of the way in each frame, so its speed follows the frame rate.
class CameraController final : public Engine::Component {
public:
    static void Describe(Engine::Class<CameraController>& type);

    /// Glides to the point, and zooms to the size for a plant or for anything else.
    void moveToTarget(Vector3 point, float duration, bool toPlant);
    void moveToTransform(const SceneObject& target) { moveToTarget(target.Position(), 3, false); }
    /// One step of a drag, by the pointer's motion.
    void move();
    /// Flings on from the end of a drag.
    void endMoving();
    void zoomScroll();
    void zoomToDefault();
    void zoomToPlant();
    void ZoomCamera(float offset, float speed);

    [[nodiscard]] bool isGliding() const { return gliding; }

    static inline Instance<CameraController> instance;
    static inline AppStatic<bool> moving; ///< Between a drag step and the fling after it.

private:
    void OnWake() override { instance = this; }
    void OnLateFrame() override;

    Ref<Engine::Camera> cam;
    float moveSpeed = -0.3F;
    float minZoom = 8;
    float maxZoom = 20;
    float zoomStepSize = 0.5F;
    float ZoomSpeedTouch = 0.1F;

    PinchZoom pinch;
    Vector3 target;
    float duration = 1;
    bool gliding = false;
    std::deque<Vector3> lastCamPoss; ///< Of the current drag, the newest last.
};

/// Pans and zooms a camera over a map by itself, with one finger or the mouse, and pinches.
class CameraHandler final : public Engine::Component {
public:
    static void Describe(Engine::Class<CameraHandler>& type);

    void PanCamera(Engine::Vector2 newPanPosition);
    void ZoomCamera(float offset, float speed);

private:
    void OnFrame() override;
    void HandleTouch();
    void HandleMouse();

    Ref<Engine::Camera> cam;
    float PanSpeed = -0.3F;
    float ZoomSpeedTouch = 0.1F;
    float ZoomSpeedMouse = 0.5F;
    Engine::Vector2 BoundsX{-10, 5};
    Engine::Vector2 BoundsZ{-18, -4};
    Engine::Vector2 ZoomBounds{10, 85};

    PinchZoom pinch;
    Engine::Vector2 lastPanPosition;
    int panFingerId = -1;
};

} // namespace Game
