/*
 * Puts a component's canvas into world space and turns it parallel to the main camera's picture;
 * FaceCamera has no effect until Init has found the canvas and a camera.
 */
#include "warloom/hud/overlays/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/IMainCameraController.h"

namespace Warloom {

bool Billboard::Init(ISceneComponent& owner, IGameManager& gameMgr) {
    auto* canvas = owner.GetComponent<Engine::Canvas>();
    if (!canvas) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            Format("[{0}] This component can only be attached to a game object with a 'Canvas' component "
                   "attached to it!",
                   owner.ClassName()),
            &owner);
        return false;
    }
    Engine::Camera* camera = gameMgr.GetService<IMainCameraController>()->MainCamera();
    canvas->SetSpace(Engine::CanvasSpace::world);
    canvas->SetCamera(camera);
    canvasObject = &canvas->Object();
    // A missing camera is no failure: Init still returns true, and FaceCamera then does nothing.
    cameraObject = camera ? &camera->Object() : nullptr;
    return true;
}

void Billboard::FaceCamera() const {
    if (canvasObject && cameraObject) {
        // Copies the rotation as it is now, so it has to be called again after the camera turns.
        canvasObject->SetRotation(cameraObject->Rotation());
    }
}

} // namespace Warloom
