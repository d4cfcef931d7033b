/*
 * Feeds placement requests into a queue and takes out those whose centre has died or whose kind of
 * building has been upgraded. Setup wires the queue to this component, picks a handler, registers
 * it with the placement service and listens to its events, so that the component is active while
 * placements remain. Requests return whether they were queued, and a shortage of resources is
 * passed on to the faction's resource component. Teardown undoes the subscriptions before it
 * empties the queue.
 */
#include "warloom/opponent/NPCBuildingPlacer.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacementTask.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"

namespace Warloom {

void NPCBuildingPlacer::Describe(Engine::Class<NPCBuildingPlacer>& type) {
    type.Base<NPCComponentBase>();
    type.Field("defaultPlacementHandler", &NPCBuildingPlacer::defaultPlacementHandler);
}

void NPCBuildingPlacer::OnPreInit() {
    // The logger and the routine host both hold this component, so OnDestroyed must clear them
    // before the component goes away.
    defaultPlacementHandler.EventLogger = [this](std::string_view text) { LogEvent(text); };
    defaultPlacementHandler.routineHost = this;
    npcResourceMgr = npcMgr->GetNPCComponent<INPCResourceManager>();
    terrainMgr = gameMgr->GetService<ITerrainManager>();
    placementMgr = gameMgr->GetService<IBuildingPlacement>();
    buildingMgr = gameMgr->GetService<IBuildingManager>();
    resourceMgr = gameMgr->GetService<IResourceManager>();
}

void NPCBuildingPlacer::OnPostInit() {
    globalEvent->BuildingUpgradedGlobal.Subscribe(this, &NPCBuildingPlacer::HandleBuildingUpgraded);
    globalEvent->BuildingDeadGlobal.Subscribe(this, &NPCBuildingPlacer::HandleBuildingDead);
    currPlacementHandler = Object().GetComponent<IBuildingPlacementHandler>();
    // A handler component on the same object takes precedence; without one, the component's own
    // queue is registered and listened to.
    if (!currPlacementHandler) {
        currPlacementHandler = &defaultPlacementHandler;
    }
    if (placementMgr) {
        placementMgr->RegisterFactionPlacementHandler(FactionID(), *currPlacementHandler);
    }
    // OnDestroyed removes these two from the same handler, so currPlacementHandler must not change
    // in between.
    currPlacementHandler->PlacementAdded.Subscribe(this, &NPCBuildingPlacer::HandlePlacementAdded);
    currPlacementHandler->PlacementStopped.Subscribe(this, &NPCBuildingPlacer::HandlePlacementStopped);
}

bool NPCBuildingPlacer::OnBuildingPlacementRequest(IBuildingPlacementTask& task, IBuilding* buildingCenter,
                                                   std::span<const BuildingPlaceAroundData> placeAroundData,
                                                   bool canRotate) {
    BuildingPlacementOptions options;
    options.disableRotation = !canRotate;
    options.placeAroundData.assign(placeAroundData.begin(), placeAroundData.end());
    // A null or destroyed centre leaves initialCenter null, and neither the death nor the upgrade
    // handler will then drop the placement.
    options.initialCenter = Engine::Exists(buildingCenter) ? buildingCenter->BorderComponent() : nullptr;
    const std::string code = task.TargetObject() ? task.TargetObject()->Code() : std::string();
    switch (const ErrorMessage result = defaultPlacementHandler.Add(task, options)) {
    case ErrorMessage::none: LogEvent(Format("'{0}': Placement Request Success", code)); return true;
    case ErrorMessage::taskMissingResourceRequirements:
        LogEvent(Format("{0}: Building creation task resource requirements missing!", code));
        // The resource component is optional: without one the shortage is only logged, and the
        // request fails either way.
        if (npcResourceMgr) {
            npcResourceMgr->OnIncreaseMissingResourceRequest(task.RequiredResources());
        }
        return false;
    case ErrorMessage::placementBuildingCenterMissing:
        LogEvent(Format("{0}: Building Center for building prefab hasn't been specified in the Building "
                        "Placement Request!",
                        code));
        return false;
    default:
        LogEvent(Format("'{0}': Placement Request Failure - Creation Tasks Requirements Not Met - Erorr: {1}",
                        code, result));
        return false;
    }
}

// Placements remember their centre by its border, so a dead building without one, or one of
// another faction, has nothing to stop here. If two of three queued placements started from this
// border, those two are stopped and the third stays.
void NPCBuildingPlacer::HandleBuildingDead(IBuilding& building, const DeadEventArgs& /*args*/) {
    const IBorder* border = building.BorderComponent();
    if (!WarloomHelper::IsSameFaction(&building, FactionID()) || !Engine::Exists(border)) {
        return;
    }
    defaultPlacementHandler.StopOnCondition([border](const PendingPlacementData& placement) {
        return placement.options.initialCenter.Get() == border;
    });
}

void NPCBuildingPlacer::HandleBuildingUpgraded(IBuilding* building, const UpgradeEventArgs<IEntity>& args) {
    // An upgrade without a source entity has no code to compare with.
    if (args.factionID != FactionID() || !Engine::Exists(building)) {
        return;
    }
    // A copy: stopping a placement may destroy the building.
    const std::string code = building->Code(); // NOLINT(performance-unnecessary-copy-initialization)
    // Matches by code, not by building: one upgrade stops each queued ghost with that code,
    // whichever centre it belongs to, provided that both its centre and the ghost still exist.
    defaultPlacementHandler.StopOnCondition([&code](const PendingPlacementData& placement) {
        return Engine::Exists(placement.options.initialCenter.Get()) &&
               Engine::Exists(placement.instance.Get()) && placement.instance->Code() == code;
    });
}

void NPCBuildingPlacer::HandlePlacementAdded() {
    SetActive(true);
}

void NPCBuildingPlacer::HandlePlacementStopped() {
    // Several placements may be queued at once: when one of two stops, the count is 1 and the
    // component stays active; only at 0 does it go inactive.
    if (currPlacementHandler && currPlacementHandler->Count() == 0) {
        SetActive(false);
    }
}

void NPCBuildingPlacer::OnDestroyed() {
    globalEvent->BuildingUpgradedGlobal.Unsubscribe(this, &NPCBuildingPlacer::HandleBuildingUpgraded);
    globalEvent->BuildingDeadGlobal.Unsubscribe(this, &NPCBuildingPlacer::HandleBuildingDead);
    if (currPlacementHandler) {
        currPlacementHandler->PlacementAdded.Unsubscribe(this, &NPCBuildingPlacer::HandlePlacementAdded);
        currPlacementHandler->PlacementStopped.Unsubscribe(this, &NPCBuildingPlacer::HandlePlacementStopped);
    }
    // The placement service keeps the handler only by reference: with its owner gone, its queue must end
    // here, releasing what it reserved and taking its ghosts away.
    defaultPlacementHandler.isClosing = true;
    // Cleared before StopAll, so that the stops below neither log through this component nor find
    // it as routine host.
    defaultPlacementHandler.EventLogger = nullptr;
    defaultPlacementHandler.routineHost = nullptr;
    // When a whole match is torn down, these services may be gone first; the queue is then left as
    // it is.
    if (Engine::Exists(resourceMgr) && Engine::Exists(globalEvent)) {
        defaultPlacementHandler.StopAll();
    }
}

void NPCBuildingPlacer::UpdateActiveLogs() {
    // Rebuilt from nothing on each call, so the list shows just the ghosts queued at that moment.
    activeLogs.clear();
    for (IBuilding* ghost : defaultPlacementHandler.QueuedInstances()) {
        activeLogs.push_back(ghost->Object().Name());
    }
}

} // namespace Warloom
