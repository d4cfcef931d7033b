/*
 * Gives the camera handlers their shared services, key reading and speed calculation.
 * FetchServices must come before the other helpers that use the controller or the controls. The
 * modifier found by ReadModifier is kept and multiplies what SpeedOf returns until the next
 * reading.
 */
#include "warloom/selection/camera/MainCameraHandlerBase.h"

#include "engine/render/Camera.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/utilities/SmoothInput.h"

namespace Warloom {

void ControlTypeModifier::Describe(Engine::Class<ControlTypeModifier>& type) {
    type.Field("controlType", &ControlTypeModifier::controlType);
    type.Field("factor", &ControlTypeModifier::factor);
}

void MainCameraHandlerBase::FetchServices(IGameManager& gameMgr) {
    controller = gameMgr.GetService<IMainCameraController>();
    controls = gameMgr.GetService<IGameControlsManager>();
}

void MainCameraHandlerBase::PreUpdateInput() {
    // The exchange clears the request as it reads it, so one request ends one drag.
    if (std::exchange(triggerPointInputInactive, false)) {
        isPointerInputActive = false;
    }
}

SceneObject& MainCameraHandlerBase::CameraObject() const {
    return controller->MainCamera()->Object();
}

float MainCameraHandlerBase::SpeedOf(const SmoothSpeedRange& range) const {
    return range.GetValue(controller->ZoomHandler()->ZoomRatio()) * currModifier;
}

// Only the yaw is used, so a level direction stays level however steeply the camera looks down.
Vector3 MainCameraHandlerBase::TurnedByCameraYaw(Vector3 direction) const {
    return Engine::AngleAxis(CameraObject().EulerAngles().y, Engine::Axis::Up) * direction;
}

float MainCameraHandlerBase::ReadKeyPair(const ControlType* positive, const ControlType* negative,
                                         float otherwise) const {
    // With both keys held the positive one wins.
    if (controls->Get(positive, false)) {
        return 1;
    }
    return controls->Get(negative, false) ? -1 : otherwise;
}

void MainCameraHandlerBase::ReadModifier(const ControlTypeModifier& modifier) {
    // Falls back to 1 once the control is no longer enabled, so the speed returns to normal.
    currModifier = controls->IsControlTypeEnabled(modifier.controlType) ? modifier.factor : 1;
}

} // namespace Warloom
