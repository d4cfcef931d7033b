#pragma once

#include "warloom/match/utilities/SmoothInput.h"
#include "warloom/selection/camera/MainCameraHandlerBase.h"

namespace Warloom {

/// The two deliberately turn in opposite senses for the same input.
enum class CameraRotationType { free = 0, rotateAround = 1 };

/// The locks go by the axes of the input (x turns the yaw), the limits by those of the camera (x is the
/// pitch).
struct RotationLimit {
    static void Describe(Engine::Class<RotationLimit>& type);

    bool lockXRotation = false;
    bool enableXLimit = true;
    FloatRange xLimit{25, 90};
    bool lockYRotation = false;
    bool enableYLimit = false;
    FloatRange yLimit{-360, 360};
};

/// Turns the camera, in place or around the ground at the screen's centre, and turns it back while the player
/// pans, follows a target or places a building. A subclass turns input into `currRotationValue`.
class MainCameraRotationHandlerBase : public MainCameraHandlerBase,
                                      public virtual IMainCameraRotationHandler {
public:
    static void Describe(Engine::Class<MainCameraRotationHandlerBase>& type);

    void Init(IGameManager& gameMgr) override;
    void PreUpdateInput() override;
    /// It turns back also while the handler is inactive.
    void Apply() override;

    [[nodiscard]] bool HasInitialRotation() const override;
    [[nodiscard]] Vector3 InitialEulerAngles() const override { return initialEulerAngles; }
    [[nodiscard]] float CurrRotationSpeed() const override { return SpeedOf(rotationSpeed); }
    [[nodiscard]] bool IsRotating() const override {
        return isPointerInputActive || !IsZero(currRotationValue);
    }

    void ResetRotation(bool smooth) override;

protected:
    Vector2 currRotationValue; ///< This frame's request: x turns the yaw, y the pitch.
    Vector2 lastRotationValue; ///< The smoothed request.

private:
    void DropSmallRequests();
    void HoldForPlacement();
    [[nodiscard]] bool ShouldTurnBack() const;
    void TurnBack();
    void Turn();
    [[nodiscard]] Vector3 Limited(Vector3 angles) const;
    /// The initial rotation, on the same side of the quaternion sphere as the camera's.
    [[nodiscard]] Quaternion NearestInitialRotation() const;
    [[nodiscard]] Vector3 GroundAtScreenCenter() const;

    Vector3 initialEulerAngles{45, 45, 0};
    bool fixPanRotation = true;          ///< Panning turns the camera back...
    float allowedRotationPanSize = 0.2F; ///< ...when its smoothed request is longer than this.
    SmoothSpeedRange rotationSpeed{{30, 50}, false, 0.1F};
    Vector2 minRotationTriggerValues{0.8F, 0.8F};
    RotationLimit rotationLimit;
    bool resetRotationOnPlacement = true;
    float resetRotationSmoothFactor = 0.2F;
    CameraRotationType defaultRotationType = CameraRotationType::rotateAround;
    Ref<ControlType> altRotationControlType; ///< While enabled, the camera rotates around.

    Vector3 rotateAroundCenter;
    bool isResettingRotation = false;
    IBuildingPlacement* placementMgr = nullptr;
};

} // namespace Warloom
