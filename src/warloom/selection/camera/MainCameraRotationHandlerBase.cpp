/*
 * Applies the rotation request that a subclass has stored for the frame. Apply first filters the
 * request, then lets building placement cancel it, and only what is left can end the following of
 * a target. After that it either turns back to the initial rotation or turns by the request, never
 * both in one frame. The panning handler, reached through the controller, supplies the follow
 * state and the smoothed pan that force a turn back.
 */
#include "warloom/selection/camera/MainCameraRotationHandlerBase.h"

#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

namespace {

/// Below 1, so that a key's request always counts.
constexpr float MaxTriggerValue = 0.99F;
/// Between two quaternions, about a thousandth of a degree. In single precision a turn back gets no closer.
constexpr float SameRotationDistance = 1e-5F;

} // namespace

void RotationLimit::Describe(Engine::Class<RotationLimit>& type) {
    type.Field("lockXRotation", &RotationLimit::lockXRotation);
    type.Field("enableXLimit", &RotationLimit::enableXLimit);
    type.Field("xLimit", &RotationLimit::xLimit);
    type.Field("lockYRotation", &RotationLimit::lockYRotation);
    type.Field("enableYLimit", &RotationLimit::enableYLimit);
    type.Field("yLimit", &RotationLimit::yLimit);
}

void MainCameraRotationHandlerBase::Describe(Engine::Class<MainCameraRotationHandlerBase>& type) {
    using Self = MainCameraRotationHandlerBase;
    type.Base<Engine::Component>();
    type.Field("initialEulerAngles", &Self::initialEulerAngles);
    type.Field("fixPanRotation", &Self::fixPanRotation);
    type.Field("allowedRotationPanSize", &Self::allowedRotationPanSize);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("minRotationTriggerValues", &Self::minRotationTriggerValues);
    type.Field("rotationLimit", &Self::rotationLimit);
    type.Field("resetRotationOnPlacement", &Self::resetRotationOnPlacement);
    type.Field("resetRotationSmoothFactor", &Self::resetRotationSmoothFactor);
    type.Field("defaultRotationType", &Self::defaultRotationType);
    type.Field("altRotationControlType", &Self::altRotationControlType);
}

void MainCameraRotationHandlerBase::Init(IGameManager& gameMgr) {
    FetchServices(gameMgr);
    placementMgr = gameMgr.GetService<IBuildingPlacement>();
    controls->InitControlType(altRotationControlType);
    // Requests are compared with "<", so a setting of 1.5 becomes 0.99 and a full request of 1
    // still passes.
    minRotationTriggerValues = glm::clamp(minRotationTriggerValues, 0.0F, MaxTriggerValue);
    ResetRotation(false);
    SetIsActive(true);
    OnInit();
}

void MainCameraRotationHandlerBase::PreUpdateInput() {
    // Without this, Turn would go on blending from the smoothed value of an earlier turn.
    if (triggerPointInputInactive) {
        lastRotationValue = {};
    }
    MainCameraHandlerBase::PreUpdateInput();
}

Quaternion MainCameraRotationHandlerBase::NearestInitialRotation() const {
    const Quaternion initial = Engine::Euler(initialEulerAngles);
    // A quaternion and its negation are the same rotation. If the camera holds exactly -initial,
    // the dot product is -1 and the negated value gives a distance of 0 instead of 2, and TurnBack
    // does not take the long way round.
    return glm::dot(initial, CameraObject().Rotation()) < 0 ? -initial : initial;
}

bool MainCameraRotationHandlerBase::HasInitialRotation() const {
    return glm::length(CameraObject().Rotation() - NearestInitialRotation()) < SameRotationDistance;
}

void MainCameraRotationHandlerBase::ResetRotation(bool smooth) {
    // A smooth reset only raises the flag, and later calls of Apply do the turning. At the initial
    // rotation already, there is nothing to do and the flag stays down.
    isResettingRotation = smooth && !HasInitialRotation();
    if (!smooth) {
        CameraObject().SetEulerAngles(initialEulerAngles);
    }
}

void MainCameraRotationHandlerBase::Apply() {
    DropSmallRequests();
    if (resetRotationOnPlacement && placementMgr->IsLocalPlayerPlacingBuilding()) {
        HoldForPlacement();
    }
    IMainCameraPanningHandler& panning = *controller->PanningHandler();
    // Following a target makes ShouldTurnBack true, so the player's turn would have no effect
    // unless it ended the following first.
    if (!IsZero(currRotationValue) && panning.IsFollowingTarget()) {
        panning.SetFollowTarget(nullptr);
    }
    if (ShouldTurnBack()) {
        TurnBack();
    } else if (IsActive()) {
        Turn();
    }
}

void MainCameraRotationHandlerBase::DropSmallRequests() {
    // Each axis is judged alone: with thresholds of 0.8, a request of (0.9, 0.5) becomes (0.9, 0).
    if (rotationLimit.lockXRotation || std::abs(currRotationValue.x) < minRotationTriggerValues.x) {
        currRotationValue.x = 0;
    }
    if (rotationLimit.lockYRotation || std::abs(currRotationValue.y) < minRotationTriggerValues.y) {
        currRotationValue.y = 0;
    }
}

void MainCameraRotationHandlerBase::HoldForPlacement() {
    if (!HasInitialRotation() && !isResettingRotation) {
        // The point must be read before the reset changes the view, so that LookAt can bring the
        // same ground back to the centre.
        const Vector3 center = GroundAtScreenCenter();
        ResetRotation(false);
        controller->PanningHandler()->LookAt(center, false);
    }
    currRotationValue = {};
}

bool MainCameraRotationHandlerBase::ShouldTurnBack() const {
    const IMainCameraPanningHandler& panning = *controller->PanningHandler();
    return isResettingRotation || panning.IsFollowingTarget() ||
           (fixPanRotation && Engine::Length(panning.LastPanDirection()) > allowedRotationPanSize);
}

void MainCameraRotationHandlerBase::TurnBack() {
    SceneObject& camera = CameraObject();
    // Each frame covers a fixed share of what remains. At 0.2 a distance of 1 shrinks to 0.8, then
    // 0.64, and gets below SameRotationDistance after about 52 frames. A blend of two quaternions
    // is not of unit length, hence the normalize.
    camera.SetRotation(
        glm::normalize(Engine::Lerp(camera.Rotation(), NearestInitialRotation(), resetRotationSmoothFactor)));
    if (HasInitialRotation()) {
        // Sets the exact angles in place of the near ones and clears isResettingRotation, which
        // ends the turn back.
        ResetRotation(false);
    }
}

void MainCameraRotationHandlerBase::Turn() {
    lastRotationValue = Engine::Lerp(lastRotationValue, currRotationValue, rotationSpeed.smoothValue);
    const bool isRotatingAround = defaultRotationType == CameraRotationType::rotateAround ||
                                  controls->IsControlTypeEnabled(altRotationControlType);
    // The centre is renewed only while there is no request. During a turn it stays put, so the
    // camera circles one point.
    if (isRotatingAround && IsZero(currRotationValue)) {
        rotateAroundCenter = GroundAtScreenCenter();
    }
    // A turn by nothing is skipped: its rounding would add up and wear the initial rotation away.
    const bool isTurning = !IsZero(lastRotationValue);
    const Vector2 degrees = lastRotationValue * CurrRotationSpeed() * Engine::Time::Delta();
    SceneObject& camera = CameraObject();
    if (isTurning && isRotatingAround) {
        camera.RotateAround(rotateAroundCenter, Engine::Axis::Up, degrees.x);
        // Right() is read after the yaw above, so the pitch goes around the axis as already
        // turned.
        camera.RotateAround(rotateAroundCenter, camera.Right(), degrees.y);
    }
    const Vector3 before = camera.EulerAngles();
    const Vector3 after =
        Limited(isTurning && !isRotatingAround ? before - Vector3(degrees.y, degrees.x, 0) : before);
    // A camera at rest within its limits is not rebuilt from its Euler angles every frame.
    if (after != before) {
        camera.SetEulerAngles(after);
    }
    if (isTurning) {
        controller->RaiseCameraTransformUpdated();
    }
}

Vector3 MainCameraRotationHandlerBase::Limited(Vector3 angles) const {
    return {rotationLimit.enableXLimit ? rotationLimit.xLimit.Clamp(angles.x) : angles.x,
            rotationLimit.enableYLimit ? rotationLimit.yLimit.Clamp(angles.y) : angles.y, angles.z};
}

Vector3 MainCameraRotationHandlerBase::GroundAtScreenCenter() const {
    return controller->ScreenToWorldPoint(WarloomHelper::MiddleScreenPoint(), false);
}

} // namespace Warloom
