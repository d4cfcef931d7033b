/*
 * Turns pointer presses into drags along the lane, and each release into a fling. The late frame
 * first refits the view to the screen's shape, then reads the pointer while a battle runs and no
 * interface element is selected. Drags, flings, glides and refits pass through one clamp, whose
 * home end follows from the field of view and whose far end follows from the lane's length, the
 * hive and the top controls. The debug nudges have fixed limits of their own. Tweens and drags
 * move the same camera, so whatever takes it over by hand or by glide kills the running tween
 * first.
 */
#include "game/battle/CameraControllerTemp.h"

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "warloom/entities/kinds/Unit.h"

namespace Game {

namespace Input = Engine::Input;
namespace {
// Home for the upright view; startPosition() shifts it back along z for a narrower one.
constexpr Vector3 StartPosition{Lane::CentreX, 30, 4};
constexpr float Pitch = 49;
constexpr float FarEndMargin = 22;
/// Between the hive's health bar and the controls above it at the far end, in fractions of the view's height.
constexpr float HiveClearance = 0.015F;
constexpr float DragThreshold = 30; ///< Pixels.
// The fling is measured over this window, from the oldest remembered position to the newest, which
// spans at most nine moves.
constexpr std::size_t RememberedSteps = 10;
constexpr double QuickPressSeconds = 1.3;
constexpr float NudgeSeconds = 0.5F;
constexpr float LookSeconds = 0.6F;
constexpr int AxisY = 1;
constexpr int AxisZ = 2;
} // namespace

void CameraControllerTemp::Describe(Engine::Class<CameraControllerTemp>& type) {
    type.Field("cam", &CameraControllerTemp::cam).Required();
    type.Field("gameui", &CameraControllerTemp::gameui);
    type.Field("topBar", &CameraControllerTemp::topBar);
    type.Field("moveSpeed", &CameraControllerTemp::moveSpeed);
    type.Field("sidewaysFieldOfView", &CameraControllerTemp::sidewaysFieldOfView);
    // An unset angle is checked as 60 and so passes.
    type.Check([](const CameraControllerTemp& controller) -> std::string {
        const float degrees = controller.sidewaysFieldOfView.value_or(60);
        return degrees > 0 && degrees < 180 ? "" : "sidewaysFieldOfView must lie between 0 and 180 degrees";
    });
    type.Field("zoomText", &CameraControllerTemp::zoomText);
    type.Field("yText", &CameraControllerTemp::yText);
    type.Field("xText", &CameraControllerTemp::xText);
    type.Action("zoomPlus", &CameraControllerTemp::zoomPlus);
    type.Action("zoomMinus", &CameraControllerTemp::zoomMinus);
    type.Action("yPlus", &CameraControllerTemp::yPlus);
    type.Action("yMinus", &CameraControllerTemp::yMinus);
    type.Action("xPlus", &CameraControllerTemp::xPlus);
    type.Action("xMinus", &CameraControllerTemp::xMinus);
    type.Action("zPlus", &CameraControllerTemp::zPlus);
    type.Action("zMinus", &CameraControllerTemp::zMinus);
}

// The instance is set first because fitting the view asks awayFromStart(), which reads it. The
// upright angle must be stored before the fit, which may replace the camera's own; startPosition()
// measures against it from then on.
void CameraControllerTemp::OnWake() {
    instance = this;
    uprightFieldOfView = cam->FieldOfView();
    fitViewToScreen();
    updateCamTexts();
}

void CameraControllerTemp::OnFirstFrame() {
    pitchTo(Pitch);
}

// Ends a running fling or glide, which would otherwise carry the camera off again, and forgets the
// drag's steps so that the next fling isn't measured from the old place.
void CameraControllerTemp::moveToStart() {
    Tweens::Kill(instance->cam->Object());
    instance->cam->Object().SetLocalPosition(instance->startPosition());
    instance->lastCamPoss.clear();
}

bool CameraControllerTemp::awayFromStart() {
    constexpr float Away = 0.5F; // Metres: past a finger's tremble.
    return *instance && instance->cam &&
           glm::distance(instance->cam->Object().LocalPosition(), instance->startPosition()) > Away;
}

void CameraControllerTemp::lookAt(Vector3 point) {
    SceneObject& camera = instance->cam->Object();
    const float pitch = camera.LocalEulerAngles().x * Engine::DegreesToRadians;
    // The simulation's own sine and cosine: the camera's pose is part of the state that a seed replays.
    const float sine = Engine::Sin(pitch);
    const float cosine = Engine::Cos(pitch);
    // The middle of the view meets the ground at height times cosine over sine ahead of the
    // camera. At height 30 and pitch 49 that is about 26, so a point at z 50 asks for a camera at
    // about z 24, before the clamp. Looking level or straight down gives 0 instead of a division
    // by zero or a stray sign.
    const float ahead = sine * cosine > 0 ? camera.Position().y * cosine / sine : 0;
    Tweens::Kill(camera);
    Tweens::Move(camera, withinLane({camera.Position().x, camera.Position().y, point.z - ahead}),
                 LookSeconds);
}

void CameraControllerTemp::fitViewToScreen() {
    const Engine::Vector2 pixels = cam->PixelRect().Size();
    const bool isSideways = pixels.x > pixels.y;
    // Nothing is done without a sideways angle or while the shape stays the same. Before the first
    // fit the remembered shape is empty and equals neither value, so that fit goes through.
    if (!sidewaysFieldOfView || sideways == isSideways) {
        return;
    }
    // Must be asked before the field of view changes: the home position depends on it, and a
    // camera resting at the old home could then count as away.
    const bool atHome = !awayFromStart();
    sideways = isSideways;
    cam->SetFieldOfView(isSideways ? *sidewaysFieldOfView : uprightFieldOfView);
    SceneObject& camera = cam->Object();
    // A camera at home goes to the new home; one elsewhere stays where it is unless the new ends
    // of the lane exclude it.
    camera.SetLocalPosition(atHome ? startPosition() : withinLane(camera.LocalPosition()));
}

void CameraControllerTemp::OnLateFrame() {
    // Stands before the early return, so that a turned screen is followed between battles too.
    fitViewToScreen();
    if (!BattleController::instance->battleStarted || Engine::Ui::Selected()) {
        return;
    }
    if (Input::ButtonDown(0)) {
        CheckMouseButtonDown();
    }
    if (Input::ButtonHeld(0)) {
        CheckMouseButton();
    }
    if (Input::ButtonUp(0) && moving) {
        endMoving();
    }
}

void CameraControllerTemp::CheckMouseButtonDown() {
    pressPosition = Input::PointerPosition();
    const bool isQuick =
        Engine::Time::Now() - std::exchange(lastPressTime, Engine::Time::Now()) < QuickPressSeconds;
    // Presses in quick succession raise the factor from 1 to 3, then to 5, where it stays; a
    // slower press puts it back to 1.
    moveSpeedMulti = isQuick ? std::min(moveSpeedMulti + 2, 5.0F) : 1;
}

void CameraControllerTemp::CheckMouseButton() {
    // The threshold matters only until the drag begins. After that the finger may come back close
    // to the press point and still move the camera. A second finger suspends the movement.
    if ((moving || Engine::Distance(Input::PointerPosition(), pressPosition) > DragThreshold) &&
        Input::TouchCount() <= 1) {
        move();
    }
}

void CameraControllerTemp::move() {
    SceneObject& camera = cam->Object();
    Tweens::Kill(camera);
    // With the default speed of -0.1, a pointer motion of 10 and an orthographic size of 5 give 10
    // * -0.1 * 0.3 * 5 = -1.5, a step back toward home.
    const float step = Input::PointerMotion().y * moveSpeed * 0.3F * cam->OrthographicSize();
    camera.SetPosition(withinLane(camera.Position() + Engine::Axis::Forward * step));
    // The clamped position is remembered, so a finger that keeps pulling at the end of the lane
    // fills the window with one place and the release flings nothing.
    lastCamPoss.push_back(camera.Position());
    if (lastCamPoss.size() > RememberedSteps) {
        lastCamPoss.pop_front();
    }
    moving = true;
}

void CameraControllerTemp::endMoving() {
    Log::Info(Format("endMoving {0}", moveSpeedMulti));
    if (!lastCamPoss.empty()) {
        const Vector3 position = cam->Object().Position();
        // The distance covered in the window is added again, times the factor: from z 10 to z 14
        // with factor 3 the target is 14 + 12 = 26, then clamped. After a single step both
        // positions are the same and the camera stays.
        Tweens::Move(cam->Object(), withinLane(position + moveSpeedMulti * (position - lastCamPoss.front())),
                     1);
        lastCamPoss.clear();
    }
    StartRoutine(clearMovingSoon());
}

Routine CameraControllerTemp::clearMovingSoon() {
    // The flag outlives the release, so that the tap handling which asks for it in the meantime
    // still sees a drag.
    co_await Engine::Seconds(0.3F);
    moving = false;
}

Vector3 CameraControllerTemp::withinLane(Vector3 position) {
    return {position.x, position.y,
            Engine::Clamp(position.z, instance->startPosition().z, instance->farEnd())};
}

// A narrower view reaches less far down: the home end moves back until the bottom of the view meets the
// ground where the upright view does, before the bunker.
Vector3 CameraControllerTemp::startPosition() const {
    // Uses the constant pitch and not the camera's present angle, so neither the opening turn nor
    // the debug pitch shifts the home end.
    const float pitch = Pitch * Engine::DegreesToRadians;
    const auto groundAhead = [&](float fieldOfView) {
        const float lowest = pitch + fieldOfView * Engine::DegreesToRadians / 2;
        return StartPosition.y * Engine::Cos(lowest) / Engine::Sin(lowest);
    };
    // With an upright angle of 60 the lowest sight line points 79 degrees down and meets the
    // ground about 5.8 ahead; with 40 it is 69 degrees and about 11.5. The home end then moves
    // back by about 5.7, from z 4 to about -1.7.
    const float behind = groundAhead(cam->FieldOfView()) - groundAhead(uprightFieldOfView);
    return StartPosition - Vector3(0, 0, behind);
}

// The lane's end alone left the hive half under the top controls on a tall phone: the view's height and the
// controls' place both vary with the screen's shape, so the far end goes on until the hive stands whole below
// them.
float CameraControllerTemp::farEnd() const {
    const float laneEnd = static_cast<float>(BattleController::instance->mapsLenght) - FarEndMargin;
    const Warloom::Unit* hive = EnemiesController::instance->buildingEnemy.Get();
    if (!hive) {
        return laneEnd;
    }
    const SceneObject* bar = hive->Object().Find("Bar");
    const Vector3 top = bar ? bar->Position() : hive->Object().Position();
    // Showing the hive can only extend the lane's end, and the camera goes no further than the
    // point it has to show.
    return Engine::Clamp(zShowingWhole(top).value_or(laneEnd), laneEnd, top.z);
}

// Sliding the camera by d along the lane moves the point, as the camera sees it, by -d times the lane's
// direction there; the point's height on the screen follows from that in one division.
std::optional<float> CameraControllerTemp::zShowingWhole(Vector3 point) const {
    float lowest = 1 - HiveClearance; // In fractions of the view, from its bottom.
    const Engine::Rect view = cam->PixelRect();
    for (const Engine::RectTransform* control : topBar) {
        if (control && control->Object().IsActive() && view.height > 0) {
            // The lowest control decides. One whose bottom edge is at 1800 in a view 2000 high,
            // starting at 0, gives 0.9 - 0.015 = 0.885.
            lowest = std::min(lowest, (control->ScreenBounds().y - view.y) / view.height - HiveClearance);
        }
    }
    // Without perspective, height on the screen doesn't depend on depth, so the ratio below has no
    // meaning; the caller falls back to the lane's end.
    if (cam->IsOrthographic()) {
        return std::nullopt;
    }
    const SceneObject& camera = cam->Object();
    const Engine::Quaternion toCamera = glm::conjugate(camera.Rotation());
    const Vector3 seen = toCamera * (point - camera.Position());
    const Vector3 along = toCamera * Engine::Axis::Forward;
    // Maps the fraction from 0..1 to -1..1 and scales it by the half height at depth 1: 0.885
    // becomes 0.77 of that half height.
    const float slope = (2 * lowest - 1) * cam->HalfExtent(1).y; // Height over depth at that line.
    const float divisor = along.y - slope * along.z;
    // Here a slide moves the point almost parallel to the wanted sight line, so no usable distance
    // would bring it there.
    if (std::abs(divisor) < 1e-4F) {
        return std::nullopt;
    }
    // Solves seen.y - d * along.y = slope * (seen.z - d * along.z) for d, the slide that puts the
    // point exactly on the line.
    return camera.Position().z + (seen.y - slope * seen.z) / divisor;
}

float CameraControllerTemp::pointerZ(const Engine::PointerEvent& event) const {
    const Engine::Ray ray = cam->ScreenPointToRay(event.position);
    // A ray that misses the plane counts as distance 0, which yields the z of the ray's own
    // origin.
    return ray.At(ray.DistanceToPlane(gameui->Position(), gameui->Forward()).value_or(0)).z;
}

void CameraControllerTemp::OnBeginDrag(Engine::PointerEvent& event) {
    dragStartCameraZ = cam->Object().Position().z;
    dragStartPointerZ = pointerZ(event);
}

void CameraControllerTemp::OnDrag(Engine::PointerEvent& event) {
    // Works from the values stored at the start of the drag: camera at 10, pointer from 20 to 23,
    // target 7.
    Tweens::MoveAxis(cam->Object(), AxisZ, dragStartCameraZ - (pointerZ(event) - dragStartPointerZ), 0.1F);
}

void CameraControllerTemp::zoomBy(float degrees) {
    // A smaller angle magnifies, which is why zoomPlus() passes a negative step. The texts wait
    // for the tween's end, since before that the camera still has an older value.
    Tweens::FieldOfView(*cam, Engine::Clamp(cam->FieldOfView() + degrees, 10.0F, 50.0F), NudgeSeconds)
        .OnComplete(this, [this] { updateCamTexts(); });
}

void CameraControllerTemp::raiseBy(float distance) {
    Tweens::MoveAxis(cam->Object(), AxisY, Engine::Clamp(cam->Object().Position().y + distance, 10.0F, 45.0F),
                     NudgeSeconds)
        .OnComplete(this, [this] { updateCamTexts(); });
}

void CameraControllerTemp::pitchBy(float degrees) {
    pitchTo(Engine::Clamp(cam->Object().LocalEulerAngles().x + degrees, 30.0F, 90.0F))
        .OnComplete(this, [this] { updateCamTexts(); });
}

void CameraControllerTemp::advanceBy(float distance) const {
    // Refreshes no text, because z isn't among the values shown.
    Tweens::MoveAxis(cam->Object(), AxisZ, Engine::Clamp(cam->Object().Position().z + distance, -5.0F, 45.0F),
                     NudgeSeconds);
}

// Keeps the other two angles and returns the tween, so that pitchBy() can attach its text refresh.
Engine::Tween CameraControllerTemp::pitchTo(float degrees) const {
    const Vector3 angles = cam->Object().LocalEulerAngles();
    return Tweens::Rotate(cam->Object(), {degrees, angles.y, angles.z}, NudgeSeconds);
}

void CameraControllerTemp::updateCamTexts() const {
    const auto show = [](Engine::Text* text, std::string_view label, float value) {
        if (text) {
            text->SetText(Format("{0}{1}", label, Engine::ToInt(value)));
        }
    };
    show(zoomText, "zoom: ", cam->FieldOfView());
    show(yText, "y: ", cam->Object().Position().y);
    show(xText, "angle.x: ", cam->Object().LocalEulerAngles().x);
}

} // namespace Game
