/*
 * Registers the selection classes with the engine: the manager and pointer selectors, the parts
 * that sit on entities, key handlers, camera controls, task panels and the display of
 * requirements. The calls largely follow the folders of the headers above.
 */
#include "warloom/selection/SelectionClasses.h"

#include "warloom/selection/SelectionManager.h"
#include "warloom/selection/camera/MainCameraController.h"
#include "warloom/selection/camera/MainCameraKeyboardPanningHandler.h"
#include "warloom/selection/camera/MainCameraKeyboardRotationHandler.h"
#include "warloom/selection/camera/MainCameraKeyboardZoomHandler.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/keys/IdleUnitSelector.h"
#include "warloom/selection/keys/SelectionCameraFollower.h"
#include "warloom/selection/keys/SelectionGroupHandler.h"
#include "warloom/selection/parts/BuildingSelection.h"
#include "warloom/selection/parts/EntitySelectionCollider.h"
#include "warloom/selection/parts/EntitySelectionRenderer.h"
#include "warloom/selection/pointer/BoxSelector.h"
#include "warloom/selection/pointer/MouseSelector.h"
#include "warloom/selection/requirements/RequirementDisplayUIHandler.h"
#include "warloom/selection/requirements/RequirementUIElement.h"
#include "warloom/selection/tasks/EntityComponentPendingTaskUI.h"
#include "warloom/selection/tasks/EntityComponentTaskUI.h"
#include "warloom/selection/tasks/PendingTaskPanelUIHandler.h"
#include "warloom/selection/tasks/TaskPanelUIHandler.h"

namespace Warloom {

// SelectionClasses.h only forward-declares ClassRegistry, so a caller can pass a registry on
// without including its full definition.
void RegisterSelectionClasses(Engine::ClassRegistry& classes) {
    classes.Add<SelectionManager, MouseSelector, BoxSelector>();
    // ResourceSelection and UnitSelection have no include of their own here; they come in through
    // one of the headers above, which therefore cannot be dropped just because its own class goes.
    classes.Add<BuildingSelection, ResourceSelection, UnitSelection, EntitySelectionCollider,
                EntitySelectionRenderer>();
    classes.Add<IdleUnitSelector, SelectionCameraFollower, SelectionGroupHandler>();
    // Panning, rotation and zoom by keyboard are classes of their own beside the controller, so
    // each needs its entry.
    classes.Add<MainCameraController, MainCameraKeyboardPanningHandler, MainCameraKeyboardRotationHandler,
                MainCameraKeyboardZoomHandler>();
    classes.Add<EntityComponentTaskUIAsset, EntityComponentTaskUI, TaskPanelUIHandler,
                EntityComponentPendingTaskUI, PendingTaskPanelUIHandler>();
    classes.Add<RequirementDisplayUIHandler, RequirementUIElement>();
}

} // namespace Warloom
