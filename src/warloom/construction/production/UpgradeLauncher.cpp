/*
 * Offers upgrades as tasks and launches one when its task completes. It handles two kinds,
 * upgrades of whole entities and upgrades of single components, and each has its own list of
 * follow-up tasks. Initialisation numbers all tasks, offers the first list and replays what the
 * faction has already launched; after that, two global events keep the offer current. Both the
 * replay and the events go through ApplyUpgrade, which withdraws what has been launched and offers
 * the next step.
 */
#include "warloom/construction/production/UpgradeLauncher.h"

#include "warloom/construction/contracts/IEntityComponentUpgradeManager.h"
#include "warloom/construction/contracts/IEntityUpgradeManager.h"
#include "warloom/construction/upgrades/EntityComponentUpgrade.h"
#include "warloom/construction/upgrades/EntityUpgrade.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void UpgradeLauncher::Describe(Engine::Class<UpgradeLauncher>& type) {
    type.Base<PendingTaskEntityComponentBase>();
    type.Field("upgradeTasks", &UpgradeLauncher::upgradeTasks);
    type.Field("entityTargetUpgradeTasks", &UpgradeLauncher::entityTargetUpgradeTasks);
    type.Field("entityComponentTargetUpgradeTasks", &UpgradeLauncher::entityComponentTargetUpgradeTasks);
}

void UpgradeLauncher::OnPendingInit() {
    constexpr std::string_view MissingTargetTemplate = "Some elements in the 'Upgrade Target Upgrade Tasks' "
                                                       "array have the 'Prefab Object' field unassigned!";
    // All three lists have to pass before the first task is added. The two follow-up lists share
    // one message.
    if (!RequireTemplates(upgradeTasks, "Some elements in the 'Upgrade Tasks' array have the 'Prefab Object' "
                                        "field unassigned!") ||
        !RequireTemplates(entityTargetUpgradeTasks, MissingTargetTemplate) ||
        !RequireTemplates(entityComponentTargetUpgradeTasks, MissingTargetTemplate)) {
        return;
    }
    for (const auto& task : upgradeTasks) {
        AddTask(*task);
        Offer(*task, offeredTasks);
    }
    // These get their IDs now, entity upgrades before component upgrades, but are offered only
    // when an upgrade leads to them.
    for (const auto* later : {&entityTargetUpgradeTasks, &entityComponentTargetUpgradeTasks}) {
        for (const auto& task : *later) {
            AddTask(*task);
        }
    }
    if (!GetEntity()->IsFree()) {
        ApplyEarlierUpgrades();
    }
    // Subscribed after the replay, and as lambdas, which cannot be named again later.
    // OnPendingDisabled therefore removes them by owner with UnsubscribeAll.
    globalEvent->EntityUpgradedGlobal.Subscribe(
        this, [this](IEntity*, const UpgradeEventArgs<IEntity>& args) { HandleUpgraded(args); });
    globalEvent->EntityComponentUpgradedGlobal.Subscribe(
        this, [this](auto&&, const UpgradeEventArgs<IEntityComponent>& args) { HandleUpgraded(args); });
}

void UpgradeLauncher::OnPendingDisabled() {
    globalEvent->EntityUpgradedGlobal.UnsubscribeAll(this);
    globalEvent->EntityComponentUpgradedGlobal.UnsubscribeAll(this);
}

// Entity upgrades come first because they can offer further tasks, and the second half looks only
// at the entities that the offered tasks upgrade.
void UpgradeLauncher::ApplyEarlierUpgrades() {
    const int factionID = GetEntity()->FactionID();
    const auto* entityUpgradeMgr = gameMgr->GetService<IEntityUpgradeManager>();
    if (IEntityUpgradeManager::Launched launched;
        entityUpgradeMgr && entityUpgradeMgr->TryGet(factionID, launched)) {
        for (const UpgradeElement<IEntity>& upgrade : launched) {
            ApplyUpgrade(upgrade);
        }
    }

    const auto* entityCompUpgradeMgr = gameMgr->GetService<IEntityComponentUpgradeManager>();
    // A copy, since applying an upgrade adds to the list.
    for (const UpgradeTask* task : std::vector(offeredTasks)) {
        // Null for a task that upgrades a whole entity; such a task is skipped, as the loop above
        // has dealt with its kind.
        const auto* offered = As<EntityComponentUpgrade>(task->TargetObject());
        const IEntity* upgraded = offered ? offered->SourceEntity() : nullptr;
        IEntityComponentUpgradeManager::Launched launched;
        if (upgraded && entityCompUpgradeMgr &&
            entityCompUpgradeMgr->TryGet(*upgraded, factionID, launched)) {
            for (const UpgradeElement<IEntityComponent>& upgrade : launched) {
                ApplyUpgrade(upgrade);
            }
        }
    }
}

template <class T> void UpgradeLauncher::HandleUpgraded(const UpgradeEventArgs<T>& args) {
    // Upgrades of other factions arrive through the same event and must not change this offer.
    if (args.factionID == GetEntity()->FactionID()) {
        ApplyUpgrade(args.upgradeElement);
        AnnounceTasksChanged();
    }
}

// Moves the offer one step along a chain: after an upgrade from A to B, the tasks that start from
// A are withdrawn and the follow-up tasks that start from B are offered. The type of the upgrade
// selects both the cast and the follow-up list.
template <class T> void UpgradeLauncher::ApplyUpgrade(const UpgradeElement<T>& upgrade) {
    constexpr bool IsOfEntity = std::is_same_v<T, IEntity>;
    using Kind = std::conditional_t<IsOfEntity, EntityUpgrade, EntityComponentUpgrade>;

    for (UpgradeTask* task : std::vector(offeredTasks)) {
        // The cast keeps the kinds apart, so an entity upgrade cannot withdraw a component task
        // whose source code happens to be equal.
        if (As<Kind>(task->TargetObject()) && task->SourceCode() == upgrade.sourceCode) {
            Withdraw(*task);
        }
    }
    for (const auto& task : IsOfEntity ? entityTargetUpgradeTasks : entityComponentTargetUpgradeTasks) {
        // Compares the task's source, not its result, with what the upgrade produced. An upgrade
        // without a target offers nothing.
        if (upgrade.target && task->TargetObject() && task->SourceCode() == upgrade.target->Code()) {
            Offer(*task, offeredTasks);
        }
    }
}

ErrorMessage UpgradeLauncher::CompleteTaskActionLocal(int taskID, bool /*playerCommand*/) {
    const auto& task = *As<UpgradeTask>(Tasks()[taskID]);
    if (!task.TargetObject()) {
        return ErrorMessage::invalid;
    }
    // Only launches the upgrade. The offer is not touched here, but in HandleUpgraded when the
    // matching global event arrives.
    task.TargetObject()->LaunchLocal(*gameMgr, task.UpgradeIndex(), GetEntity()->FactionID());
    return ErrorMessage::none;
}

std::string UpgradeLauncher::GetTaskTooltipText(const IEntityComponentTaskInput& task) const {
    std::string text;
    textDisplayer->UpgradeTaskTooltipToString(As<UpgradeTask>(&task), text);
    return text;
}

} // namespace Warloom
