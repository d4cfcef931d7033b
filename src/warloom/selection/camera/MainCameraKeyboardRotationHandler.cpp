/*
 * Turns two keys or a mouse drag into the rotation value for the frame. UpdateInput asks the keys
 * first and reads the drag only if they give nothing, then reads the speed modifier. A drag also
 * maintains the pointer flags, which PreUpdateInput of the base class resolves at the start of the
 * next frame.
 */
#include "warloom/selection/camera/MainCameraKeyboardRotationHandler.h"

#include "warloom/match/contracts/IGameControlsManager.h"

namespace Warloom {

void KeyRotation::Describe(Engine::Class<KeyRotation>& type) {
    type.Field("enabled", &KeyRotation::enabled);
    type.Field("positive", &KeyRotation::positive);
    type.Field("negative", &KeyRotation::negative);
}

void MainCameraKeyboardRotationHandler::Describe(Engine::Class<MainCameraKeyboardRotationHandler>& type) {
    using Self = MainCameraKeyboardRotationHandler;
    type.Base<MainCameraRotationHandlerBase>();
    type.Field("keyRotation", &Self::keyRotation);
    type.Field("mouseButtonRotation", &Self::mouseButtonRotation);
    type.Field("rotationSpeedModifier", &Self::rotationSpeedModifier);
}

void MainCameraKeyboardRotationHandler::OnInit() {
    controls->InitControlType(rotationSpeedModifier.controlType);
}

void MainCameraKeyboardRotationHandler::UpdateInput() {
    // Keys fill only the first component, whereas a drag can fill both.
    currRotationValue = {keyRotation.enabled ? ReadKeyPair(keyRotation.positive, keyRotation.negative) : 0,
                         0};
    if (IsZero(currRotationValue)) {
        ReadDrag();
    }
    ReadModifier(rotationSpeedModifier);
}

void MainCameraKeyboardRotationHandler::ReadDrag() {
    if (controls->GetMouseButton(mouseButtonRotation.buttonType)) {
        currRotationValue =
            controller->MousePositionDelta() * mouseButtonRotation.InversionAwareSmoothFactor();
        // Set once the rotation value kept from before is no longer zero, so a plain click does
        // not count as a drag.
        isPointerInputActive |= !IsZero(lastRotationValue);
    } else {
        // The drag outlasts its release by a frame, so that the selector does not take the release for an
        // order.
        triggerPointInputInactive = isPointerInputActive;
    }
}

} // namespace Warloom
