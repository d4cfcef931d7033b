/*
 * Runs the upgrades of one computer player. When the timer runs out, a pass tries each task of the
 * active tracked launchers, and a random draw decides which attempts go ahead. Launcher events and
 * the faction's own upgrades wake the component; a pass puts it back to sleep unless it finds
 * tasks. When resources are lacking, the resource manager is told and the cost may be held in
 * savings, which the next pass releases first. Requests from outside take the same launch path
 * without waiting for the timer.
 */
#include "warloom/opponent/NPCUpgradeManager.h"

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityComponentTaskInput.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/opponent/NPCBuildingConstructor.h"
#include "warloom/opponent/NPCTerritoryManager.h"
#include "warloom/opponent/contracts/INPCEntityComponentTracker.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"

namespace Warloom {

void NPCUpgradeManager::Describe(Engine::Class<NPCUpgradeManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("autoUpgrade", &NPCUpgradeManager::autoUpgrade);
    type.Field("upgradeReloadRange", &NPCUpgradeManager::upgradeReloadRange);
    type.Field("acceptanceRange", &NPCUpgradeManager::acceptanceRange);
    type.Field("upgradeOnDemand", &NPCUpgradeManager::upgradeOnDemand);
}

void NPCUpgradeManager::OnPreInit() {
    // A missing tracker leaves launcherTracker null; the component then finds nothing to launch by
    // itself, and each use below checks for that.
    if (auto* tracker = npcMgr->GetNPCComponent<INPCEntityComponentTracker>()) {
        launcherTracker = tracker->UpgradeLauncherTracker();
    }
    npcResourceMgr = npcMgr->GetNPCComponent<INPCResourceManager>();
    resourceMgr = gameMgr->GetService<IResourceManager>();
    territoryMgr = As<NPCTerritoryManager>(npcMgr->GetNPCComponent<INPCTerritoryManager>());
    // Looked up with FindNPCComponent because this partner may be left out, so its absence is not
    // logged as it is for the components above.
    savings.GiveWayTo(As<NPCBuildingConstructor>(npcMgr->FindNPCComponent<INPCBuildingConstructor>()));
    upgradeTimer.Reload(upgradeReloadRange);
}

void NPCUpgradeManager::OnPostInit() {
    // Wake passes on autoUpgrade, so with it off neither this call nor the events below start the
    // timer, and only requests from outside launch upgrades.
    Wake();
    if (launcherTracker) {
        launcherTracker->ComponentAdded.Subscribe(this, &NPCUpgradeManager::HandleUpgradeLauncherChanged);
        launcherTracker->ComponentUpdated.Subscribe(this, &NPCUpgradeManager::HandleUpgradeLauncherChanged);
    }
    globalEvent->UnitUpgradedGlobal.Subscribe(this, &NPCUpgradeManager::HandleEntityUpgraded);
    globalEvent->BuildingUpgradedGlobal.Subscribe(this, &NPCUpgradeManager::HandleEntityUpgraded);
    globalEvent->EntityComponentUpgradedGlobal.Subscribe(this, &NPCUpgradeManager::HandleComponentUpgraded);
}

// Undoes each subscription made in OnPostInit, so the two methods have to change together. The
// savings are released too, or the held cost would outlast the component.
void NPCUpgradeManager::OnDestroyed() {
    if (launcherTracker) {
        launcherTracker->ComponentAdded.Unsubscribe(this, &NPCUpgradeManager::HandleUpgradeLauncherChanged);
        launcherTracker->ComponentUpdated.Unsubscribe(this, &NPCUpgradeManager::HandleUpgradeLauncherChanged);
    }
    globalEvent->UnitUpgradedGlobal.Unsubscribe(this, &NPCUpgradeManager::HandleEntityUpgraded);
    globalEvent->BuildingUpgradedGlobal.Unsubscribe(this, &NPCUpgradeManager::HandleEntityUpgraded);
    globalEvent->EntityComponentUpgradedGlobal.Unsubscribe(this, &NPCUpgradeManager::HandleComponentUpgraded);
    savings.Release();
}

void NPCUpgradeManager::HandleEntityUpgraded(IEntity* /*entity*/, const UpgradeEventArgs<IEntity>& args) {
    // The event is global and also reports other factions' upgrades, which must not wake this one.
    if (args.factionID == FactionID()) {
        Wake();
    }
}

void NPCUpgradeManager::HandleComponentUpgraded(IEntity& /*entity*/,
                                                const UpgradeEventArgs<IEntityComponent>& args) {
    if (args.factionID == FactionID()) {
        Wake();
    }
}

// Does not need the component to be active. A true result means the upgrade was launched; a valid
// request can still be turned down by the random draw.
bool NPCUpgradeManager::OnUpgradeLaunchRequest(IUpgradeLauncher* upgradeLauncher, int taskID) {
    return upgradeOnDemand && OnUpgradeLaunchRequestInternal(upgradeLauncher, taskID);
}

void NPCUpgradeManager::OnActiveUpdate() {
    if (!upgradeTimer.ModifiedDecrease()) {
        return;
    }
    upgradeTimer.Reload(upgradeReloadRange);
    // Sleeping is the default outcome: the loop below reactivates the component only for an active
    // launcher that has tasks.
    SetActive(false);
    // Comes before the loop so that stock held since an earlier refusal is free again for this
    // pass.
    savings.Release();
    if (!launcherTracker) {
        return;
    }
    // Walks a copy, so a launch that changes the tracker's list cannot invalidate the loop.
    for (const Ref<IUpgradeLauncher>& launcher : std::vector(launcherTracker->Components())) {
        if (!launcher || !launcher->IsActive() || launcher->Tasks().empty()) {
            continue;
        }
        SetActive(true);
        // The count is taken once. If a launch shortens the list from 3 tasks to 2, index 2 is
        // turned away by the index check in OnUpgradeLaunchRequestInternal.
        const int taskCount = static_cast<int>(launcher->Tasks().size());
        for (int taskID = 0; taskID < taskCount; ++taskID) {
            OnUpgradeLaunchRequestInternal(launcher.Get(), taskID);
        }
    }
}

bool NPCUpgradeManager::OnUpgradeLaunchRequestInternal(IUpgradeLauncher* upgradeLauncher, int taskID) {
    if (!WarloomHelper::IsValid(upgradeLauncher) || !upgradeLauncher->IsActive() ||
        !WarloomHelper::IsValidIndex(taskID, upgradeLauncher->Tasks())) {
        return false;
    }
    // The threshold is drawn anew for each attempt. If the default range gives 0.6, a value of
    // 0.45 goes on and 0.7 ends the attempt, without a log entry or savings. In a timer pass the
    // component stays active, so the task gets another draw next period.
    if (Engine::Random::Value() > acceptanceRange.RandomValue()) {
        return false;
    }
    // Taken before the launch, which may change the task list; the cost and the entity are still
    // needed afterwards.
    const Ref<IEntityComponentTaskInput> task = upgradeLauncher->Tasks()[static_cast<std::size_t>(taskID)];
    const ErrorMessage result = upgradeLauncher->LaunchTaskAction(taskID, false);
    if (result == ErrorMessage::taskMissingResourceRequirements && task) {
        if (npcResourceMgr) {
            npcResourceMgr->OnIncreaseMissingResourceRequest(task->RequiredResources());
        }
        // Below the minimum territory nothing is held back for upgrades. Without a territory
        // manager there is no such condition.
        if (!territoryMgr || territoryMgr->HasReachedMinTerritory()) {
            savings.Hold(resourceMgr, FactionID(), task->RequiredResources());
        }
    }
    const IEntity* entity = task ? task->GetEntity() : nullptr;
    LogEvent(Format("Launching upgrade on {0}: Success? {1} - Error: {2}",
                    entity ? entity->Code() : std::string(), result == ErrorMessage::none ? "True" : "False",
                    result));
    return result == ErrorMessage::none;
}

void NPCUpgradeManager::UpdateActiveLogs() {
    activeLogs.clear();
    if (!launcherTracker) {
        return;
    }
    for (const Ref<IUpgradeLauncher>& launcher : launcherTracker->Components()) {
        if (launcher && launcher->GetEntity()) {
            activeLogs.push_back(
                Format("{0}: {1}", launcher->GetEntity()->Object().Name(), launcher->Code()));
        }
    }
}

} // namespace Warloom
