/*
 * Turns a component's lists of building tasks into buttons and passes a clicked one to the
 * placement service. Init prepares the tasks, replays upgrades already launched and then listens
 * for new ones, until Disable ends the subscription. creationTasks is what is on offer and grows
 * as upgrades unlock entries from upgradeTargetCreationTasks. Both hold plain pointers to tasks
 * that the owner's lists keep. Until Init has succeeded, no button is added and clicks are
 * refused.
 */
#include "warloom/construction/builders/BuildingCreationTaskHandler.h"

#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacementHandler.h"
#include "warloom/construction/contracts/IEntityUpgradeManager.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

// Each early return leaves isInitialized false and comes before the subscription, so a rejected
// owner offers nothing and hears no upgrades.
void BuildingCreationTaskHandler::Init(IGameManager& gameMgr, IEntityComponent& owner,
                                       const TaskList& creation, const TaskList& upgradeTarget) {
    entityComponent = &owner;
    logger = gameMgr.GetService<IGameLoggingService>();
    const std::string className = Engine::TypeName(typeid(*this));
    IEntity* entity = owner.GetEntity();
    if (!entity) {
        logger->LogError(Format("[{0}] The provided IEntityComponent instance is not valid!", className),
                         &owner);
        return;
    }
    if (!WarloomHelper::IsFactionEntity(*entity)) {
        logger->LogError(Format("[{0} - {1}] This component must be attached to a faction entity (unit or "
                                "building)!",
                                className, entity->Code()),
                         &owner);
        return;
    }
    // A task without a template says so itself when it initialises, and can never start.
    const auto isSet = [](const auto& task) { return task != nullptr; };
    // Empty lists pass. A single unset element rejects both lists before any task has been
    // initialised, which spares the loops below a null test.
    if (!std::ranges::all_of(creation, isSet) || !std::ranges::all_of(upgradeTarget, isSet)) {
        logger->LogError(
            Format("[{0} - {1}] Some elements in the 'Creation Tasks' or 'Upgrade Creation Tasks' "
                   "array have the 'Prefab Object' field unassigned!",
                   className, entity->Code()),
            &owner);
        return;
    }
    upgradeMgr = gameMgr.GetService<IEntityUpgradeManager>();
    placementMgr = gameMgr.GetService<IBuildingPlacement>();
    buildingMgr = gameMgr.GetService<IBuildingManager>();
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    textDisplayer = gameMgr.GetService<IGameUITextDisplayManager>();

    // The numbering runs on through both lists, so that no two tasks of this handler share an ID:
    // three creation tasks get 0 to 2, and the first upgrade task gets 3.
    int nextID = 0;
    for (const auto& task : creation) {
        task->Init(owner, nextID++, gameMgr);
        task->Enable();
        creationTasks.push_back(task.get());
    }
    // Initialised but not enabled or offered: that waits until an upgrade leads to its building.
    for (const auto& task : upgradeTarget) {
        task->Init(owner, nextID++, gameMgr);
        upgradeTargetCreationTasks.push_back(task.get());
    }
    isInitialized = true;

    // Catches up with upgrades launched before this owner was initialised; without it, a new
    // builder would still offer the building that was replaced. A free entity skips this.
    if (IEntityUpgradeManager::Launched launched;
        upgradeMgr && !entity->IsFree() && upgradeMgr->TryGet(entity->FactionID(), launched)) {
        for (const UpgradeElement<IEntity>& upgrade : launched) {
            ApplyUpgrade(upgrade);
        }
    }
    globalEvent->BuildingUpgradedGlobal.Subscribe(this,
                                                  &BuildingCreationTaskHandler::HandleBuildingUpgradedGlobal);
}

void BuildingCreationTaskHandler::Disable() {
    // Null if Init returned early, in which case there is no subscription to end. Otherwise this
    // must run before the handler is destroyed, since the event holds a pointer to it.
    if (globalEvent) {
        globalEvent->BuildingUpgradedGlobal.Unsubscribe(
            this, &BuildingCreationTaskHandler::HandleBuildingUpgradedGlobal);
    }
}

std::string BuildingCreationTaskHandler::GetTaskTitleText(const BuildingCreationTask& task) const {
    std::string text;
    // The text display is optional: without it the title is empty, and the tooltip below likewise.
    if (textDisplayer) {
        textDisplayer->EntityComponentTaskTitleToString(&task, text);
    }
    return text;
}

std::string BuildingCreationTaskHandler::GetTooltipText(const BuildingCreationTask& task) const {
    std::string text;
    if (textDisplayer) {
        textDisplayer->BuildingCreationTaskTooltipToString(&task, text);
    }
    return text;
}

bool BuildingCreationTaskHandler::OnTaskUICacheUpdate(
    std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
    std::vector<std::string>& /*disabledTaskCodes*/) {
    const IEntity* entity = entityComponent ? entityComponent->GetEntity() : nullptr;
    if (!isInitialized || !entity) {
        return true;
    }
    // Null for a free owner. The type test then gets null, and the faction ID comes from the
    // entity instead.
    const IFactionSlot* slot = entity->Slot();
    for (BuildingCreationTask* task : creationTasks) {
        if (!task->IsFactionTypeAllowed(slot ? slot->Data().type.Get() : nullptr)) {
            continue;
        }
        // Only the faction type hides a task. One that cannot start is still listed, as locked and
        // with the data on what is missing.
        taskUIAttributes.push_back({.data = task->Data(),
                                    .factionID = slot ? slot->ID() : entity->FactionID(),
                                    .title = GetTaskTitleText(*task),
                                    .requiredResources = task->RequiredResources(),
                                    .factionEntityRequirements = task->FactionEntityRequirements(),
                                    .launchOnce = true,
                                    .locked = task->CanStart() != ErrorMessage::none,
                                    .lockedData = task->MissingRequirementData(),
                                    .tooltipText = GetTooltipText(*task)});
    }
    return true;
}

bool BuildingCreationTaskHandler::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    if (!isInitialized) {
        return false;
    }
    // Tasks are matched by the code in their data, and the first match wins. Unlocked upgrade
    // tasks are found too, because they have been appended to this list.
    const auto clicked = std::ranges::find_if(creationTasks, [&](const BuildingCreationTask* task) {
        return task->Data().code == taskAttributes.data.code;
    });
    // The false answer tells the caller that the click was not for a placement task.
    if (clicked == creationTasks.end()) {
        return false;
    }
    placementMgr->Add(entityComponent->GetEntity()->FactionID(), **clicked, {});
    return true;
}

void BuildingCreationTaskHandler::HandleBuildingUpgradedGlobal(IBuilding* /*upgraded*/,
                                                               const UpgradeEventArgs<IEntity>& args) {
    // By the entity's faction: a free owner has no slot to compare with.
    const IEntity* entity = entityComponent ? entityComponent->GetEntity() : nullptr;
    if (!entity || args.factionID != entity->FactionID()) {
        return;
    }
    ApplyUpgrade(args.upgradeElement);
    // Comes after the change, so that the buttons are rebuilt from the updated tasks.
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*entityComponent, {.reloadAll = true});
}

// With a hut on offer and a keep among the upgrade tasks, an upgrade from hut to keep disables the
// hut's task, then appends and enables the keep's. An upgrade without a target only disables.
void BuildingCreationTaskHandler::ApplyUpgrade(const UpgradeElement<IEntity>& upgrade) {
    DisableTasksWithTemplateCode(upgrade.sourceCode);
    if (upgrade.target) {
        EnableUpgradeTargetTasksWithTemplate(*upgrade.target);
    }
}

// Disabled tasks stay in the list, so a later upgrade that leads back to the same building can
// enable them again.
void BuildingCreationTaskHandler::DisableTasksWithTemplateCode(std::string_view code) {
    for (BuildingCreationTask* task : creationTasks) {
        if (task->Makes(code)) {
            task->Disable();
        }
    }
}

void BuildingCreationTaskHandler::EnableUpgradeTargetTasksWithTemplate(const IEntity& newTemplate) {
    for (BuildingCreationTask* task : upgradeTargetCreationTasks) {
        if (!task->Makes(newTemplate.Code())) {
            continue;
        }
        // Two upgrades may lead to one building: it is offered once.
        if (std::ranges::find(creationTasks, task) == creationTasks.end()) {
            creationTasks.push_back(task);
        }
        // Stands apart from the append above: a task already in the list may have been disabled by
        // an earlier upgrade, while one still enabled must not be enabled twice.
        if (!task->IsEnabled()) {
            task->Enable();
        }
    }
}

} // namespace Warloom
