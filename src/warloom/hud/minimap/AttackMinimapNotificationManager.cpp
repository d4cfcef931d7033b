/*
 * Marks attacks on the local player's entities on the minimap. A loss of health reported on the
 * bus leads to Spawn, which maps the world position onto the minimap's canvas, checks that no
 * active warning is too near, and then takes an effect from the pool and may send the player a
 * message. Init fetches the services that this path uses before it subscribes.
 */
#include "warloom/hud/minimap/AttackMinimapNotificationManager.h"

#include "engine/ui/Canvas.h"
#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IMinimapCameraController.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

void AttackMinimapNotificationManager::Describe(Engine::Class<AttackMinimapNotificationManager>& type) {
    using Self = AttackMinimapNotificationManager;
    type.Base<Engine::Component>();
    type.Field("template", &Self::effectTemplate);
    type.Field("height", &Self::height);
    type.Field("audioClip", &Self::audioClip);
    type.Field("sendPlayerMessage", &Self::sendPlayerMessage);
    type.Field("minDistance", &Self::minDistance);
}

void AttackMinimapNotificationManager::Init(IGameManager& gameMgr) {
    logger = gameMgr.GetService<IGameLoggingService>();
    minimapCameraController = gameMgr.GetService<IMinimapCameraController>();
    IGlobalEventPublisher* globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    effectObjPool = gameMgr.GetService<IEffectObjectPool>();
    audioMgr = gameMgr.GetService<IGameAudioManager>();
    playerMsgHandler = gameMgr.GetService<IPlayerMessageHandler>();
    // Without a template there is no subscription, so the component stays idle.
    if (logger->RequireValid(effectTemplate,
                             Format("[{0}] The 'Effect Prefab' field hasn't been assigned!", ClassName()),
                             this)) {
        globalEvent->FactionEntityHealthUpdatedGlobal.Subscribe(
            this, &AttackMinimapNotificationManager::HandleFactionEntityHealthUpdatedGlobal);
    }
}

void AttackMinimapNotificationManager::HandleFactionEntityHealthUpdatedGlobal(IFactionEntity& entity,
                                                                              const HealthUpdateArgs& args) {
    // Only a value below zero counts: -5 on an own entity warns, while 0 or 5 does not.
    if (args.value < 0 && WarloomHelper::IsLocalPlayerFaction(&entity)) {
        Spawn(entity.Object().Position());
    }
}

// One distance check governs both the effect and the message, so a further attack near a warning
// that still shows brings neither.
void AttackMinimapNotificationManager::Spawn(Vector3 attackPosition) {
    Vector3 localPoint;
    // A missing minimap controller counts as a point that could not be mapped, and is reported in
    // the same way.
    const bool mapped =
        minimapCameraController &&
        minimapCameraController->WorldPointToLocalPointInMinimapCanvas(attackPosition, localPoint, height);
    // The order matters: CanSpawn compares localPoint, which is only of use once the mapping has
    // succeeded.
    if (!logger->RequireTrue(
            mapped,
            Format("[{0}] Unable to find the target position of '{1}' for the new attack warning "
                   "effect on the minimap canvas!",
                   ClassName(), attackPosition),
            this) ||
        !CanSpawn(localPoint)) {
        return;
    }
    // Not tested for null here, because CanSpawn has already refused a missing template.
    IEffectObject* warningTemplate = effectTemplate.Output();
    EffectObjectSpawnInput input;
    input.parent = &minimapCameraController->MinimapCanvas()->Object();
    // The mapped point is relative to the canvas, which is the parent here. CanSpawn relies on
    // this too when it compares local positions.
    input.useLocalTransform = true;
    input.spawnPosition = localPoint;
    input.spawnRotation = RotationData(warningTemplate->Object().LocalRotation());
    effectObjPool->Spawn(warningTemplate, input);
    // Although no operation was refused, the message takes the same path as refusals, which looks
    // up a text for the code and raises it as an error.
    if (sendPlayerMessage && playerMsgHandler) {
        playerMsgHandler->OnErrorMessage({ErrorMessage::factionUnderAttack});
    }
}

// Keeps warnings apart: a new one must lie farther than minDistance from each active one of the
// same template. With a minDistance of 10, a warning exactly 10 away blocks it and one 10.5 away
// does not.
bool AttackMinimapNotificationManager::CanSpawn(Vector3 localPoint) {
    const IEffectObject* warningTemplate = effectTemplate.Output();
    if (!warningTemplate || !effectObjPool) {
        return false; // Without its template no warning can show.
    }
    const auto* active = effectObjPool->ActiveDic().Find(warningTemplate->Code());
    // No entry under the template's code means that there is no active warning to keep away from.
    if (!active) {
        return true;
    }
    // Null entries are passed over, and an empty list lets the warning through, since all_of holds
    // when there is nothing to test.
    return std::ranges::all_of(*active, [&](const Ref<IEffectObject>& warning) {
        return !warning || Engine::Distance(warning->Object().LocalPosition(), localPoint) > minDistance;
    });
}

} // namespace Warloom
