/*
 * Names the classes of the movement module to the engine's class registry, in one function that
 * holds no state of its own.
 */
#include "warloom/movement/MovementClasses.h"

#include "warloom/movement/MovementManager.h"
#include "warloom/movement/NavigationMeshMovementSystem.h"
#include "warloom/movement/carriers/CarriableUnit.h"
#include "warloom/movement/carriers/UnitCarrier.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/movement/formations/CircularMovementFormationHandler.h"
#include "warloom/movement/formations/RowMovementFormationHandler.h"
#include "warloom/movement/search/GridSearchHandler.h"
#include "warloom/movement/search/SearchSphereObstacle.h"
#include "warloom/movement/terrain/TerrainManager.h"
#include "warloom/movement/units/NavigationAgentController.h"
#include "warloom/movement/units/UnitMovement.h"

namespace Warloom {

// The list holds concrete classes, not contracts such as IMovementSystem, which MovementManager
// looks up among its components. MovementFormationType stands beside the two formation handlers
// because MovementManager files each handler under its formation type.
void RegisterMovementClasses(Engine::ClassRegistry& classes) {
    classes.Add<TerrainAreaType, TerrainManager>();
    classes.Add<GridSearchHandler, SearchSphereObstacle>();
    classes.Add<MovementManager, NavigationMeshMovementSystem>();
    classes.Add<MovementFormationType, CircularMovementFormationHandler, RowMovementFormationHandler>();
    classes.Add<NavigationAgentController, UnitMovement>();
    classes.Add<UnitCarrier, CarriableUnit>();
}

} // namespace Warloom
