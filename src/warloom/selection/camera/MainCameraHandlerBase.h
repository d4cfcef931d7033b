#pragma once

#include "warloom/selection/contracts/IMainCameraController.h"

namespace Warloom {

class ControlType;
class IGameControlsManager;
struct SmoothSpeedRange;

/// A control that multiplies a speed for as long as it is enabled.
struct ControlTypeModifier {
    static void Describe(Engine::Class<ControlTypeModifier>& type);

    Ref<ControlType> controlType;
    float factor = 2;
};

/// What the panning, rotation and zoom handlers have in common. They move on the engine's time: the match's
/// speed does not apply to the camera.
class MainCameraHandlerBase : public virtual IMainCameraControlHandler {
public:
    [[nodiscard]] bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override { isActive = value; }
    void PreUpdateInput() override;

protected:
    /// The last step of a successful Init.
    virtual void OnInit() {}

    void FetchServices(IGameManager& gameMgr);
    [[nodiscard]] SceneObject& CameraObject() const;
    /// The range's speed at the present zoom, times the modifier.
    [[nodiscard]] float SpeedOf(const SmoothSpeedRange& range) const;
    /// A direction on the ground, as the camera sees it, in the world's axes.
    [[nodiscard]] Vector3 TurnedByCameraYaw(Vector3 direction) const;

    /// 1 while the first key is held, else -1 while the second is, else `otherwise`.
    [[nodiscard]] float ReadKeyPair(const ControlType* positive, const ControlType* negative,
                                    float otherwise = 0) const;
    void ReadModifier(const ControlTypeModifier& modifier);

    template <class Vector> [[nodiscard]] static bool IsZero(Vector value) {
        return Engine::Approximately(value, Vector());
    }

    bool isPointerInputActive = false;      ///< A drag is moving the camera.
    bool triggerPointInputInactive = false; ///< That drag ends with the next frame.
    Ref<IMainCameraController> controller;  ///< None before Init.
    IGameControlsManager* controls = nullptr;

private:
    bool isActive = false;
    float currModifier = 1;
};

} // namespace Warloom
