/*
 * Adds the production components to the class registry it is handed: the two task launchers in one
 * call, then the unit creator, the upgrade launcher and the rallypoint in a second.
 */
#include "warloom/construction/production/ProductionClasses.h"

#include "warloom/construction/production/EntityComponentPendingTaskLauncher.h"
#include "warloom/construction/production/EntityComponentTaskLauncher.h"
#include "warloom/construction/production/Rallypoint.h"
#include "warloom/construction/production/UnitCreator.h"
#include "warloom/construction/production/UpgradeLauncher.h"

namespace Warloom {

void RegisterProductionClasses(Engine::ClassRegistry& classes) {
    classes.Add<EntityComponentTaskLauncher, EntityComponentPendingTaskLauncher>();
    classes.Add<UnitCreator, UpgradeLauncher, Rallypoint>();
}

} // namespace Warloom
