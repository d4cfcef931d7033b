#pragma once

#include "warloom/match/utilities/SmoothInput.h"
#include "warloom/selection/camera/MainCameraPanningHandlerBase.h"

namespace Warloom {

struct InputAxisPanning {
    static void Describe(Engine::Class<InputAxisPanning>& type);

    bool enabled = true;
    std::string horizontal = "Horizontal";
    std::string vertical = "Vertical";
};

struct KeyPanning {
    static void Describe(Engine::Class<KeyPanning>& type);

    bool enabled = false;
    Ref<ControlType> up;
    Ref<ControlType> down;
    Ref<ControlType> right;
    Ref<ControlType> left;
};

struct ScreenEdgePanning {
    static void Describe(Engine::Class<ScreenEdgePanning>& type);

    bool enabled = true;
    float size = 25;       ///< Pixels.
    bool ignoreUI = false; ///< It pans also with the pointer over the interface.
};

/// Pans by the screen's edges, keys, input axes and a drag. On each axis a later one of these holds.
class MainCameraKeyboardPanningHandler final : public MainCameraPanningHandlerBase {
public:
    static void Describe(Engine::Class<MainCameraKeyboardPanningHandler>& type);

    void UpdateInput() override;

private:
    void OnInit() override;
    void OnNonFollowTargetPanning() override;

    void ReadScreenEdges();
    void ReadDrag();

    InputAxisPanning inputAxisPanning;
    KeyPanning keyPanning;
    MouseButtonSmoothInput mouseButtonPanning{MouseButtonType::wheel, false, 0.1F};
    ScreenEdgePanning screenEdgePanning;
    ControlTypeModifier panSpeedModifier;
};

} // namespace Warloom
