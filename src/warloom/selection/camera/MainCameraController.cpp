/*
 * Finds the camera's handlers at start-up, checks that the set is complete and then runs them
 * frame by frame. Init looks for the handlers, checks them and only then initialises them. After
 * that OnFrame lets them read input and OnLateFrame lets them apply it, both behind IsRunning. The
 * pointer position that OnFrame stores is what MousePositionDelta measures from, so the handlers'
 * drags depend on it.
 */
#include "warloom/selection/camera/MainCameraController.h"

#include "engine/collision/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/utilities/RaycastHitter.h"
#include "warloom/movement/contracts/ITerrainManager.h"

namespace Warloom {

namespace {

template <class Handler> std::string MissingHandler(std::string_view role) {
    return Format("A component that handles camera {0} that implements the interface '{1}' must be attached  "
                  "to the same game object!",
                  role, Engine::TypeName<Handler>());
}

} // namespace

void MainCameraController::Describe(Engine::Class<MainCameraController>& type) {
    type.Base<Engine::Component>();
    type.Field("mainCamera", &MainCameraController::mainCamera);
    type.Field("mainCameraUI", &MainCameraController::mainCameraUI);
}

void MainCameraController::Init(IGameManager& manager) {
    gameMgr = &manager;
    terrainMgr = manager.GetService<ITerrainManager>();
    FindHandlers();
    // On a mistake isReady stays false, so the handlers are neither initialised nor run.
    if (const std::string mistake = FindMistake(); !mistake.empty()) {
        manager.GetService<IGameLoggingService>()->LogError(Format("[{0}] {1}", ClassName(), mistake), this);
        return;
    }
    // The role pointers are all set and checked by now, so a handler's Init can already reach the
    // others through the controller.
    for (const auto& handler : controlHandlers) {
        handler->Init(manager);
    }
    isReady = true;
}

void MainCameraController::FindHandlers() {
    const SceneObject* root = &Object();
    while (root->Parent()) {
        root = root->Parent();
    }
    // A handler fills one role at most, the first that matches. If two share a role, the later one
    // found holds it, yet both stay in controlHandlers and run.
    for (auto* handler : root->GetComponentsInChildren<IMainCameraControlHandler>()) {
        controlHandlers.emplace_back(handler);
        if (auto* panning = As<IMainCameraPanningHandler>(handler)) {
            panningHandler = panning;
        } else if (auto* rotation = As<IMainCameraRotationHandler>(handler)) {
            rotationHandler = rotation;
        } else if (auto* zoom = As<IMainCameraZoomHandler>(handler)) {
            zoomHandler = zoom;
        }
    }
}

// Reports the first mistake only. The main camera is checked first because IsOrthographic reads
// it; the interface camera is optional and is compared only when assigned.
std::string MainCameraController::FindMistake() const {
    if (!mainCamera) {
        return "The field 'Main Camera' must be assigned!";
    }
    if (!panningHandler) {
        return MissingHandler<IMainCameraPanningHandler>("panning");
    }
    if (!zoomHandler) {
        return MissingHandler<IMainCameraZoomHandler>("zooming");
    }
    if (!rotationHandler) {
        return MissingHandler<IMainCameraRotationHandler>("rotation");
    }
    if (mainCameraUI && mainCameraUI->IsOrthographic() != IsOrthographic()) {
        return "Both the Main Camera and Main Camera UI must have the same projection mode! Either set both "
               "to 'Orthogrpahic' or both set to 'Perspective'!";
    }
    return {};
}

bool MainCameraController::IsRunning() const {
    return isReady && gameMgr->State() != GameStateType::pause;
}

void MainCameraController::OnFrame() {
    if (!IsRunning()) {
        return;
    }
    // Every handler finishes PreUpdateInput before any reads its input, so drags that have ended
    // are cleared in all of them first.
    for (const auto& handler : controlHandlers) {
        handler->PreUpdateInput();
    }
    for (const auto& handler : controlHandlers) {
        handler->UpdateInput();
    }
    // Stored after the handlers have read it: a pointer that went from x 100 to 112 gives them a
    // delta of 12. Stored before them, the delta would be 0.
    lastMousePosition = Engine::Input::PointerPosition();
}

void MainCameraController::OnLateFrame() {
    if (IsRunning()) {
        for (const auto& handler : controlHandlers) {
            handler->Apply();
        }
    }
}

Vector2 MainCameraController::MousePositionDelta() const {
    return Engine::Input::PointerPosition() - lastMousePosition;
}

bool MainCameraController::IsTransformUpdating() const {
    // isReady is tested first because the handlers may be missing after a failed Init.
    return isReady &&
           (panningHandler->IsPanning() || rotationHandler->IsRotating() || zoomHandler->IsZooming());
}

bool MainCameraController::IsOrthographic() const {
    return mainCamera->IsOrthographic();
}

Vector2 MainCameraController::ScreenToViewportPoint(Vector2 position) const {
    return mainCamera->ScreenToViewportPoint(position);
}

Vector3 MainCameraController::ScreenToWorldPoint(Vector2 position, bool applyOffset) const {
    Engine::RaycastHit hit;
    // Where the ray meets no base terrain, the camera converts the point itself, with its own
    // height as the third coordinate.
    const Vector3 point =
        RaycastHitter(terrainMgr->BaseTerrainLayerMask()).Hit(ScreenPointToRay(position), hit)
            ? hit.point
            : mainCamera->ScreenToWorldPoint({position, mainCamera->Object().Position().y});
    // Takes the panning offset off x and z and leaves the height alone: a point at x 50 with an
    // offset of -10 becomes 60.
    return applyOffset ? point - Vector3(panningHandler->CurrOffsetX(), 0, panningHandler->CurrOffsetZ())
                       : point;
}

Engine::Ray MainCameraController::ScreenPointToRay(Vector2 position) const {
    return mainCamera->ScreenPointToRay(position);
}

} // namespace Warloom
