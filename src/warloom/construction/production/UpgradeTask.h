#pragma once

#include "warloom/construction/contracts/IUpgradeTask.h"
#include "warloom/construction/production/EntityComponentTargetTaskInputBase.h"
#include "warloom/construction/upgrades/Upgrade.h"

namespace Warloom {

/// A task entry that launches an upgrade. It can be started once: only a cancellation unlocks it again.
class UpgradeTask final : public EntityComponentTargetTaskInputBase<Upgrade>, public virtual IUpgradeTask {
public:
    static void Describe(Engine::Class<UpgradeTask>& type);

    int UpgradeIndex() const override { return upgradeIndex; }
    /// The code of the entity or component that its upgrade replaces; empty without an upgrade.
    [[nodiscard]] std::string SourceCode() const;

    ErrorMessage CanStart() override {
        if (LacksTarget()) {
            return ErrorMessage::invalid;
        }
        return locked ? ErrorMessage::locked : CanComplete();
    }
    void OnStart() override;
    void OnCancel() override;

private:
    int upgradeIndex = 0;
    bool locked = false;
};

} // namespace Warloom
