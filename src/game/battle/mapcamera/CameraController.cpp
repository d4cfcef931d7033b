/*
 * Moves and zooms an orthographic camera over a map through two separate components. The first is
 * driven by actions: each drag step moves the camera and records where it was, the end of the drag
 * flings it on, and a glide set by `moveToTarget` advances in the late frame until it arrives or a
 * drag cancels it. The second reads touches or the mouse itself in every frame. Both share the
 * pinch detection, the clamping to a box and the zoom, where a smaller orthographic size means a
 * closer view.
 */
#include "game/battle/mapcamera/CameraController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Game {

namespace {
constexpr std::size_t RecordedSteps = 10;
// A glide of 3 seconds, as `moveToTransform` asks for, covers 0.07 / 3, or about 0.023, of the way
// left per frame.
constexpr float GlideShare = 0.07F; ///< Of the way left, in each frame of a glide of one second.
// Covering a share of the rest never quite reaches the target, so this distance ends the glide.
// From 10 units away, at a duration of 1, that takes 96 frames.
constexpr float Arrived = 0.01F;
constexpr float PlantSize = 11;
constexpr float DefaultSize = 12;
constexpr float ZoomSeconds = 1;
constexpr float FlingSeconds = 1;
// A drag keeps within one box and a fling within a slightly smaller one: the map's edge.
constexpr Engine::Vector2 DragX{-65, 115};
constexpr Engine::Vector2 DragZ{-30, 137};
constexpr Engine::Vector2 FlingX{-60, 100};
constexpr Engine::Vector2 FlingZ{-25, 132};

// Limits x and z, each box giving its lower bound in `x` and its upper in `y`; the height passes
// through unchanged.
Vector3 within(Vector3 point, Engine::Vector2 x, Engine::Vector2 z) {
    return {Engine::Clamp(point.x, x.x, x.y), point.y, Engine::Clamp(point.z, z.x, z.y)};
}

void zoom(Engine::Camera& camera, float offset, float speed, Engine::Vector2 bounds) {
    Log::Info(Format("Zoom: {0} {1}", offset, speed));
    if (offset == 0) {
        return;
    }
    // A positive offset zooms in: from size 12, an offset of 5 at speed 0.1 gives 11.5. The result
    // is held within `bounds`.
    const float size = Engine::Clamp(camera.OrthographicSize() - offset * speed, bounds.x, bounds.y);
    Log::Info(Format("size: {0}", size));
    camera.SetOrthographicSize(size);
}
} // namespace

void CameraController::Describe(Engine::Class<CameraController>& type) {
    type.Field("cam", &CameraController::cam).Required();
    type.Field("moveSpeed", &CameraController::moveSpeed);
    type.Field("minZoom", &CameraController::minZoom);
    type.Field("maxZoom", &CameraController::maxZoom);
    type.Field("zoomStepSize", &CameraController::zoomStepSize);
    type.Field("ZoomSpeedTouch", &CameraController::ZoomSpeedTouch);
    type.Action("move", &CameraController::move);
    type.Action("endMoving", &CameraController::endMoving);
    type.Action("zoomScroll", &CameraController::zoomScroll);
    type.Action("zoomToDefault", &CameraController::zoomToDefault);
    type.Action("zoomToPlant", &CameraController::zoomToPlant);
    type.Action("moveToTransform", &CameraController::moveToTransform);
}

void CameraController::OnLateFrame() {
    // Pinches are handled even during a glide, which changes the position and not the size.
    if (const std::optional<float> offset = pinch.step()) {
        ZoomCamera(*offset, ZoomSpeedTouch);
    }
    if (!gliding) {
        return;
    }
    SceneObject& camera = cam->Object();
    // The clamp keeps a very short duration from overshooting: 0.05 would give 1.4, and instead
    // the camera lands in one frame.
    const float share = Engine::Clamp01(GlideShare / duration);
    camera.SetPosition(camera.Position() + (target - camera.Position()) * share);
    if (Engine::Distance(camera.Position(), target) < Arrived) {
        gliding = false;
    }
}

void CameraController::ZoomCamera(float offset, float speed) {
    zoom(*cam, offset, speed, {minZoom, maxZoom});
}

// Only sets the goal; `OnLateFrame` does the moving. The zoom is a tween with its own length of
// one second, whatever `seconds` says. A new call replaces the goal of a glide under way.
void CameraController::moveToTarget(Vector3 point, float seconds, bool toPlant) {
    Log::Info(Format("moveToTarget: {0}", point));
    target = point;
    duration = seconds;
    gliding = true;
    Tweens::OrthographicSize(*cam, toPlant ? PlantSize : DefaultSize, ZoomSeconds);
}

void CameraController::move() {
    gliding = false;
    SceneObject& camera = cam->Object();
    // A fling still running from the last drag would go on moving the camera against the pointer.
    Tweens::Kill(camera);
    const Engine::Vector2 motion(Engine::Input::GetAxis("Mouse X"), Engine::Input::GetAxis("Mouse Y"));
    // Scaling by the size makes a drag cover more ground when zoomed out: at size 12 the factor is
    // -0.3 * 12 = -3.6. The negative speed moves the camera against the pointer, so the map seems
    // to follow it.
    const float reach = moveSpeed * cam->OrthographicSize();
    const Vector3 step = camera.Rotation() * Vector3(motion.x * reach, 0, motion.y * reach);
    camera.SetPosition(within(camera.Position() + step, DragX, DragZ));
    lastCamPoss.push_back(camera.Position());
    // Keeps the newest ten positions, so the fling reflects how the drag ended and not its whole
    // path.
    if (lastCamPoss.size() > RecordedSteps) {
        lastCamPoss.pop_front();
    }
    moving = true;
}

void CameraController::endMoving() {
    // Comes before the early return, so that the flag also falls when no step was recorded.
    moving = false;
    if (lastCamPoss.empty()) {
        return; // No drag step was recorded, so there is nothing to fling on from.
    }
    SceneObject& camera = cam->Object();
    const Vector3 here = camera.Position();
    // Repeats the recorded displacement once more: from x 20 to 26, the fling aims at 32. A drag
    // that stopped beyond the smaller box, say at x 110, is drawn back to 100.
    Tweens::Move(camera, within(here + (here - lastCamPoss.front()), FlingX, FlingZ), FlingSeconds);
    // The next fling must measure its own drag only.
    lastCamPoss.clear();
}

// Steps by a fixed size in the wheel's direction, however far it turned.
void CameraController::zoomScroll() {
    const float wheel = Engine::Input::GetAxis("Mouse ScrollWheel");
    const float size = cam->OrthographicSize();
    if (wheel > 0 && size > minZoom) {
        cam->SetOrthographicSize(size - zoomStepSize);
    } else if (wheel < 0 && size < maxZoom) {
        cam->SetOrthographicSize(size + zoomStepSize);
    }
}

void CameraController::zoomToDefault() {
    Tweens::OrthographicSize(*cam, DefaultSize, ZoomSeconds);
}

void CameraController::zoomToPlant() {
    Tweens::OrthographicSize(*cam, PlantSize, ZoomSeconds);
}

void CameraHandler::Describe(Engine::Class<CameraHandler>& type) {
    type.Field("cam", &CameraHandler::cam).Required();
    type.Field("PanSpeed", &CameraHandler::PanSpeed);
    type.Field("ZoomSpeedTouch", &CameraHandler::ZoomSpeedTouch);
    type.Field("ZoomSpeedMouse", &CameraHandler::ZoomSpeedMouse);
    type.Field("BoundsX", &CameraHandler::BoundsX);
    type.Field("BoundsZ", &CameraHandler::BoundsZ);
    type.Field("ZoomBounds", &CameraHandler::ZoomBounds);
}

void CameraHandler::OnFrame() {
    // A finger that moved the pointer last stands for a touch device, which deliberately ignores the wheel.
    if (Engine::Input::PointerIsTouch()) {
        HandleTouch();
    } else {
        HandleMouse();
    }
}

void CameraHandler::HandleTouch() {
    const auto touches = Engine::Input::Touches();
    // A pinch takes the whole frame, so two fingers do not pan as well.
    if (const std::optional<float> offset = pinch.step()) {
        ZoomCamera(*offset, ZoomSpeedTouch);
        return;
    }
    if (touches.size() != 1) {
        return;
    }
    const Engine::Touch& touch = touches.front();
    // Only a finger that was alone when it touched down becomes the panning one. Another finger
    // would have no matching start position, and its first move would make the camera jump.
    if (touch.phase == Engine::TouchPhase::began) {
        lastPanPosition = touch.position;
        panFingerId = touch.id;
    } else if (touch.id == panFingerId && touch.phase == Engine::TouchPhase::moved) {
        PanCamera(touch.position);
    }
}

void CameraHandler::HandleMouse() {
    // The press only records where the drag starts; panning begins with the next frame in which
    // the button is held.
    if (Engine::Input::ButtonDown(0)) {
        lastPanPosition = Engine::Input::PointerPosition();
    } else if (Engine::Input::ButtonHeld(0)) {
        PanCamera(Engine::Input::PointerPosition());
    }
    ZoomCamera(Engine::Input::GetAxis("Mouse ScrollWheel"), ZoomSpeedMouse);
}

void CameraHandler::PanCamera(Engine::Vector2 newPanPosition) {
    // Viewport units make the pan depend on the share of the screen crossed and not on its
    // resolution. Vertical motion on the screen becomes motion along z.
    const Engine::Vector2 offset = cam->ScreenToViewportPoint(lastPanPosition - newPanPosition);
    SceneObject& camera = cam->Object();
    const Vector3 moved = camera.Position() + Vector3(offset.x * PanSpeed, 0, offset.y * PanSpeed);
    camera.SetPosition(within(moved, BoundsX, BoundsZ));
    // Each call measures from the last one. Motion spent against the edge of the box is used up
    // too, so the camera turns back as soon as the pointer does.
    lastPanPosition = newPanPosition;
}

void CameraHandler::ZoomCamera(float offset, float speed) {
    zoom(*cam, offset, speed, ZoomBounds);
}

} // namespace Game
