/*
 * Steps the camera through the selected entities, one for each press of the key.
 * `FollowNextEntity` reads the selection anew each time, hands one entity to the panning handler
 * and listens for its deselection. That event leads to `ResetTarget`, which stops the following
 * and starts the count again. At most one entity is watched at a time.
 */
#include "warloom/selection/keys/SelectionCameraFollower.h"

#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameControlsManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void SelectionCameraFollower::Describe(Engine::Class<SelectionCameraFollower>& type) {
    type.Base<Engine::Component>();
    type.Field("isActive", &SelectionCameraFollower::isActive);
    type.Field("key", &SelectionCameraFollower::key);
    type.Field("iterate", &SelectionCameraFollower::iterate);
}

void SelectionCameraFollower::Init(IGameManager& gameMgr) {
    mainCameraController = gameMgr.GetService<IMainCameraController>();
    selectionMgr = gameMgr.GetService<ISelectionManager>();
    placementMgr = gameMgr.GetService<IBuildingPlacement>();
    controls = gameMgr.GetService<IGameControlsManager>();
    // Comes after the lookups because it uses the camera controller.
    ResetTarget();
}

void SelectionCameraFollower::OnFrame() {
    if (controls && controls->GetDown(key)) {
        FollowNextEntity();
    }
}

void SelectionCameraFollower::FollowNextEntity() {
    IMainCameraPanningHandler* panning = mainCameraController->PanningHandler();
    if (!isActive || !panning || panning->IsPanning() || placementMgr->IsLocalPlayerPlacingBuilding() ||
        selectionMgr->Count() == 0) {
        return;
    }
    // When the camera has stopped following by other means, the round starts again at the first
    // entity.
    if (!panning->IsFollowingTarget()) {
        ResetTarget();
    }
    // Must happen before `followed` is overwritten, or the deselection of the previous entity
    // would still reset the camera.
    StopWatchingSelection();
    const std::vector<Ref<IEntity>> selected = selectionMgr->GetEntitiesList(EntityType::all, false, false);
    // The selection may have shrunk since the last press: index 3 with two entities left goes back
    // to 0.
    if (nextFollowIndex >= selected.size()) {
        nextFollowIndex = 0;
    }
    IEntity& entity = *selected[nextFollowIndex];
    followed = entity.Selection();
    followed->Deselected.Subscribe(this, &SelectionCameraFollower::ResetTarget);
    panning->SetFollowTarget(&entity.Object());
    if (iterate) {
        // With three selected, the presses follow 0, 1, 2 and then 0 again.
        nextFollowIndex = (nextFollowIndex + 1) % selected.size();
    }
}

void SelectionCameraFollower::ResetTarget() {
    StopWatchingSelection();
    nextFollowIndex = 0;
    if (IMainCameraPanningHandler* panning = mainCameraController->PanningHandler()) {
        panning->SetFollowTarget(nullptr);
    }
}

void SelectionCameraFollower::StopWatchingSelection() {
    // Clears the field as it reads it, so a second call does nothing.
    if (IEntitySelection* selection = std::exchange(followed, nullptr)) {
        selection->Deselected.UnsubscribeAll(this);
    }
}

} // namespace Warloom
