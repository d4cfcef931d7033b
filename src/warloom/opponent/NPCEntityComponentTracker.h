/*
 * Declares the opponent component that owns two trackers, one for unit creators and one for
 * upgrade launchers, and hands them out through its interface.
 */
#pragma once

#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCEntityComponentTracker.h"

namespace Warloom {

/// Follows the opponent faction's unit creators and upgrade launchers. It never becomes active.
class NPCEntityComponentTracker final : public NPCComponentBase, public virtual INPCEntityComponentTracker {
public:
    static void Describe(Engine::Class<NPCEntityComponentTracker>& type) { type.Base<NPCComponentBase>(); }

    const std::type_info& ComponentKey() const override { return typeid(INPCEntityComponentTracker); }
    // Null until OnPreInit has run. The component keeps ownership, so the pointer must not be
    // deleted or used after the component is gone; the same holds for UpgradeLauncherTracker.
    IEntityComponentTracker<IUnitCreator>* UnitCreatorTracker() const override {
        return unitCreatorTracker.get();
    }
    IEntityComponentTracker<IUpgradeLauncher>* UpgradeLauncherTracker() const override {
        return upgradeLauncherTracker.get();
    }

private:
    void OnPreInit() override;
    void OnDestroyed() override;

    std::unique_ptr<IEntityComponentTracker<IUnitCreator>> unitCreatorTracker;
    std::unique_ptr<IEntityComponentTracker<IUpgradeLauncher>> upgradeLauncherTracker;
};

} // namespace Warloom
