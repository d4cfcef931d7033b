/*
 * Offers creation tasks for units and spawns a unit when a task completes. Initialisation numbers
 * all tasks but offers only the regular ones, then replays the upgrades that the faction has
 * already launched and listens for later ones. Both routes end in ApplyUpgrade, which withdraws
 * the tasks for the old unit and offers those for the new one. The list offeredTasks is what
 * FindTaskIndex searches.
 */
#include "warloom/construction/production/UnitCreator.h"

#include "warloom/construction/contracts/IEntityUpgradeManager.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void UnitCreator::Describe(Engine::Class<UnitCreator>& type) {
    type.Base<PendingTaskEntityComponentBase>();
    type.Field("creationTasks", &UnitCreator::creationTasks);
    type.Field("upgradeTargetCreationTasks", &UnitCreator::upgradeTargetCreationTasks);
    type.Field("spawnTransform", &UnitCreator::spawnTransform);
}

void UnitCreator::OnPendingInit() {
    if (!spawnTransform) {
        return LogError("Field 'Spawn Transform' must be assigned!");
    }
    // Both lists are checked before any task is added, so a failure leaves no tasks, no applied
    // upgrades and no subscription behind.
    if (!RequireTemplates(creationTasks, "Some elements in the 'Creation Tasks' array have the 'Prefab "
                                         "Object' field unassigned!") ||
        !RequireTemplates(upgradeTargetCreationTasks, "Some elements in the 'Upgrade Target Creation Tasks' "
                                                      "array have the 'Prefab Object' field unassigned!")) {
        return;
    }
    unitMgr = gameMgr->GetService<IUnitManager>();
    for (const auto& task : creationTasks) {
        AddTask(*task);
        Offer(*task, offeredTasks);
    }
    // Numbered after the regular tasks, but not offered yet. With 3 regular tasks and 2 of these,
    // the IDs are 0 to 2 and 3 to 4.
    for (const auto& task : upgradeTargetCreationTasks) {
        AddTask(*task);
    }

    // An entity that appears after an upgrade missed its event, so the launched upgrades are
    // applied here. A free entity skips this step.
    const auto* upgradeMgr = gameMgr->GetService<IEntityUpgradeManager>();
    if (IEntityUpgradeManager::Launched launched;
        upgradeMgr && !GetEntity()->IsFree() && upgradeMgr->TryGet(GetEntity()->FactionID(), launched)) {
        for (const UpgradeElement<IEntity>& upgrade : launched) {
            ApplyUpgrade(upgrade);
        }
    }
    globalEvent->UnitUpgradedGlobal.Subscribe(this, &UnitCreator::HandleUnitUpgraded);
}

void UnitCreator::OnPendingDisabled() {
    globalEvent->UnitUpgradedGlobal.Unsubscribe(this, &UnitCreator::HandleUnitUpgraded);
}

int UnitCreator::FindTaskIndex(std::string_view unitCode) const {
    const auto found = std::ranges::find_if(
        offeredTasks, [&](const UnitCreationTask* task) { return task->Makes(unitCode); });
    // The result is the task's ID, which indexes Tasks(), and not its place in offeredTasks.
    // Withdrawn tasks stay in that list and can be found too.
    return found == offeredTasks.end() ? -1 : (*found)->ID();
}

void UnitCreator::HandleUnitUpgraded(IUnit* /*unit*/, const UpgradeEventArgs<IEntity>& args) {
    // The event is global and also reports upgrades of other factions.
    if (args.factionID == GetEntity()->FactionID()) {
        ApplyUpgrade(args.upgradeElement);
        AnnounceTasksChanged();
    }
}

// Upgrades chain when applied in turn. For A to B and then B to C, the first withdraws A's task
// and offers B's, and the second withdraws B's and offers C's. An upgrade without a target only
// withdraws.
void UnitCreator::ApplyUpgrade(const UpgradeElement<IEntity>& upgrade) {
    // Loops over a copy, so that the iteration does not depend on what happens to offeredTasks
    // meanwhile.
    for (UnitCreationTask* task : std::vector(offeredTasks)) {
        if (task->Makes(upgrade.sourceCode)) {
            Withdraw(*task);
        }
    }
    for (const auto& task : upgradeTargetCreationTasks) {
        if (upgrade.target && task->Makes(upgrade.target->Code())) {
            Offer(*task, offeredTasks);
        }
    }
}

ErrorMessage UnitCreator::CompleteTaskActionLocal(int taskID, bool playerCommand) {
    // This class adds nothing but UnitCreationTask entries, which is why the cast is dereferenced
    // unchecked.
    const auto& task = *As<UnitCreationTask>(Tasks()[taskID]);
    if (!task.TargetObject()) {
        return ErrorMessage::invalid;
    }
    const auto* producer = As<IFactionEntity>(GetEntity());
    InitUnitParameters parameters;
    parameters.factionID = GetEntity()->FactionID();
    parameters.playerCommand = playerCommand;
    parameters.giveInitResources = true;
    parameters.rallypoint = producer ? producer->GetRallypoint() : nullptr;
    // UnitCreationTask compares a unit's creator with its own component, so without this the unit
    // would not count towards the task's limit.
    parameters.creatorEntityComponent = this;
    parameters.useGotoPosition = true;
    // The first goal is the spawn point itself; the rallypoint is handed over separately and is
    // null when the producer is no faction entity.
    parameters.gotoPosition = SpawnPosition();
    parameters.isSquad = task.SquadData().enabled;
    parameters.squadCount = task.SquadData().count;
    unitMgr->CreateUnit(*task.TargetObject(), SpawnPosition(), Quaternion(), parameters);
    return ErrorMessage::none;
}

std::string UnitCreator::GetTaskTooltipText(const IEntityComponentTaskInput& task) const {
    std::string text;
    textDisplayer->UnitCreationTaskTooltipToString(&task, text);
    return text;
}

} // namespace Warloom
