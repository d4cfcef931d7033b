/*
 * Runs one resource icon through its life as a pooled effect. Spawning turns it to the camera and
 * resets the image, active updates raise and fade it, and deactivation hands it back to the
 * handler's pool. Without an image the object still lives and returns, but draws nothing of its
 * own.
 */
#include "warloom/hud/overlays/ResourceNotification.h"

#include "engine/ui/Image.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/hud/overlays/ResourceNotificationUIHandler.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void ResourceNotification::Describe(Engine::Class<ResourceNotification>& type) {
    type.Base<EffectObject>();
    type.Field("image", &ResourceNotification::image);
    type.Field("speed", &ResourceNotification::speed);
}

void ResourceNotification::OnEffectObjectInit() {
    handler = gameMgr->GetService<ResourceNotificationUIHandler>();
    if (logger->RequireValid(image, Format("[{0}] The 'Image' field must be assigned!", ClassName()), this)) {
        billboard.Init(*this, *gameMgr);
    }
}

void ResourceNotification::OnSpawn(const ResourceNotificationSpawnInput& input) {
    EffectObject::OnSpawn(input);
    billboard.FaceCamera();
    if (image) {
        image->SetSprite(input.resourceInput.type->Icon());
        // A reused object still has the faded alpha and raised position of its last run, so both
        // start afresh.
        image->SetAlpha(1);
        image->Object().SetLocalPosition({});
    }
}

void ResourceNotification::OnActiveUpdate() {
    billboard.FaceCamera();
    if (image) {
        // Alpha is the current life time as a share of the full one: 1 of 4 gives 0.25.
        image->SetAlpha(Engine::InverseLerp(0, lastLifeTime, CurrLifeTime()));
        // Multiplying by the frame's time keeps the climb independent of the frame rate.
        image->Object().SetLocalPosition(image->Object().LocalPosition() +
                                         Engine::Axis::Up * speed.Value() * Engine::Time::Delta());
    }
}

void ResourceNotification::OnDeactivated() {
    handler->Despawn(*this);
}

} // namespace Warloom
