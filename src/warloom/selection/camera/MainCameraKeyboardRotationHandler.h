/*
 * Declares a rotation handler whose settings choose the two keys, the mouse button and the control
 * that changes the speed.
 */
#pragma once

#include "warloom/match/utilities/SmoothInput.h"
#include "warloom/selection/camera/MainCameraRotationHandlerBase.h"

namespace Warloom {

struct KeyRotation {
    static void Describe(Engine::Class<KeyRotation>& type);

    bool enabled = false;
    // Gives 1 while held, and wins when both keys are held.
    Ref<ControlType> positive;
    // Gives -1 while held without the other.
    Ref<ControlType> negative;
};

/// Rotates by two keys or, while neither is held, by a drag.
class MainCameraKeyboardRotationHandler final : public MainCameraRotationHandlerBase {
public:
    static void Describe(Engine::Class<MainCameraKeyboardRotationHandler>& type);

    void UpdateInput() override;

private:
    void OnInit() override;

    void ReadDrag();

    KeyRotation keyRotation;
    MouseButtonSmoothInput mouseButtonRotation{MouseButtonType::right, false, 0.1F};
    ControlTypeModifier rotationSpeedModifier;
};

} // namespace Warloom
