/*
 * Turns presses on the minimap into main camera moves and unit orders, and keeps a cursor on the
 * minimap over the spot the main camera shows. A handler gives the pointer as a viewport point,
 * the controller casts it through the minimap camera onto the terrain, and the hit goes to the
 * panning handler or the movement manager. The opposite path projects world points through the
 * same camera into canvas coordinates. Init has to pass its checks first: the `isReady` flag that
 * it sets gates the pointer path and the canvas conversion.
 */
#include "warloom/hud/minimap/MinimapCameraController.h"

#include "engine/app/App.h"
#include "engine/collision/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void MinimapCameraDirectHandler::Describe(Engine::Class<MinimapCameraDirectHandler>& type) {
    type.Base<Engine::Component>();
}

void MinimapCameraDirectHandler::Init(IGameManager& gameMgr) {
    mainCameraController = gameMgr.GetService<IMainCameraController>();
}

// On failure `point` keeps its old value here, while the texture handler zeroes it, so a caller
// may read it only after a true result.
bool MinimapCameraDirectHandler::TryGetMinimapViewportPoint(Vector2& point) const {
    if (!mainCameraController) {
        return false;
    }
    point = mainCameraController->ScreenToViewportPoint(Engine::Input::PointerPosition());
    return true;
}

void MinimapCameraUIRenderTextureHandler::Describe(Engine::Class<MinimapCameraUIRenderTextureHandler>& type) {
    type.Base<Engine::Component>();
}

void MinimapCameraUIRenderTextureHandler::Init(IGameManager& /*gameMgr*/) {
    isPointerDown = false;
    rectTransform = GetComponent<Engine::RectTransform>();
}

// Records only that a press began on this image. The position is read when it is asked for, and
// OnPointerUp ends the press.
void MinimapCameraUIRenderTextureHandler::OnPointerDown(Engine::PointerEvent& /*event*/) {
    isPointerDown = true;
}

bool MinimapCameraUIRenderTextureHandler::TryGetMinimapViewportPoint(Vector2& point) const {
    point = {};
    if (!isPointerDown || !rectTransform) {
        return false;
    }
    // The press's current position: the pointer, which a held press carries along.
    const std::optional<Vector2> local = rectTransform->ScreenToLocal(Engine::Input::PointerPosition());
    const Vector2 size = rectTransform->Size();
    // An image without width or height has no viewport, and the divisions below need both to be
    // positive.
    if (!local || size.x <= 0 || size.y <= 0) {
        return false;
    }
    const Vector2 pivot = rectTransform->Pivot();
    // The local point is measured from the pivot, so adding the pivot moves the origin to the
    // image's corner. With a size of 200 by 100 and a pivot of (0.5, 0.5), local (50, -25) gives
    // (0.75, 0.25).
    point = {local->x / size.x + pivot.x, local->y / size.y + pivot.y};
    return true;
}

void MinimapCameraController::Describe(Engine::Class<MinimapCameraController>& type) {
    using Self = MinimapCameraController;
    type.Base<Engine::Component>();
    type.Field("minimapCamera", &Self::minimapCamera);
    type.Field("minimapCanvas", &Self::minimapCanvas);
    // The key has the same spelling as the member; content must use exactly this form.
    type.Field("rendereringType", &Self::rendereringType);
    type.Field("minimapCameraHandlerObj", &Self::minimapCameraHandlerObj);
    type.Field("terrainLayerMask", &Self::terrainLayerMask);
    type.Field("movementEnabled", &Self::movementEnabled);
    type.Field("dragMovementEnabled", &Self::dragMovementEnabled);
    type.Field("selectedUnitsMovementEnabled", &Self::selectedUnitsMovementEnabled);
    type.Field("followMainCameraRotation", &Self::followMainCameraRotation);
    type.Field("cursor", &Self::cursor);
    type.Field("canvas", &Self::canvas);
}

// The checks run in order and stop at the first that fails. `isReady` then stays false, so OnFrame
// and OnLateFrame do nothing and no UI priority is requested.
void MinimapCameraController::Init(IGameManager& gameMgr) {
    using Self = MinimapCameraController;
    logger = gameMgr.GetService<IGameLoggingService>();
    gameUIMgr = gameMgr.GetService<IGameUIManager>();
    selectionMgr = gameMgr.GetService<ISelectionManager>();
    mvtMgr = gameMgr.GetService<IMovementManager>();
    attackMgr = gameMgr.GetService<IAttackManager>();
    mainCameraController = gameMgr.GetService<IMainCameraController>();
    if (minimapCameraHandlerObj) {
        minimapCameraHandler = minimapCameraHandlerObj->GetComponent<IMinimapCameraHandler>();
    }
    const std::string prefix = "[" + ClassName();
    if (!logger->RequireValid(minimapCamera, prefix + "] The field 'Minimap Camera' hasn't been assigned!",
                              this) ||
        !logger->RequireTrue(!cursor || canvas,
                             prefix + "] When the 'Cursor' field is assigned, the 'Canvas' field must be "
                                      "assigned as well!",
                             this) ||
        !logger->RequireValid(minimapCameraHandler,
                              prefix + "] The field 'Minimap Camera Handler Object' hasn't been assigned!",
                              this) ||
        !logger->RequireValid(minimapCanvas, prefix + "] The field 'Minimap Canvas' must be assigned!",
                              this)) {
        return;
    }
    if (followMainCameraRotation && mainCameraController && mainCameraController->MainCamera()) {
        // Only the yaw is taken over; the pitch of 90 keeps the minimap camera looking straight
        // down. A main camera at (45, 30, 0) gives (90, 30, 0). It is read once, so later turns of
        // the main camera don't reach the minimap.
        const float yaw = Engine::ToEuler(mainCameraController->MainCamera()->Object().Rotation()).y;
        minimapCamera->Object().SetRotation(Engine::Euler({90, yaw, 0}));
    }
    // The handler fetches its own references here, before `isReady` lets OnFrame ask it for
    // points.
    minimapCameraHandler->Init(gameMgr);
    switch (rendereringType) {
    case MinimapCameraRendereringType::renderAlways: minimapCamera->SetEnabled(true); break;
    case MinimapCameraRendereringType::takeSnapshot: StartRoutine(TakeSnapshot()); break;
    case MinimapCameraRendereringType::neverRender: minimapCamera->SetEnabled(false); break;
    }
    minimapCanvasRect = minimapCanvas->GetComponent<Engine::RectTransform>();
    if (cursor && mainCameraController) {
        mainCameraController->CameraTransformUpdated.Subscribe(this, &Self::HandleCameraPositionUpdated);
        // Places the cursor at once instead of waiting for the first camera event. This works
        // before `isReady` is set because the handler needs only the cameras, the cursor and its
        // canvas.
        HandleCameraPositionUpdated();
    }
    isReady = true;
    gameUIMgr->PrioritizeServiceUI({this, this});
}

// Waits for the end of the frame, then draws one picture into the target texture and switches the
// camera off. Whatever moves afterwards is not redrawn in that picture.
Engine::Routine MinimapCameraController::TakeSnapshot() {
    co_await Engine::EndOfFrame();
    minimapCamera->SetEnabled(true);
    if (logger->RequireValid(minimapCamera->TargetTexture(),
                             Format("[{0}] Test subject is not valid!", ClassName()), this)) {
        minimapCamera->Render();
        minimapCamera->SetEnabled(false);
    }
}

// Also answers IsClaimActive. With the texture handler it can be true only during a press on the
// image, since that handler gives no point otherwise.
bool MinimapCameraController::IsMouseOverMinimap() const {
    Vector2 point;
    Vector3 hit;
    return isReady && minimapCameraHandler && minimapCameraHandler->TryGetMinimapViewportPoint(point) &&
           IsMouseOverMinimap(point, hit);
}

bool MinimapCameraController::IsMouseOverMinimap(Vector2 viewportPoint, Vector3& hitPosition) const {
    hitPosition = {};
    if (!isReady) {
        return false;
    }
    const Engine::Rect area = minimapCamera->Viewport();
    // The lower edges belong to the area and the upper ones don't, so an empty rectangle rejects
    // every point before the divisions below. With an area from x = 0.75 and a width of 0.25, a
    // viewport x of 0.8 becomes 0.2.
    if (viewportPoint.x < area.x || viewportPoint.x >= area.x + area.width || viewportPoint.y < area.y ||
        viewportPoint.y >= area.y + area.height) {
        return false;
    }
    // The camera's own viewport runs from 0 to 1 across its rectangle, wherever on the screen that lies.
    const Vector2 cameraPoint{(viewportPoint.x - area.x) / area.width,
                              (viewportPoint.y - area.y) / area.height};
    // Only layers in `terrainLayerMask` can be hit. A point inside the picture but off the terrain
    // therefore counts as not over the minimap.
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(
        minimapCamera->ViewportPointToRay(cameraPoint), Engine::Infinity, terrainLayerMask);
    if (!hit) {
        return false;
    }
    hitPosition = hit->point;
    return true;
}

void MinimapCameraController::OnFrame() {
    if (!isReady || !movementEnabled) {
        return;
    }
    constexpr int Primary = 0;
    constexpr int Secondary = 1;
    enum class Action { none, primary, secondary };
    Action action = Action::none;
    // The frame of the press counts even with dragging off; with dragging on, each frame of the
    // hold acts again. Primary is tested first, so it wins when both buttons apply.
    if (Engine::Input::ButtonDown(Primary) || (dragMovementEnabled && Engine::Input::ButtonHeld(Primary))) {
        action = Action::primary;
    } else if (selectedUnitsMovementEnabled && Engine::Input::ButtonDown(Secondary)) {
        action = Action::secondary;
    }
    Vector2 point;
    Vector3 hit;
    if (action == Action::none || !minimapCameraHandler->TryGetMinimapViewportPoint(point) ||
        !IsMouseOverMinimap(point, hit)) {
        return;
    }
    if (action == Action::primary) {
        OnLeftMouseClick(hit);
    } else {
        OnRightMouseClick(hit);
    }
}

void MinimapCameraController::OnLeftMouseClick(Vector3 hitPoint) {
    IMainCameraPanningHandler* panning =
        mainCameraController ? mainCameraController->PanningHandler() : nullptr;
    if (panning) {
        // The follow target is cleared before the camera is sent to the point, so the two requests
        // don't compete. Without a panning handler the click has no effect.
        panning->SetFollowTarget(nullptr, true);
        panning->LookAt(hitPoint, true, 0.8F);
    }
}

void MinimapCameraController::OnRightMouseClick(Vector3 hitPoint) {
    // An empty selection ends here, so the movement manager is never given a group without units.
    const std::vector<Ref<IEntity>> units = selectionMgr->GetEntitiesList(EntityType::unit, false, true);
    if (units.empty()) {
        return;
    }
    (void)mvtMgr->SetPathDestination(
        GroupMoveData{.source = units,
                      .destination = hitPoint,
                      .mvtSource = {.playerCommand = true,
                                    .isMoveAttackRequest = attackMgr && attackMgr->CanAttackMoveWithKey()}});
}

void MinimapCameraController::OnLateFrame() {
    const Engine::Camera* mainCamera = mainCameraController ? mainCameraController->MainCamera() : nullptr;
    // Until the cursor has been placed once, this tries again every late frame; after that it acts
    // only when the camera's position or rotation differs from the stored one.
    if (isReady && cursor && mainCamera &&
        (!cursorPlaced || mainCamera->Object().Position() != lastCameraPosition ||
         mainCamera->Object().Rotation() != lastCameraRotation)) {
        HandleCameraPositionUpdated();
    }
}

// Both callers check `mainCameraController` first, and it is used here without a test. The camera
// pose is stored before the conversion, but `cursorPlaced` is set only when the conversion
// succeeds.
void MinimapCameraController::HandleCameraPositionUpdated() {
    const Engine::Camera* mainCamera = mainCameraController->MainCamera();
    if (!cursor || !canvas || !mainCamera) {
        return;
    }
    lastCameraPosition = mainCamera->Object().Position();
    lastCameraRotation = mainCamera->Object().Rotation();
    const Engine::ScreenSize size = Engine::App::Current().GetScreenSize();
    // Integer division picks a whole pixel: a width of 1281 gives 640.
    const glm::ivec2 centrePixel{size.width / 2, size.height / 2};
    const Vector2 screenCenter(centrePixel);
    const Vector3 worldPoint = mainCameraController->ScreenToWorldPoint(screenCenter, false);
    if (const auto local = canvas->ScreenToLocal(WorldPointToScreenPoint(worldPoint), minimapCamera)) {
        const Vector3 position = cursor->Object().LocalPosition();
        // Only x and y move; the cursor keeps its own depth.
        cursor->Object().SetLocalPosition({local->x, local->y, position.z});
        cursorPlaced = true;
    }
}

// `height` is not projected: it is passed through as the z of the result. On failure `localPoint`
// is left as it was.
bool MinimapCameraController::WorldPointToLocalPointInMinimapCanvas(Vector3 worldPoint, Vector3& localPoint,
                                                                    float height) const {
    if (!isReady || !minimapCanvasRect) {
        return false;
    }
    const auto local = minimapCanvasRect->ScreenToLocal(WorldPointToScreenPoint(worldPoint), minimapCamera);
    if (!local) {
        return false;
    }
    localPoint = {local->x, local->y, height};
    return true;
}

// Depth is dropped. Without a camera the result is (0, 0), which looks like a real screen point,
// so callers rely on Init having checked the camera.
Vector2 MinimapCameraController::WorldPointToScreenPoint(Vector3 worldPoint) const {
    if (!minimapCamera) {
        return {};
    }
    const Vector3 screen = minimapCamera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace Warloom
