/*
 * Moves the camera over the ground, either after a followed target or along the pan direction that
 * a derived class reads. Apply chooses between the two, and both paths end in SetPosition, which
 * keeps the limits. Movement is announced through the controller, and the handler listens to that
 * same event to rescale its offset to the camera's height.
 */
#include "warloom/selection/camera/MainCameraPanningHandlerBase.h"

namespace Warloom {

void PanningLimit::Describe(Engine::Class<PanningLimit>& type) {
    type.Field("enabled", &PanningLimit::enabled);
    type.Field("minPosition", &PanningLimit::minPosition);
    type.Field("maxPosition", &PanningLimit::maxPosition);
}

void MainCameraPanningHandlerBase::Describe(Engine::Class<MainCameraPanningHandlerBase>& type) {
    using Self = MainCameraPanningHandlerBase;
    type.Base<Engine::Component>();
    type.Field("offsetX", &Self::offsetX);
    type.Field("offsetZ", &Self::offsetZ);
    type.Field("panningSpeed", &Self::panningSpeed);
    type.Field("panLimit", &Self::panLimit);
    type.Field("smoothFollow", &Self::smoothFollow);
    type.Field("smoothFollowFactor", &Self::smoothFollowFactor);
    type.Field("stopFollowingOnMovement", &Self::stopFollowingOnMovement);
}

void MainCameraPanningHandlerBase::Init(IGameManager& gameMgr) {
    FetchServices(gameMgr);
    controller->CameraTransformUpdated.Subscribe(
        this, &MainCameraPanningHandlerBase::HandleMainCameraTransformUpdated);
    SetIsActive(true);
    // Last, because a derived class may use the services fetched above.
    OnInit();
}

void MainCameraPanningHandlerBase::HandleMainCameraTransformUpdated() {
    // The offset grows with the height: an offsetX of -10 set for an initial height of 20 becomes
    // -15 at height 30.
    currOffset = Vector3(offsetX, 0, offsetZ) * CameraObject().Position().y /
                 controller->ZoomHandler()->InitialHeight();
}

void MainCameraPanningHandlerBase::Apply() {
    // Following takes precedence and does not depend on IsActive.
    if (IsFollowingTarget()) {
        Follow();
    } else if (IsActive()) {
        // Moves a fraction of the way in each frame: with a smoothValue of 0.1, a held direction
        // of 1 gives 0.1, then 0.19. After release the camera glides to rest in the same way, and
        // updates are raised until it does.
        lastPanDirection = Engine::Lerp(lastPanDirection, currPanDirection, panningSpeed.smoothValue);
        OnNonFollowTargetPanning();
        if (!IsZero(lastPanDirection)) {
            controller->RaiseCameraTransformUpdated();
        }
    }
}

void MainCameraPanningHandlerBase::Follow() {
    LookAt(followTarget->Position(), smoothFollow, smoothFollowFactor);
    // Tests the raw input, so the first pan request ends the following, after this frame's move
    // towards the target.
    if (stopFollowingOnMovement && !IsZero(currPanDirection)) {
        SetFollowTarget(nullptr, true);
    }
}

void MainCameraPanningHandlerBase::LookAt(Vector3 targetPosition, bool smooth, float smoothFactor) {
    if (!controller) {
        return;
    }
    controller->RotationHandler()->ResetRotation(false);

    const Vector3 from = CameraObject().Position();
    const IMainCameraZoomHandler& zoom = *controller->ZoomHandler();
    // Deliberately half the target's height on both axes, whatever the camera's yaw.
    const float shift = 0.5F * targetPosition.y;
    // A target at (20, 4, 30) with an offset of -5 on both axes puts the camera at x 17 and z 27.
    // Without native zoom, the height is raised to the minimum if it is below it.
    const Vector3 to{targetPosition.x + currOffset.x + shift,
                     zoom.UseCameraNativeZoom() ? from.y : std::max(from.y, zoom.LookAtTargetMinHeight()),
                     targetPosition.z + currOffset.z + shift};
    SetPosition(smooth ? Engine::Lerp(from, to, smoothFactor) : to);
    controller->RaiseCameraTransformUpdated();
}

void MainCameraPanningHandlerBase::SetFollowTarget(SceneObject* target, bool /*lockMovementUntilCentered*/) {
    followTarget = target;
    // Both directions are cleared, so that an earlier pan neither cancels the new following nor
    // glides on after it.
    currPanDirection = {};
    lastPanDirection = {};
    if (followTarget && controller) {
        controller->ZoomHandler()->DisableNearMinHeightPivot(true);
    }
}

void MainCameraPanningHandlerBase::SetPosition(Vector3 position) {
    if (panLimit.enabled) {
        position.x = Engine::Clamp(position.x, panLimit.minPosition.x, panLimit.maxPosition.x);
        // The limits are points on the ground plane: their y bounds the world's z.
        position.z = Engine::Clamp(position.z, panLimit.minPosition.y, panLimit.maxPosition.y);
    }
    CameraObject().SetPosition(position);
}

} // namespace Warloom
