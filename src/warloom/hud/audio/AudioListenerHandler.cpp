/*
 * Moves the audio listener to the terrain point under the middle of the screen. Init prepares the
 * raycast, subscribes to the camera and runs the handler once by hand; each later camera event
 * repeats the raycast, and OnDestroy ends the subscription.
 */
#include "warloom/hud/audio/AudioListenerHandler.h"

#include "engine/audio/AudioListener.h"
#include "engine/collision/Physics.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Display.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/selection/contracts/IMainCameraController.h"

namespace Warloom {

void AudioListenerHandler::Describe(Engine::Class<AudioListenerHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("audioListener", &AudioListenerHandler::audioListener);
}

void AudioListenerHandler::Init(IGameManager& gameMgr) {
    // Without a listener nothing is subscribed and mainCamera stays empty, so OnDestroy has
    // nothing to undo.
    if (!audioListener) {
        return;
    }
    hitter = RaycastHitter(gameMgr.GetService<ITerrainManager>()->BaseTerrainLayerMask());
    mainCamera = gameMgr.GetService<IMainCameraController>();
    mainCamera->CameraTransformUpdated.Subscribe(this, &AudioListenerHandler::HandleCameraTransformUpdated);
    // The camera took its starting place before this service was there to be told.
    HandleCameraTransformUpdated(*mainCamera);
}

void AudioListenerHandler::OnDestroy() {
    if (mainCamera) {
        mainCamera->CameraTransformUpdated.Unsubscribe(this,
                                                       &AudioListenerHandler::HandleCameraTransformUpdated);
    }
}

void AudioListenerHandler::HandleCameraTransformUpdated(IMainCameraController& camera) {
    Engine::RaycastHit hit;
    // When the ray meets no terrain, the listener stays where the last hit put it.
    if (hitter.Hit(camera.ScreenPointToRay(WarloomHelper::MiddleScreenPoint()), hit)) {
        audioListener->Object().SetPosition(hit.point);
    }
}

} // namespace Warloom
