/*
 * Launches component upgrades and remembers them, so that they can be looked up by faction and
 * entity code. LaunchLocal has CanLaunch check the request, then either upgrades the source
 * instance alone or records the upgrade for the whole faction, and last starts the triggered
 * upgrades. Faction-wide launches and those of single instances are kept in separate stores. Init
 * must come first, since the other methods use the services it fetches.
 */
#include "warloom/construction/upgrades/EntityComponentUpgradeManager.h"

#include "warloom/construction/upgrades/EntityComponentUpgrade.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom {

void EntityComponentUpgradeManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    logger = manager.GetService<IGameLoggingService>();
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    // Faction IDs index this list, so it gets one slot for each faction. While it is empty, every
    // launch is refused for an invalid faction.
    manager.GameBuilt.Subscribe(this, [this] { elements.resize(gameMgr->FactionCount()); });
    // The instance is the key here, so its entry has to go when it dies.
    globalEvent->FactionEntityDeadGlobal.Subscribe(
        this, [this](IFactionEntity& entity) { sourceOnlyElements.Erase(&entity); });
}

auto EntityComponentUpgradeManager::Recorded(std::string_view entityCode, int factionID) const
    -> const Launched* {
    if (WarloomHelper::IsValidIndex(factionID, elements)) {
        return elements[factionID].Find(entityCode);
    }
    logger->LogError(Format(
        "[{0}] Attempting to get entity component upgrade elements for faction ID: {1} is not allowed!",
        ClassName(), factionID));
    return nullptr;
}

bool EntityComponentUpgradeManager::TryGet(const IEntity& entity, int factionID,
                                           Launched& componentUpgrades) const {
    const Launched* recorded = Recorded(entity.Code(), factionID);
    // The output is overwritten in either case, so nothing the caller had in it survives a failed
    // lookup.
    componentUpgrades = recorded ? *recorded : Launched();
    return recorded != nullptr;
}

bool EntityComponentUpgradeManager::IsLaunched(const EntityComponentUpgrade& upgrade,
                                               const EntityComponentUpgradeElementSource& source,
                                               int factionID) const {
    const Launched* recorded = Recorded(upgrade.SourceCode(), factionID);
    // The element is built from the same two values as in LaunchLocal, and the two places must
    // stay in step or repeats go unnoticed. Only the faction's record is searched: an upgrade of a
    // single instance does not count as launched.
    return recorded && WarloomHelper::IndexOf(*recorded, Element{source.GetSourceCode(upgrade.SourceEntity()),
                                                                 source.UpgradeTarget()}) >= 0;
}

ErrorMessage EntityComponentUpgradeManager::CanLaunch(const EntityComponentUpgrade& upgrade,
                                                      const EntityComponentUpgradeElementSource& source,
                                                      int factionID) const {
    const auto refuse = [&](ErrorMessage result, std::string_view pattern) {
        // All patterns get the same three arguments and pick what they need: {0} the class, {1}
        // the faction ID, {2} the entity code.
        logger->LogError(Format(pattern, ClassName(), factionID, upgrade.SourceCode()));
        return result;
    };
    if (!WarloomHelper::IsValidIndex(factionID, elements)) {
        return refuse(ErrorMessage::invalid,
                      "[{0}] Attempting to launch upgrade for invalid faction ID: {1} is not allowed!");
    }
    if (!upgrade.SourceEntity()) {
        return refuse(ErrorMessage::invalid,
                      "[{0}] Attempting to launch upgrade for invalid source entity is not allowed!");
    }
    if (!source.UpgradeTarget()) {
        return refuse(
            ErrorMessage::invalid,
            "[{0}] Attempting to launch upgrade for invalid target entity component is not allowed!");
    }
    // This check comes last because IsLaunched relies on the earlier ones; with an invalid faction
    // ID it would log a second error.
    if (IsLaunched(upgrade, source, factionID)) {
        return refuse(ErrorMessage::upgradeLaunched,
                      "[{0}] Attempting to launch entity component upgrade for entity of code '{2}' that has "
                      "been already launched!");
    }
    return ErrorMessage::none;
}

ErrorMessage EntityComponentUpgradeManager::LaunchLocal(EntityComponentUpgrade& upgrade,
                                                        const EntityComponentUpgradeElementSource& source,
                                                        int factionID) {
    if (const ErrorMessage refusal = CanLaunch(upgrade, source, factionID); refusal != ErrorMessage::none) {
        return refusal;
    }
    IEntity& sourceEntity = *upgrade.SourceEntity();
    const Element element{source.GetSourceCode(&sourceEntity), source.UpgradeTarget()};
    if (upgrade.SourceInstanceOnly()) {
        SpawnEffect(upgrade, sourceEntity);
        sourceEntity.UpgradeComponent(element);
        // Kept by instance and not under the faction, so other entities of the same code are
        // unaffected.
        sourceOnlyElements[&sourceEntity].push_back(element);
    } else {
        LaunchForFaction(upgrade, element, factionID);
    }
    Upgrade::LaunchTriggers(source.triggerUpgrades, *gameMgr, factionID);
    return ErrorMessage::none;
}

void EntityComponentUpgradeManager::LaunchForFaction(const EntityComponentUpgrade& upgrade,
                                                     const Element& element, int factionID) {
    IEntity& sourceEntity = *upgrade.SourceEntity();
    // Recorded even if no spawned instance is updated below, so TryGet reports it for this code
    // from now on.
    elements[factionID][sourceEntity.Code()].push_back(element);
    const IFactionManager* factionMgr = gameMgr->GetFactionSlot(factionID)->FactionMgr();
    // Instances that already stand are changed only if the upgrade asks for it and the slot has a
    // faction manager. The global event is raised either way.
    if (upgrade.UpdateSpawnedInstances() && factionMgr) {
        for (IFactionEntity* instance : factionMgr->FactionEntities()) {
            if (instance && instance->Code() == sourceEntity.Code()) {
                instance->UpgradeComponent(element);
                SpawnEffect(upgrade, *instance);
            }
        }
    }
    globalEvent->RaiseEntityComponentUpgradedGlobal(sourceEntity, {element, factionID});
}

void EntityComponentUpgradeManager::SpawnEffect(const EntityComponentUpgrade& upgrade,
                                                const IEntity& entity) const {
    gameMgr->GetService<IEffectObjectPool>()->Spawn(upgrade.UpgradeEffect(), &entity.Object());
}

void EntityComponentUpgradeManager::ResetUpgrades(std::vector<ByEntityCode> newElements,
                                                  ByInstance newSourceOnlyElements) {
    // On a mismatch both stores stay as they were: with four factions, a list of three is refused
    // whole.
    if (!logger->RequireTrue(std::ssize(newElements) == gameMgr->FactionCount(),
                             "[EntityComponentUpgradeManager] The upgrades elements count must match the "
                             "faction slots count!")) {
        return;
    }
    elements = std::move(newElements);
    // Entries without an instance are dropped first, as the loop below dereferences each key.
    newSourceOnlyElements.EraseIf([](const auto& entry) { return !entry.first; });
    // This is a copy, and the loop walks the parameter, so changes to the member during
    // UpgradeComponent cannot disturb it. Only these instances are upgraded here; the faction
    // elements are just stored.
    sourceOnlyElements = newSourceOnlyElements;
    for (const auto& [instance, launched] : newSourceOnlyElements) {
        for (const Element& element : launched) {
            instance->UpgradeComponent(element);
        }
    }
}

} // namespace Warloom
