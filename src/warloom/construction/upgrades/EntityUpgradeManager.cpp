/*
 * Launches upgrades that replace units or buildings by another kind, and records the faction-wide
 * ones. LaunchLocal checks the request, bundles it into a Launch and either replaces the source
 * instance or records the upgrade and replaces the faction's standing instances. UpgradeInstance
 * does the work for one entity: it creates the replacement, carries component state over,
 * announces the change and only then destroys the old one. The record is indexed by faction ID and
 * sized when the game is built, so Init must come before any launch.
 */
#include "warloom/construction/upgrades/EntityUpgradeManager.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/construction/upgrades/EntityUpgrade.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

// The data of one launch, passed down through the replacing methods. The upgrade and the source
// are references, so it must not outlive the LaunchLocal call that made it.
struct EntityUpgradeManager::Launch {
    const EntityUpgrade& upgrade;
    const EntityUpgradeElementSource& source;
    UpgradeElement<IEntity> element;
    int factionID;

    /// What a replacement of `old` starts with: the same share of its health, and never none.
    [[nodiscard]] InitFactionEntityParameters ParametersFor(const IEntity& old) const {
        const auto* targetHealth = element.target->GetComponentInChildren<IEntityHealth>();
        // A target without a health component counts as having a maximum of 1.
        const auto maxHealth = static_cast<float>(targetHealth ? targetHealth->MaxHealth() : 1);
        // A health ratio of 0.25 and a target maximum of 120 give 30. A ratio of 0.001 with a
        // maximum of 100 gives 0.1, and the lower bound makes the result 1.
        return {{.factionID = factionID,
                 .free = old.IsFree(),
                 .setInitialHealth = true,
                 .initialHealth = std::max(1, Engine::ToInt(old.Health()->HealthRatio() * maxHealth))},
                true};
    }
};

namespace {
constexpr std::string_view ResourcesRefused =
    "[EntityUpgradeManager] Upgrading 'resource' instances is currently not allowed!";
}

void EntityUpgradeManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    logger = manager.GetService<IGameLoggingService>();
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    // One slot for each faction, since faction IDs index this list. While it is empty, each
    // faction ID counts as invalid.
    manager.GameBuilt.Subscribe(this, [this] { elements.resize(gameMgr->FactionCount()); });
}

bool EntityUpgradeManager::TryGet(int factionID, Launched& upgradeElements) const {
    if (!WarloomHelper::IsValidIndex(factionID, elements)) {
        logger->LogError(Format("[EntityUpgradeManager] Attempting to get entity upgrade elements for "
                                "faction ID: {0} is not allowed!",
                                factionID));
        // Cleared so that the caller is not left with entries from an earlier lookup.
        upgradeElements.clear();
        return false;
    }
    upgradeElements = elements[factionID];
    return true;
}

bool EntityUpgradeManager::IsLaunched(const EntityUpgrade& upgrade, const EntityUpgradeElementSource& source,
                                      int factionID) const {
    if (!WarloomHelper::IsValidIndex(factionID, elements)) {
        logger->LogError(Format("[EntityUpgradeManager] Attempting to check entity upgrade for invalid "
                                "faction ID: {0} is not allowed!",
                                factionID));
        return false;
    }
    // Source code and target are looked up together, in the record of faction-wide launches alone.
    // Upgrading a single instance adds nothing to it.
    return WarloomHelper::IndexOf(elements[factionID],
                                  UpgradeElement<IEntity>{upgrade.SourceCode(), source.UpgradeTarget()}) >= 0;
}

// Returns the first refusal and logs it. The order matters: the target must be known to exist
// before its type is read, and the faction ID must be valid before IsLaunched looks it up.
ErrorMessage EntityUpgradeManager::CanLaunch(const EntityUpgrade& upgrade,
                                             const EntityUpgradeElementSource& source, int factionID) const {
    const auto refuse = [this](ErrorMessage result, const std::string& message) {
        logger->LogError(message);
        return result;
    };
    const IEntity* from = upgrade.SourceEntity();
    const IEntity* to = source.UpgradeTarget();
    if (!WarloomHelper::IsValidIndex(factionID, elements)) {
        return refuse(ErrorMessage::invalid,
                      Format("[EntityUpgradeManager - {0}] Attempting to launch entity upgrade for invalid "
                             "faction ID: {1} is not allowed!",
                             upgrade.Object().Name(), factionID));
    }
    if (!to) {
        return refuse(ErrorMessage::invalid, Format("[EntityUpgradeManager - {0}] Attempting to launch "
                                                    "upgrade for invalid target entity is not allowed!",
                                                    upgrade.Object().Name()));
    }
    if (IsLaunched(upgrade, source, factionID)) {
        return refuse(ErrorMessage::upgradeLaunched,
                      Format("[EntityUpgradeManager] Attempting to launch entity upgrade for entity of code "
                             "'{0}' (Faction ID: {1}) that has been already launched!",
                             upgrade.SourceCode(), factionID));
    }
    // The source entity may be null, and the comparison of types is then skipped.
    if (from && from->Type() != to->Type()) {
        return refuse(ErrorMessage::upgradeTypeMismatch,
                      Format("[EntityUpgradeManager] Upgrade source entity ('{0}') and target entity ('{1}') "
                             "have different types!",
                             from->Type(), to->Type()));
    }
    return ErrorMessage::none;
}

ErrorMessage EntityUpgradeManager::LaunchLocal(EntityUpgrade& upgrade,
                                               const EntityUpgradeElementSource& source, int factionID) {
    if (const ErrorMessage refusal = CanLaunch(upgrade, source, factionID); refusal != ErrorMessage::none) {
        return refusal;
    }
    const Launch launch{upgrade, source, {upgrade.SourceCode(), source.UpgradeTarget()}, factionID};
    if (!upgrade.SourceInstanceOnly()) {
        LaunchForFaction(launch);
    } else if (IFactionEntity* instance = upgrade.SourceEntity()) {
        UpgradeInstance(*instance, launch);
    }
    // Triggered upgrades start last, after this one has been recorded or applied. A refused launch
    // has returned before this point and triggers none.
    Upgrade::LaunchTriggers(source.triggerUpgrades, *gameMgr, factionID);
    return ErrorMessage::none;
}

void EntityUpgradeManager::LaunchForFaction(const Launch& launch) {
    elements[launch.factionID].push_back(launch.element);
    IFactionEntity* sourceEntity = launch.upgrade.SourceEntity();
    const IFactionManager* factionMgr = gameMgr->GetFactionSlot(launch.factionID)->FactionMgr();
    // Without a source entity, a faction manager or the upgrade's consent, standing instances stay
    // as they are. The record and the events still go out.
    if (launch.upgrade.UpdateSpawnedInstances() && sourceEntity && factionMgr) {
        for (IFactionEntity* instance : factionMgr->FactionEntities()) {
            if (instance && instance->Code() == launch.element.sourceCode) {
                UpgradeInstance(*instance, launch);
            }
        }
    }

    const UpgradeEventArgs<IEntity> args{launch.element, launch.factionID};
    // The target decides which event is raised. If there is a source entity, CanLaunch has already
    // made sure that both are of the same type.
    if (As<IBuilding>(launch.element.target)) {
        globalEvent->RaiseBuildingUpgradedGlobal(As<IBuilding>(sourceEntity), args);
    } else if (As<IUnit>(launch.element.target)) {
        globalEvent->RaiseUnitUpgradedGlobal(As<IUnit>(sourceEntity), args);
    } else {
        logger->LogError(ResourcesRefused);
    }
    // Raised for every kind of target, after the more specific event.
    globalEvent->RaiseEntityUpgradedGlobal(sourceEntity, args);
}

void EntityUpgradeManager::UpgradeInstance(IFactionEntity& old, const Launch& launch) {
    // Instances that are not initialized or already dead are not replaced.
    if (!old.IsInitialized() || old.Health()->IsDead()) {
        return;
    }
    // Read now, because the old entity is destroyed before the selection is restored at the end.
    const bool wasSelected = old.Selection()->IsSelected();
    IBuilding* oldBuilding = As<IBuilding>(&old);
    // Whatever is not a building is handled as a unit.
    IEntity* replacement =
        oldBuilding ? ReplaceBuilding(*oldBuilding, launch) : ReplaceUnit(*As<IUnit>(&old), launch);

    for (const auto& [sourceCode, targetCode] : launch.source.entityComponentMatcher) {
        const Ref<IEntityComponent>* from = old.EntityComponents().Find(sourceCode);
        const Ref<IEntityComponent>* to = replacement->EntityComponents().Find(targetCode);
        // A pair counts only if both entities have the component named for them; otherwise it is
        // skipped. The new component takes over from the old one, which is why the old entity must
        // still exist here.
        if (from && to) {
            (*to)->HandleComponentUpgrade(**from);
        }
    }
    // Raised before the old entity is destroyed, so listeners get both the old and the new one.
    globalEvent->RaiseEntityInstanceUpgradedGlobal(old, {launch.element, launch.factionID, replacement});
    gameMgr->GetService<IEffectObjectPool>()->Spawn(launch.upgrade.UpgradeEffect(), &replacement->Object());
    old.Health()->DestroyLocal(true, nullptr);
    if (wasSelected) {
        gameMgr->GetService<ISelectionManager>()->Add(replacement, SelectionType::multiple);
    }
}

IEntity* EntityUpgradeManager::ReplaceBuilding(IBuilding& old, const Launch& launch) const {
    // This is a copy, so neither loop depends on what Stop does to the worker manager's own list.
    // The second loop needs the same units again after the new building exists.
    const std::vector<IUnit*> workers = old.WorkerMgr() ? old.WorkerMgr()->Workers() : std::vector<IUnit*>();
    for (const IUnit* worker : workers) {
        if (IBuilder* builder = worker->BuilderComponent()) {
            builder->Stop();
        }
    }
    // Disabled before the new building is created, so the old border is no longer in force when
    // its successor is placed on the same spot.
    if (IBorder* border = old.BorderComponent()) {
        border->Disable();
    }
    IBuilding* building = gameMgr->GetService<IBuildingManager>()->CreatePlacedBuildingLocal(
        *As<IBuilding>(launch.element.target), old.Object().Position(), old.Object().Rotation(),
        {launch.ParametersFor(old), old.CurrentCenter()});
    // The workers were stopped above and are now sent to the new building, which must exist before
    // it can be their target.
    for (IUnit* worker : workers) {
        worker->SetTargetFirst({.target = TargetData<IEntity>(building)});
    }
    return building;
}

// Spawns the new unit where the old one stands, with the same rotation. The target must be a unit.
IEntity* EntityUpgradeManager::ReplaceUnit(const IUnit& old, const Launch& launch) const {
    IUnit& target = *As<IUnit>(launch.element.target);
    InitUnitParameters parameters{launch.ParametersFor(old), target.SpawnRallypoint()};
    // The goal is the spawn position itself, so the new unit has nowhere else to go.
    parameters.gotoPosition = old.Object().Position();
    return gameMgr->GetService<IUnitManager>()
        ->CreateUnitLocal(target, old.Object().Position(), old.Object().Rotation(), parameters)
        .front();
}

void EntityUpgradeManager::ResetUpgrades(std::vector<Launched> newElements) {
    // Lists are accepted only if there is one for each faction slot; otherwise the present record
    // stays. Only the record is replaced, and no standing entity is upgraded here.
    if (logger->RequireTrue(
            std::ssize(newElements) == gameMgr->FactionCount(),
            "[EntityUpgradeManager] The upgrades elements count must match the faction slots count!")) {
        elements = std::move(newElements);
    }
}

} // namespace Warloom
