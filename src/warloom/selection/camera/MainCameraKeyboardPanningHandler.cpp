/*
 * Turns screen edges, keys, input axes and a mouse drag into one pan direction for each frame.
 * UpdateInput starts from zero and lets each source override the one before it, then reads the
 * speed modifier. The base class smooths the result in Apply and calls OnNonFollowTargetPanning,
 * which moves the camera.
 */
#include "warloom/selection/camera/MainCameraKeyboardPanningHandler.h"

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"

namespace Warloom {

namespace {

constexpr float AxisDeadZone = 0.25F;

// Yields a full step or nothing of its own: -0.6 gives -1, while 0.1, or exactly 0.25, keeps
// `otherwise`.
float ReadAxis(std::string_view name, float otherwise) {
    const float value = Engine::Input::GetAxis(name);
    return std::abs(value) > AxisDeadZone ? std::copysign(1.0F, value) : otherwise;
}

/// -1 within `size` of the lower edge, 1 within it of the upper; 0 between them and outside the screen.
float EdgeDirection(float position, float screenLength, float size) {
    // With a length of 1920 and a size of 25, positions 0 to 25 give -1 and 1895 to 1920 give 1.
    // Where the two bands overlap on a very small screen, the lower edge wins.
    if (position >= 0 && position <= size) {
        return -1;
    }
    return position >= screenLength - size && position <= screenLength ? 1 : 0;
}

} // namespace

void InputAxisPanning::Describe(Engine::Class<InputAxisPanning>& type) {
    type.Field("enabled", &InputAxisPanning::enabled);
    type.Field("horizontal", &InputAxisPanning::horizontal);
    type.Field("vertical", &InputAxisPanning::vertical);
}

void KeyPanning::Describe(Engine::Class<KeyPanning>& type) {
    type.Field("enabled", &KeyPanning::enabled);
    type.Field("up", &KeyPanning::up);
    type.Field("down", &KeyPanning::down);
    type.Field("right", &KeyPanning::right);
    type.Field("left", &KeyPanning::left);
}

void ScreenEdgePanning::Describe(Engine::Class<ScreenEdgePanning>& type) {
    type.Field("enabled", &ScreenEdgePanning::enabled);
    type.Field("size", &ScreenEdgePanning::size);
    type.Field("ignoreUI", &ScreenEdgePanning::ignoreUI);
}

void MainCameraKeyboardPanningHandler::Describe(Engine::Class<MainCameraKeyboardPanningHandler>& type) {
    using Self = MainCameraKeyboardPanningHandler;
    type.Base<MainCameraPanningHandlerBase>();
    type.Field("inputAxisPanning", &Self::inputAxisPanning);
    type.Field("keyPanning", &Self::keyPanning);
    type.Field("mouseButtonPanning", &Self::mouseButtonPanning);
    type.Field("screenEdgePanning", &Self::screenEdgePanning);
    type.Field("panSpeedModifier", &Self::panSpeedModifier);
}

void MainCameraKeyboardPanningHandler::OnInit() {
    controls->InitControlType(panSpeedModifier.controlType);
}

void MainCameraKeyboardPanningHandler::UpdateInput() {
    // Without this reset a direction would last after its key or edge was left.
    currPanDirection = {};
    if (screenEdgePanning.enabled && (screenEdgePanning.ignoreUI || !Engine::Ui::IsPointerOver())) {
        ReadScreenEdges();
    }
    if (keyPanning.enabled) {
        // The direction found so far is passed as the fallback, so an axis whose keys are idle
        // keeps its value from the screen edge.
        currPanDirection.x = ReadKeyPair(keyPanning.right, keyPanning.left, currPanDirection.x);
        currPanDirection.z = ReadKeyPair(keyPanning.up, keyPanning.down, currPanDirection.z);
    }
    if (inputAxisPanning.enabled) {
        currPanDirection.x = ReadAxis(inputAxisPanning.horizontal, currPanDirection.x);
        currPanDirection.z = ReadAxis(inputAxisPanning.vertical, currPanDirection.z);
    }
    // Comes after the other sources because a held button replaces both axes, even with 0 while
    // the pointer stands still.
    ReadDrag();
    ReadModifier(panSpeedModifier);
}

void MainCameraKeyboardPanningHandler::ReadScreenEdges() {
    const Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::ScreenSize screen = Engine::App::Current().GetScreenSize();
    currPanDirection.x = EdgeDirection(pointer.x, static_cast<float>(screen.width), screenEdgePanning.size);
    currPanDirection.z = EdgeDirection(pointer.y, static_cast<float>(screen.height), screenEdgePanning.size);
}

void MainCameraKeyboardPanningHandler::ReadDrag() {
    if (controls->GetMouseButton(mouseButtonPanning.buttonType)) {
        const Vector2 drag =
            controller->MousePositionDelta() * mouseButtonPanning.InversionAwareSmoothFactor();
        currPanDirection = {drag.x, 0, drag.y};
        // This tests the smoothed direction from the last Apply, not the new one, so a press with
        // the camera at rest does not count as a drag at once. Once set, the flag holds until the
        // button is released.
        isPointerInputActive |= !IsZero(LastPanDirection());
    } else {
        isPointerInputActive = false;
    }
}

void MainCameraKeyboardPanningHandler::OnNonFollowTargetPanning() {
    // Multiplying by the frame time makes the speed one per second: at 30 units a second, a frame
    // of 1/60 second moves a full step by 0.5 units.
    SetPosition(CameraObject().Position() +
                TurnedByCameraYaw(LastPanDirection()) * CurrPanningSpeed() * Engine::Time::Delta());
}

} // namespace Warloom
