#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/NPCSavings.h"
#include "warloom/opponent/contracts/INPCUpgradeManager.h"

namespace Warloom {

class INPCEntityComponentTracker;
class INPCResourceManager;
class NPCTerritoryManager;
class IResourceManager;
class IPendingTaskEntityComponent;
template <class T> class IEntityComponentTracker;
template <class T> struct EntityComponentEventArgs;
template <class T> struct UpgradeEventArgs;

/// Launches the upgrades of the opponent's launchers by chance, every period, while one of them has tasks.
/// The first upgrade of a period that it cannot pay for has its cost held back until the next period.
class NPCUpgradeManager final : public NPCComponentBase, public virtual INPCUpgradeManager {
public:
    static void Describe(Engine::Class<NPCUpgradeManager>& type);

    /// Its contract is no component's, so it is found under its own class.
    const std::type_info& ComponentKey() const override { return typeid(NPCUpgradeManager); }
    bool OnUpgradeLaunchRequest(IUpgradeLauncher* upgradeLauncher, int taskID) override;
    /// What it holds back of the faction's stock for an upgrade; empty while it saves for none.
    [[nodiscard]] const std::vector<ResourceInput>& Savings() const { return savings.Held(); }
    /// Gives back what it holds, and holds nothing while a repair waits, until it is refused again.
    void ReleaseSavings() { savings.Release(); }

private:
    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    bool OnUpgradeLaunchRequestInternal(IUpgradeLauncher* upgradeLauncher, int taskID);
    void Wake() { SetActive(autoUpgrade); }
    void HandleUpgradeLauncherChanged() { Wake(); }
    void HandleEntityUpgraded(IEntity* entity, const UpgradeEventArgs<IEntity>& args);
    void HandleComponentUpgraded(IEntity& entity, const UpgradeEventArgs<IEntityComponent>& args);

    bool autoUpgrade = true;
    FloatRange upgradeReloadRange{5, 10};
    TimeModifiedTimer upgradeTimer;
    FloatRange acceptanceRange{0.5F, 0.8F};
    bool upgradeOnDemand = true;
    Ref<IEntityComponentTracker<IUpgradeLauncher>> launcherTracker;
    Ref<INPCResourceManager> npcResourceMgr;
    IResourceManager* resourceMgr = nullptr;
    Ref<NPCTerritoryManager> territoryMgr;
    NPCSavings savings;
};

} // namespace Warloom
