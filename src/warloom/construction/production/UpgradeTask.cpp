/*
 * Registers an upgrade task's fields, finds the code of what its upgrade replaces, and keeps the
 * lock that CanStart tests. OnStart sets the lock and OnCancel clears it, so a completed task
 * stays locked.
 */
#include "warloom/construction/production/UpgradeTask.h"

#include "warloom/construction/upgrades/EntityComponentUpgrade.h"
#include "warloom/entities/contracts/IFactionEntity.h"

namespace Warloom {

void UpgradeTask::Describe(Engine::Class<UpgradeTask>& type) {
    type.Base<EntityComponentTargetTaskInputBase>();
    type.Field("upgradeIndex", &UpgradeTask::upgradeIndex);
    type.Field("locked", &UpgradeTask::locked);
}

std::string UpgradeTask::SourceCode() const {
    // A component upgrade is asked for the entry at upgradeIndex, while another kind of target
    // answers with its own code.
    if (const auto* upgrade = As<EntityComponentUpgrade>(TargetObject())) {
        return upgrade->GetUpgrade(upgradeIndex).GetSourceCode(upgrade->SourceEntity());
    }
    return TargetObject() ? TargetObject()->SourceCode() : "";
}

void UpgradeTask::OnStart() {
    EntityComponentTaskInputBase::OnStart();
    locked = true;
}

void UpgradeTask::OnCancel() {
    EntityComponentTaskInputBase::OnCancel();
    locked = false;
}

} // namespace Warloom
