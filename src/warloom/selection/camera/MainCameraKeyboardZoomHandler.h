#pragma once

#include "warloom/selection/camera/MainCameraZoomHandlerBase.h"

namespace Warloom {

struct MouseWheelZoom {
    static void Describe(Engine::Class<MouseWheelZoom>& type);

    bool enabled = true;
    bool invert = false;
    std::string name = "Mouse ScrollWheel"; ///< Of an input axis.
    float sensitivity = 20;
};

struct KeyZoom {
    static void Describe(Engine::Class<KeyZoom>& type);

    bool enabled = false;
    Ref<ControlType> inKey;  ///< Requests -1.
    Ref<ControlType> outKey; ///< Requests 1.
};

/// Zooms by the wheel and two keys. A positive request goes forward, or, when zoom aims at the pointer, away
/// from the ground under it.
class MainCameraKeyboardZoomHandler final : public MainCameraZoomHandlerBase {
public:
    static void Describe(Engine::Class<MainCameraKeyboardZoomHandler>& type);

    void UpdateInput() override;

private:
    void OnInit() override;

    [[nodiscard]] Vector3 ReadDirection() const;

    MouseWheelZoom mouseWheelZoom;
    KeyZoom keyZoom;
    bool toMouseAlways = false;
    Ref<ControlType> toMouseControlType;
    ControlTypeModifier zoomSpeedModifier;
};

} // namespace Warloom
