#pragma once

#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/production/PendingTaskEntityComponentBase.h"
#include "warloom/construction/production/UnitCreationTask.h"

namespace Warloom {

/// Produces units. When its faction upgrades a kind of unit, it offers the new kind in place of the old.
class UnitCreator final : public PendingTaskEntityComponentBase, public virtual IUnitCreator {
public:
    static void Describe(Engine::Class<UnitCreator>& type);

    Vector3 SpawnPosition() const override {
        return (spawnTransform ? *spawnTransform : Object()).Position();
    }
    int FindTaskIndex(std::string_view unitCode) const override;

private:
    void OnPendingInit() override;
    void OnPendingDisabled() override;
    ErrorMessage CompleteTaskActionLocal(int taskID, bool playerCommand) override;
    std::string GetTaskTooltipText(const IEntityComponentTaskInput& task) const override;

    void HandleUnitUpgraded(IUnit* unit, const UpgradeEventArgs<IEntity>& args);
    void ApplyUpgrade(const UpgradeElement<IEntity>& upgrade);

    TaskList<UnitCreationTask> creationTasks;
    /// Offered once an upgrade leads to their unit.
    TaskList<UnitCreationTask> upgradeTargetCreationTasks;
    Ref<SceneObject> spawnTransform;

    std::vector<UnitCreationTask*> offeredTasks; ///< Those that were withdrawn stay, disabled.
    IUnitManager* unitMgr = nullptr;
};

} // namespace Warloom
