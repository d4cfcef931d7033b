#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/Forward.h"

#include <deque>

namespace Engine {
class Camera;
class RectTransform;
class Tween;
} // namespace Engine

namespace Game {

/// Slides the battle camera along the lane under one finger, and flings it on at the release.
///
/// On an interface element that takes drags it also follows those, without limits; the game's scene does not
/// put it on one.
class CameraControllerTemp final : public virtual Engine::IDragHandler {
public:
    static void Describe(Engine::Class<CameraControllerTemp>& type);

    static void moveToStart();
    /// Whether the view has left the home end of the lane, where every battle begins.
    [[nodiscard]] static bool awayFromStart();
    /// Glides along the lane until the point is in the middle of the view, as far as the lane lets it.
    static void lookAt(Vector3 point);

    // Debug controls.
    void zoomPlus() { zoomBy(-Nudge); }
    void zoomMinus() { zoomBy(Nudge); }
    void yPlus() { raiseBy(Nudge); }
    void yMinus() { raiseBy(-Nudge); }
    void xPlus() { pitchBy(Nudge); }
    void xMinus() { pitchBy(-Nudge); }
    void zPlus() { advanceBy(Nudge); }
    void zMinus() { advanceBy(-Nudge); }

    static inline Instance<CameraControllerTemp> instance;

    bool moving = false; ///< Set while dragged and just after, so that a drag is never taken for a tap.

private:
    static constexpr float Nudge = 4;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;

    void fitViewToScreen();
    void CheckMouseButtonDown();
    void CheckMouseButton();
    void move();
    void endMoving();
    Routine clearMovingSoon();
    [[nodiscard]] static Vector3 withinLane(Vector3 position);
    [[nodiscard]] Vector3 startPosition() const;
    [[nodiscard]] float farEnd() const;
    [[nodiscard]] std::optional<float> zShowingWhole(Vector3 point) const;
    [[nodiscard]] float pointerZ(const Engine::PointerEvent& event) const;

    void zoomBy(float degrees);
    void raiseBy(float distance);
    void pitchBy(float degrees);
    void advanceBy(float distance) const;
    Engine::Tween pitchTo(float degrees) const;
    void updateCamTexts() const;

    Ref<Engine::Camera> cam;
    Ref<SceneObject> gameui; ///< The plane on which interface drags are measured.
    /// The controls along the top of the battle screen, below which the far end of the lane shows the hive.
    std::vector<Ref<Engine::RectTransform>> topBar;
    float moveSpeed = -0.1F;
    /// Degrees from the bottom to the top of a view wider than tall, where the upright one would show the
    /// lane too small to play: unset, the camera's own.
    std::optional<float> sidewaysFieldOfView;
    float uprightFieldOfView = 0;
    std::optional<bool> sideways; ///< Of the view that the field of view was last fitted to.
    Ref<Engine::Text> zoomText;
    Ref<Engine::Text> yText;
    Ref<Engine::Text> xText;

    Engine::Vector2 pressPosition;
    double lastPressTime = 0;
    float moveSpeedMulti = 1; ///< Lengthens the fling when presses come quickly.
    std::deque<Vector3> lastCamPoss;
    float dragStartCameraZ = 0;
    float dragStartPointerZ = 0;
};

} // namespace Game
