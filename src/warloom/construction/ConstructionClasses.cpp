/*
 * Adds the construction classes to the registry it is given: resources, units, placement, borders,
 * builders, upgrades and workers. The calls are grouped by topic, and production adds its part
 * through a function of its own. A class left out of these lists compiles as before, but is not
 * registered from here.
 */
#include "warloom/construction/ConstructionClasses.h"

#include "warloom/construction/builders/Builder.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/placement/BuildingPlacement.h"
#include "warloom/construction/placement/BuildingPlacer.h"
#include "warloom/construction/placement/BuildingPlacerConditions.h"
#include "warloom/construction/production/ProductionClasses.h"
#include "warloom/construction/resources/DropOffSource.h"
#include "warloom/construction/resources/DropOffTarget.h"
#include "warloom/construction/resources/ResourceCollector.h"
#include "warloom/construction/resources/ResourceGenerator.h"
#include "warloom/construction/resources/ResourceManager.h"
#include "warloom/construction/territory/Border.h"
#include "warloom/construction/territory/BorderObjects.h"
#include "warloom/construction/territory/BuildingManager.h"
#include "warloom/construction/units/UnitManager.h"
#include "warloom/construction/units/UnitSquadManager.h"
#include "warloom/construction/upgrades/EntityComponentUpgrade.h"
#include "warloom/construction/upgrades/EntityComponentUpgradeManager.h"
#include "warloom/construction/upgrades/EntityUpgrade.h"
#include "warloom/construction/upgrades/EntityUpgradeManager.h"
#include "warloom/construction/workers/EntityWorkerManager.h"

namespace Warloom {

void RegisterConstructionClasses(Engine::ClassRegistry& classes) {
    classes.Add<ResourceTypeInfo, ResourceManager, ResourceGenerator>();
    classes.Add<ResourceCollector, DropOffSource, DropOffTarget>();
    classes.Add<UnitManager, UnitSquadManager>();
    // Production keeps its own list, so a new production class belongs there and not in this
    // function.
    RegisterProductionClasses(classes);
    classes.Add<BuildingManager, BuildingPlacement>();
    classes.Add<BuildingPlacer, BuildingPlaceAroundCondition, BuildingPlacerRallypointCondition>();
    classes.Add<Border, BorderObject, BorderMinimapUIObject>();
    // Builder.h declares both classes, which is why BuildingCreator has no include of its own.
    classes.Add<Builder, BuildingCreator>();
    classes.Add<EntityUpgrade, EntityUpgradeManager, EntityComponentUpgrade, EntityComponentUpgradeManager>();
    // These are the two concrete managers registered for worker slots; Builder uses the building
    // one through its interface.
    classes.Add<BuildingWorkerManager, ResourceWorkerManager>();
}

} // namespace Warloom
