#pragma once

#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/construction/production/PendingTaskEntityComponentBase.h"
#include "warloom/construction/production/UpgradeTask.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Warloom {

/// Researches upgrades. Once its faction has one, it offers those that build on it in its place.
class UpgradeLauncher final : public PendingTaskEntityComponentBase, public virtual IUpgradeLauncher {
public:
    static void Describe(Engine::Class<UpgradeLauncher>& type);

private:
    void OnPendingInit() override;
    void OnPendingDisabled() override;
    ErrorMessage CompleteTaskActionLocal(int taskID, bool playerCommand) override;
    std::string GetTaskTooltipText(const IEntityComponentTaskInput& task) const override;

    void ApplyEarlierUpgrades();
    // T is what an upgrade replaces: IEntity or IEntityComponent.
    template <class T> void HandleUpgraded(const UpgradeEventArgs<T>& args);
    template <class T> void ApplyUpgrade(const UpgradeElement<T>& upgrade);

    TaskList<UpgradeTask> upgradeTasks;
    // Offered once an upgrade leads to the entity, or to the component, that they apply to.
    TaskList<UpgradeTask> entityTargetUpgradeTasks;
    TaskList<UpgradeTask> entityComponentTargetUpgradeTasks;

    std::vector<UpgradeTask*> offeredTasks; ///< Those that were withdrawn stay, disabled.
};

} // namespace Warloom
