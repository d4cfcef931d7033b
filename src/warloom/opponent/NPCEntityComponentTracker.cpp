/*
 * Creates one pending task tracker for unit creators and one for upgrade launchers in OnPreInit,
 * and disables both in OnDestroyed, which allows for either being absent.
 */
#include "warloom/opponent/NPCEntityComponentTracker.h"

#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/construction/production/PendingTaskEntityComponentTracker.h"

namespace Warloom {

void NPCEntityComponentTracker::OnPreInit() {
    unitCreatorTracker =
        std::make_unique<PendingTaskEntityComponentTracker<IUnitCreator>>(*gameMgr, *factionMgr);
    upgradeLauncherTracker =
        std::make_unique<PendingTaskEntityComponentTracker<IUpgradeLauncher>>(*gameMgr, *factionMgr);
}

void NPCEntityComponentTracker::OnDestroyed() {
    if (unitCreatorTracker) {
        unitCreatorTracker->Disable();
    }
    if (upgradeLauncherTracker) {
        upgradeLauncherTracker->Disable();
    }
}

} // namespace Warloom
