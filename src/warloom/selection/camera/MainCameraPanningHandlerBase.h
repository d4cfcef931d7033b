#pragma once

#include "warloom/match/utilities/SmoothInput.h"
#include "warloom/selection/camera/MainCameraHandlerBase.h"

namespace Warloom {

/// Where the camera itself may stand, as (x, z).
struct PanningLimit {
    static void Describe(Engine::Class<PanningLimit>& type);

    bool enabled = true;
    Vector2 minPosition{-20, -20};
    Vector2 maxPosition{120, 120};
};

/// Keeps the camera within its limits, places it over a point and makes it follow a target. A subclass turns
/// the player's input into `currPanDirection`.
class MainCameraPanningHandlerBase : public MainCameraHandlerBase, public virtual IMainCameraPanningHandler {
public:
    static void Describe(Engine::Class<MainCameraPanningHandlerBase>& type);

    void Init(IGameManager& gameMgr) override;
    /// A target is followed also while the handler is inactive.
    void Apply() override;

    [[nodiscard]] bool IsPanning() const override {
        return isPointerInputActive || !IsZero(currPanDirection);
    }
    [[nodiscard]] Vector3 LastPanDirection() const override { return lastPanDirection; }
    [[nodiscard]] float CurrPanningSpeed() const override { return SpeedOf(panningSpeed); }
    [[nodiscard]] bool IsFollowingTarget() const override { return followTarget != nullptr; }
    [[nodiscard]] float CurrOffsetX() const override { return currOffset.x; }
    [[nodiscard]] float CurrOffsetZ() const override { return currOffset.z; }

    void LookAt(Vector3 targetPosition, bool smooth, float smoothFactor) override;
    void SetFollowTarget(SceneObject* target, bool lockMovementUntilCentered) override;
    void SetPosition(Vector3 position) override;

protected:
    /// Moves the camera by the smoothed request.
    virtual void OnNonFollowTargetPanning() = 0;

    Vector3 currPanDirection; ///< This frame's request; y is 0.

private:
    void Follow();
    void HandleMainCameraTransformUpdated();

    float offsetX = -15; ///< From the point looked at to the camera, at the initial height.
    float offsetZ = -15;
    SmoothSpeedRange panningSpeed{{18, 20}, false, 0.1F};
    PanningLimit panLimit;
    bool smoothFollow = true;
    float smoothFollowFactor = 0.1F;
    bool stopFollowingOnMovement = true;

    Vector3 currOffset;
    Vector3 lastPanDirection;
    Ref<SceneObject> followTarget;
};

} // namespace Warloom
