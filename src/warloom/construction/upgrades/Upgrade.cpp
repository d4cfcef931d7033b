/*
 * Holds what the kinds of upgrade share: which entity they start from, their effect, and the way
 * one launch leads to another. LaunchLocal wraps the OnLaunch of the derived class and notes each
 * index while it runs; LaunchTriggers calls LaunchLocal on other upgrades, so launches can nest.
 */
#include "warloom/construction/upgrades/Upgrade.h"

#include "warloom/entities/contracts/IEffectObject.h"
#include "warloom/entities/contracts/IFactionEntity.h"

namespace Warloom {

void TriggerUpgrade::Describe(Engine::Class<TriggerUpgrade>& type) {
    type.Field("upgradeComp", &TriggerUpgrade::upgradeComp);
    type.Field("upgradeIndex", &TriggerUpgrade::upgradeIndex);
}

void Upgrade::Describe(Engine::Class<Upgrade>& type) {
    type.Field("sourceEntity", &Upgrade::sourceEntity);
    type.Field("sourceInstanceOnly", &Upgrade::sourceInstanceOnly);
    type.Field("updateSpawnedInstances", &Upgrade::updateSpawnedInstances);
    type.Field("upgradeEffect", &Upgrade::upgradeEffect);
}

IFactionEntity* Upgrade::SourceEntity() const {
    // Null stands both for an unset source and for an object without a faction entity on it.
    return sourceEntity ? sourceEntity->GetComponent<IFactionEntity>() : nullptr;
}

std::string Upgrade::SourceCode() const {
    const IFactionEntity* source = SourceEntity();
    return source ? source->Code() : "";
}

IEffectObject* Upgrade::UpgradeEffect() const {
    return upgradeEffect.Output();
}

void Upgrade::LaunchLocal(IGameManager& gameMgr, int upgradeIndex, int factionID) {
    // A source-only upgrade is never recorded, so nothing else would end triggers that lead back to it.
    if (sourceInstanceOnly && std::ranges::count(launchesUnderWay, upgradeIndex) != 0) {
        return;
    }
    // The list works as a stack, as nested launches end in reverse order. If index 0 is under way
    // and a trigger comes back with 0, a source-only upgrade stops there, while index 1 still
    // runs.
    launchesUnderWay.push_back(upgradeIndex);
    OnLaunch(gameMgr, upgradeIndex, factionID);
    launchesUnderWay.pop_back();
}

void Upgrade::LaunchTriggers(const std::vector<TriggerUpgrade>& triggers, IGameManager& gameMgr,
                             int factionID) {
    for (const TriggerUpgrade& trigger : triggers) {
        if (trigger.upgradeComp) {
            trigger.upgradeComp->LaunchLocal(gameMgr, trigger.upgradeIndex, factionID);
        }
    }
}

} // namespace Warloom
