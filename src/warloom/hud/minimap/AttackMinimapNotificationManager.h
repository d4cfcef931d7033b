#pragma once

#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/hud/contracts/IAttackMinimapNotificationManager.h"
#include "warloom/match/utilities/SceneObjectToComponentInput.h"

namespace Warloom {

class IEffectObjectPool;
class IGameAudioManager;
class IMinimapCameraController;
class IPlayerMessageHandler;
struct HealthUpdateArgs;

/// Marks on the minimap where the local player's entities are hurt, one for each spot at a time.
class AttackMinimapNotificationManager final : public virtual IAttackMinimapNotificationManager {
public:
    static void Describe(Engine::Class<AttackMinimapNotificationManager>& type);

    void Init(IGameManager& gameMgr) override;

    /// False while a warning shows within `minDistance` of the point.
    [[nodiscard]] bool CanSpawn(Vector3 localPoint) override;
    void Spawn(Vector3 attackPosition) override;

private:
    void HandleFactionEntityHealthUpdatedGlobal(IFactionEntity& entity, const HealthUpdateArgs& args);

    SceneObjectToEffectObjectInput effectTemplate; ///< `template` in content.
    float height = 20;
    AudioClipFetcher audioClip; ///< Configured, but no warning plays a sound.
    bool sendPlayerMessage = true;
    float minDistance = 10; ///< In units of the minimap canvas.

    IGameLoggingService* logger = nullptr;
    IMinimapCameraController* minimapCameraController = nullptr;
    IEffectObjectPool* effectObjPool = nullptr;
    IGameAudioManager* audioMgr = nullptr;
    IPlayerMessageHandler* playerMsgHandler = nullptr;
};

} // namespace Warloom
