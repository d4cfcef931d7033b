/*
 * Zooms by moving the camera along zoomDirection or, with native zoom, by changing the lens value
 * of the main and UI cameras. Both ways take their step from TakeZoomStep, which smooths the
 * request. Only the first way pivots: inside a band above the minimum height, the camera's height
 * decides how far it slides back and how flat it looks. The pivot needs the other two handlers,
 * since it starts from the initial rotation, takes in the player's panning and ends when the
 * player rotates.
 */
#include "warloom/selection/camera/MainCameraZoomHandlerBase.h"

#include "engine/render/Camera.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"

namespace Warloom {

void MainCameraZoomHandlerBase::Describe(Engine::Class<MainCameraZoomHandlerBase>& type) {
    using Self = MainCameraZoomHandlerBase;
    type.Base<Engine::Component>();
    type.Field("zoomSpeed", &Self::zoomSpeed);
    type.Field("useCameraNativeZoom", &Self::useCameraNativeZoom);
    type.Field("initialHeight", &Self::initialHeight);
    type.Field("minHeight", &Self::minHeight);
    type.Field("maxHeight", &Self::maxHeight);
    type.Field("allowBuildingPlaceZoom", &Self::allowBuildingPlaceZoom);
    type.Field("heightOffsetTerrainAreas", &Self::heightOffsetTerrainAreas);
    type.Field("pivotNearMinHeight", &Self::pivotNearMinHeight);
    type.Field("pivotMinHeightRange", &Self::pivotMinHeightRange);
    type.Field("pivotTargetAngle", &Self::pivotTargetAngle);
    type.Field("pivotMoveBackwardsDistance", &Self::pivotMoveBackwardsDistance);
}

void MainCameraZoomHandlerBase::Init(IGameManager& gameMgr) {
    FetchServices(gameMgr);
    placementMgr = gameMgr.GetService<IBuildingPlacement>();
    terrainMgr = gameMgr.GetService<ITerrainManager>();

    IGameLoggingService& logger = *gameMgr.GetService<IGameLoggingService>();
    if (!logger.RequireTrue(initialHeight >= minHeight && initialHeight <= maxHeight,
                            Format("[{0}] The 'Initial Height' value must be between the minimum and maximum "
                                   "allowed height values.",
                                   ClassName()),
                            this) ||
        !logger.RequireValid(
            heightOffsetTerrainAreas,
            Format("[{0}] The field 'Height Offset Terrain Areas' must be empty or include valid elements!",
                   ClassName()),
            this)) {
        // The handler has not been activated here, so Apply does nothing after a failed check, and
        // OnInit is not reached.
        return;
    }
    if (useCameraNativeZoom) {
        SetCameraNativeZoom(initialHeight, true);
    } else {
        SetHeight(initialHeight);
    }
    controller->RaiseCameraTransformUpdated();
    SetIsActive(true);
    OnInit();
}

bool MainCameraZoomHandlerBase::AcceptsInput() const {
    return allowBuildingPlaceZoom || !placementMgr->IsLocalPlayerPlacingBuilding();
}

float MainCameraZoomHandlerBase::LookAtTargetMinHeight() const {
    // With the defaults this is 5 + 5 = 10, the lowest height at which the pivot does not set in.
    return pivotNearMinHeight && !useCameraNativeZoom ? PivotBandTop() : 0;
}

float MainCameraZoomHandlerBase::ZoomRatio() const {
    const float current = useCameraNativeZoom ? NativeZoom() : CameraObject().Position().y;
    // Runs from 0 at maxHeight to 1 at minHeight: a height of 15 between 5 and 18 gives 3 / 13,
    // about 0.23. Equal bounds would divide by zero.
    return maxHeight == minHeight ? 0 : (maxHeight - current) / (maxHeight - minHeight);
}

void MainCameraZoomHandlerBase::Apply() {
    if (!IsActive()) {
        return;
    }
    if (useCameraNativeZoom) {
        // Here a step over a bound is cut short: 17.9 plus 0.3 ends at 18.
        SetCameraNativeZoom(Engine::Clamp(NativeZoom() + TakeZoomStep(), minHeight, maxHeight), false);
        return;
    }
    Vector3 middleScreenTerrainPoint;
    // Taken before the pivot below can move or tilt the camera.
    terrainMgr->ScreenPointToTerrainPoint(WarloomHelper::MiddleScreenPoint(), heightOffsetTerrainAreas,
                                          middleScreenTerrainPoint);
    if (pivotNearMinHeight) {
        HandleNearMinHeightPivot();
    }
    // A pivot that has not yet tilted the camera is dropped and may start afresh in the next frame
    // from where the camera then stands.
    if (controller->RotationHandler()->HasInitialRotation() ||
        controller->PanningHandler()->IsFollowingTarget()) {
        isPivoting = false;
    }
    ApplyTransformZoom(middleScreenTerrainPoint);
}

float MainCameraZoomHandlerBase::TakeZoomStep() {
    // Every call advances the smoothing, so it must be called once a frame. With a factor of 0.1,
    // a steady request of 1 gives 0.1, then 0.19, then 0.271.
    lastZoomValue = Engine::Lerp(lastZoomValue, zoomValue, zoomSpeed.smoothValue);
    // Left to decay, it would take hundreds of frames to reach 0, each announced as a move of the camera.
    constexpr float Negligible = 1e-5F;
    if (zoomValue == 0 && std::abs(lastZoomValue) < Negligible) {
        lastZoomValue = 0;
    }
    return CurrZoomSpeed() * Engine::Time::Delta() * lastZoomValue;
}

void MainCameraZoomHandlerBase::ApplyTransformZoom(Vector3 /*middleScreenTerrainPoint*/) {
    const Vector3 from = CameraObject().Position();
    const Vector3 to = from + zoomDirection * TakeZoomStep();
    // A step over a bound is deliberately dropped whole, not cut short.
    if (to.y < minHeight || to.y > maxHeight) {
        // This moves the camera only if it already stood outside the bounds.
        SetHeight(Engine::Clamp(from.y, minHeight, maxHeight));
    } else {
        CameraObject().SetPosition(to);
    }
    if (lastZoomValue != zoomValue) {
        controller->RaiseCameraTransformUpdated();
    }
}

float MainCameraZoomHandlerBase::NativeZoom() const {
    const Engine::Camera& camera = *controller->MainCamera();
    return camera.IsOrthographic() ? camera.OrthographicSize() : camera.FieldOfView();
}

void MainCameraZoomHandlerBase::SetCameraNativeZoom(float value, bool forceUpdate) {
    const bool isOrthographic = controller->IsOrthographic();
    // Skipping an unchanged value keeps a resting camera from being announced each frame. Forcing
    // gets past this for a perspective camera, so the UI camera receives the value even if the
    // main one has it already.
    if (value == NativeZoom() && (isOrthographic || !forceUpdate)) {
        return;
    }
    for (Engine::Camera* camera : {controller->MainCamera(), controller->MainCameraUI()}) {
        if (camera && isOrthographic) {
            camera->SetOrthographicSize(value);
        } else if (camera) {
            camera->SetFieldOfView(value);
        }
    }
    controller->RaiseCameraTransformUpdated();
}

void MainCameraZoomHandlerBase::SetHeight(float height) {
    const Vector3 position = CameraObject().Position();
    CameraObject().SetPosition({position.x, height, position.z});
}

void MainCameraZoomHandlerBase::HandleNearMinHeightPivot() {
    const Vector3 position = CameraObject().Position();
    const bool isInBand = position.y < PivotBandTop();
    if (!isPivoting && isInBand && controller->RotationHandler()->HasInitialRotation()) {
        isPivoting = true;
        // Going back means towards lower x and z. At the top of the band Pivot adds the whole
        // distance again, so the pivot starts without a jump.
        pivotCameraPositionTargetRef = Engine::Flat(position - pivotMoveBackwardsDistance);
        // Apply ends the pivot while a target is followed, so the following has to stop.
        controller->PanningHandler()->SetFollowTarget(nullptr);
    }
    if (isPivoting && isInBand) {
        Pivot();
    } else if (isPivoting) {
        DisableNearMinHeightPivot(true);
    }
}

void MainCameraZoomHandlerBase::Pivot() {
    const IMainCameraPanningHandler& panning = *controller->PanningHandler();
    const IMainCameraRotationHandler& rotation = *controller->RotationHandler();
    SceneObject& camera = CameraObject();
    const Vector3 position = camera.Position();
    // 0 at the minimum height and 1 at the top of the band. With the defaults, a height of 7.5
    // gives 0.5, thus a slide of 2.5 and a wanted pitch of 35, halfway between 25 and 45.
    const float upTheBand = (position.y - minHeight) / pivotMinHeightRange;

    const float panStep = panning.CurrPanningSpeed() * Engine::Time::Delta();
    // Panning shifts the reference point itself, otherwise the pull towards the target would undo
    // it.
    pivotCameraPositionTargetRef += TurnedByCameraYaw(panning.LastPanDirection()) * panStep;
    const float slide =
        Engine::Clamp(upTheBand * pivotMoveBackwardsDistance, 0.0F, pivotMoveBackwardsDistance);
    const Vector3 target{pivotCameraPositionTargetRef.x + slide, position.y,
                         pivotCameraPositionTargetRef.z + slide};
    camera.SetPosition(Engine::Lerp(position, target, panStep));

    const float initialPitch = rotation.InitialEulerAngles().x;
    const float wantedPitch = Engine::LerpUnclamped(pivotTargetAngle, initialPitch, upTheBand);
    Vector3 angles = camera.EulerAngles();
    // The clamp needs pivotTargetAngle to be no greater than the initial pitch.
    angles.x = Engine::Clamp(
        Engine::Lerp(angles.x, wantedPitch, rotation.CurrRotationSpeed() * Engine::Time::Delta()),
        pivotTargetAngle, initialPitch);
    camera.SetEulerAngles(angles);

    if (rotation.IsRotating()) {
        isPivoting = false;
    }
}

void MainCameraZoomHandlerBase::DisableNearMinHeightPivot(bool resetRotation) {
    // With native zoom the bounds are no heights, and must not move the camera.
    if (!useCameraNativeZoom && CameraObject().Position().y < PivotBandTop()) {
        // The band excludes its top, so the pivot does not start again from this height. Clearing
        // both zoom values keeps the rest of a zoom from sinking the camera back in.
        SetHeight(PivotBandTop());
        zoomValue = 0;
        lastZoomValue = 0;
    }
    isPivoting = false;
    if (resetRotation) {
        controller->RotationHandler()->ResetRotation(false);
    }
}

} // namespace Warloom
