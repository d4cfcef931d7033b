#pragma once

#include "warloom/construction/contracts/IUpgrade.h"
#include "warloom/match/utilities/SceneObjectToComponentInput.h"

namespace Warloom {

class Upgrade;

/// An upgrade that is launched right after another one, for the same faction.
struct TriggerUpgrade {
    static void Describe(Engine::Class<TriggerUpgrade>& type);

    Ref<Upgrade> upgradeComp;
    int upgradeIndex = 0;
};

/// Defines upgrades of one kind of faction entity. It usually stands on a template and is launched from
/// there.
class Upgrade : public virtual IUpgrade {
public:
    static void Describe(Engine::Class<Upgrade>& type);

    /// A template, or the one living entity of a source-only upgrade. May be null.
    [[nodiscard]] IFactionEntity* SourceEntity() const final;
    /// The code of SourceEntity, or an empty text.
    [[nodiscard]] std::string SourceCode() const;
    [[nodiscard]] bool SourceInstanceOnly() const { return sourceInstanceOnly; }
    [[nodiscard]] bool UpdateSpawnedInstances() const { return updateSpawnedInstances; }
    [[nodiscard]] IEffectObject* UpgradeEffect() const;

    void LaunchLocal(IGameManager& gameMgr, int upgradeIndex, int factionID);
    static void LaunchTriggers(const std::vector<TriggerUpgrade>& triggers, IGameManager& gameMgr,
                               int factionID);

private:
    virtual void OnLaunch(IGameManager& gameMgr, int upgradeIndex, int factionID) = 0;

    Ref<SceneObject> sourceEntity;
    bool sourceInstanceOnly = false; ///< Upgrades that one entity, and records nothing for the faction.
    bool updateSpawnedInstances = true;
    SceneObjectToEffectObjectInput upgradeEffect;

    std::vector<int> launchesUnderWay; ///< Their indexes.
};

} // namespace Warloom
