/*
 * Turns the wheel and two keys into a zoom request and a direction to move along. UpdateInput
 * clears the request, stops there if input is not accepted, and otherwise adds up the sources
 * before it picks the direction and the speed modifier.
 */
#include "warloom/selection/camera/MainCameraKeyboardZoomHandler.h"

#include "engine/input/Input.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"

namespace Warloom {

void MouseWheelZoom::Describe(Engine::Class<MouseWheelZoom>& type) {
    type.Field("enabled", &MouseWheelZoom::enabled);
    type.Field("invert", &MouseWheelZoom::invert);
    type.Field("name", &MouseWheelZoom::name);
    type.Field("sensitivity", &MouseWheelZoom::sensitivity);
}

void KeyZoom::Describe(Engine::Class<KeyZoom>& type) {
    type.Field("enabled", &KeyZoom::enabled);
    type.Field("inKey", &KeyZoom::inKey);
    type.Field("outKey", &KeyZoom::outKey);
}

void MainCameraKeyboardZoomHandler::Describe(Engine::Class<MainCameraKeyboardZoomHandler>& type) {
    using Self = MainCameraKeyboardZoomHandler;
    type.Base<MainCameraZoomHandlerBase>();
    type.Field("mouseWheelZoom", &Self::mouseWheelZoom);
    type.Field("keyZoom", &Self::keyZoom);
    type.Field("toMouseAlways", &Self::toMouseAlways);
    type.Field("toMouseControlType", &Self::toMouseControlType);
    type.Field("zoomSpeedModifier", &Self::zoomSpeedModifier);
}

void MainCameraKeyboardZoomHandler::OnInit() {
    controls->InitControlType(zoomSpeedModifier.controlType);
    controls->InitControlType(toMouseControlType);
}

void MainCameraKeyboardZoomHandler::UpdateInput() {
    // Cleared before the check below, so that a frame without accepted input requests no zoom
    // instead of repeating the last one.
    zoomValue = 0;
    if (!AcceptsInput()) {
        return;
    }
    if (keyZoom.enabled) {
        // Subtracted because ReadKeyPair gives 1 for its first key, here inKey, which has to
        // request -1.
        zoomValue -= ReadKeyPair(keyZoom.inKey, keyZoom.outKey);
    }
    if (mouseWheelZoom.enabled) {
        const float wheel = Engine::Input::GetAxis(mouseWheelZoom.name) * mouseWheelZoom.sensitivity;
        // The wheel adds to the keys and does not replace them: a reading of 0.1 at sensitivity 20
        // is 2, and with outKey held the request is 3.
        zoomValue += mouseWheelZoom.invert ? -wheel : wheel;
    }
    zoomDirection = ReadDirection();
    ReadModifier(zoomSpeedModifier);
}

Vector3 MainCameraKeyboardZoomHandler::ReadDirection() const {
    // The control is consulted only when toMouseAlways is off.
    if (!toMouseAlways && !controls->IsControlTypeEnabled(toMouseControlType)) {
        return CameraObject().Forward();
    }
    Vector3 ground;
    terrainMgr->ScreenPointToTerrainPoint(Engine::Input::PointerPosition(), {}, ground);
    // This points from the ground up to the camera, so a positive request moves away from that
    // spot.
    return Engine::Normalized(CameraObject().Position() - ground);
}

} // namespace Warloom
