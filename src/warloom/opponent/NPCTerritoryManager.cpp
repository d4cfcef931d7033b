/*
 * Keeps a running share of the map covered by the faction's centres and asks the building creator
 * for another one while that share is too low. Placement, border, death and faction events feed
 * Count and Uncount, which maintain the list `counted` and pass each change of surface to
 * UpdateCurrentTerritory, where the component is switched on or off. While it is on, a timer sends
 * the requests; one that starts no ghost because the stock is short leads to savings, which the
 * next request releases. OnPreInit has to come before OnPostInit, which relies on the creator and
 * the empty list set up there.
 */
#include "warloom/opponent/NPCTerritoryManager.h"

#include "warloom/construction/builders/BuildingCreationTask.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/opponent/NPCBuildingConstructor.h"
#include "warloom/opponent/NPCBuildingRegulator.h"
#include "warloom/opponent/contracts/INPCBuildingCreator.h"

namespace Warloom {

void NPCTerritoryManager::Describe(Engine::Class<NPCTerritoryManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("buildingCenters", &NPCTerritoryManager::buildingCenters);
    type.Field("expandOnDemand", &NPCTerritoryManager::expandOnDemand);
    type.Field("targetTerritoryRatio", &NPCTerritoryManager::targetTerritoryRatio);
    type.Field("expandDelayRange", &NPCTerritoryManager::expandDelayRange);
    type.Field("expandReloadRange", &NPCTerritoryManager::expandReloadRange);
}

void NPCTerritoryManager::OnPreInit() {
    terrainMgr = gameMgr->GetService<ITerrainManager>();
    resourceMgr = gameMgr->GetService<IResourceManager>();
    npcBuildingCreator = npcMgr->GetNPCComponent<INPCBuildingCreator>();
    savings.GiveWayTo(As<NPCBuildingConstructor>(npcMgr->FindNPCComponent<INPCBuildingConstructor>()));
    // Created before the subscription below, because the handler of that event adds its codes to
    // this monitor.
    centerMonitor = std::make_unique<NPCActiveRegulatorMonitor>(*gameMgr, *factionMgr);
    if (npcBuildingCreator) {
        npcBuildingCreator->FirstBuildingCenterInitialized.Subscribe(
            this, &NPCTerritoryManager::HandleFirstBuildingCenterInitialized);
    }
    // The ratio and the list are reset together: the ratio stands for the surfaces in `counted`
    // over the map size, and Uncount relies on that when it subtracts.
    currentTerritoryRatio = 0;
    counted.clear();
    // The first wait adds both draws, so the default ranges give 202 to 307; later waits take the
    // reload range alone, 2 to 7.
    expandTimer = TimeModifiedTimer(expandDelayRange.RandomValue() + expandReloadRange.RandomValue());
}

// The component is switched on before the centres are counted, since each count may switch it off
// again. In the reverse order, a faction that starts at its target would stay active.
void NPCTerritoryManager::OnPostInit() {
    // Without a building programme it cannot expand, and stays idle.
    SetActive(npcBuildingCreator != nullptr);
    // Loops over a copy, so a change to the faction's list during the loop cannot invalidate the
    // iteration. A centre that an event reports again later is not added twice.
    for (const Ref<IBuilding>& center : std::vector(factionMgr->BuildingCenters())) {
        if (Engine::Exists(center.Get())) {
            Count(*center);
        }
    }
    globalEvent->BuildingPlacementStartGlobal.Subscribe(this,
                                                        &NPCTerritoryManager::HandleBuildingPlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Subscribe(this,
                                                       &NPCTerritoryManager::HandleBuildingPlacementStop);
    globalEvent->BuildingPlacedGlobal.Subscribe(this, &NPCTerritoryManager::HandleBuildingPlaced);
    globalEvent->BorderActivatedGlobal.Subscribe(this, &NPCTerritoryManager::HandleBorderActivated);
    globalEvent->BorderDisabledGlobal.Subscribe(this, &NPCTerritoryManager::HandleBorderDisabled);
    globalEvent->BuildingDeadGlobal.Subscribe(this, &NPCTerritoryManager::HandleBuildingDead);
    globalEvent->EntityFactionUpdateCompleteGlobal.Subscribe(
        this, &NPCTerritoryManager::HandleFactionUpdateComplete);
}

void NPCTerritoryManager::UpdateCurrentTerritory(float surfaceChange) {
    // Without a terrain manager or a positive map size the divisor is 1, which avoids a division
    // by zero. A surface of 500 on a map of 10000 adds 0.05 to the ratio.
    const float mapSize = terrainMgr && terrainMgr->MapSize() > 0 ? terrainMgr->MapSize() : 1;
    currentTerritoryRatio += surfaceChange / mapSize;
    // Neither bound may be reached, so with the default range of 0.1 to 0.5 the requests stop at
    // 0.1. Losing a centre can bring the ratio below that again and switches the component back
    // on.
    SetActive(npcBuildingCreator && !HasReachedMaxTerritory() && !HasReachedMinTerritory());
    // An idle component sends no timed request that would release the savings, so they are given
    // back here.
    if (!IsActive()) {
        savings.Release();
    }
    LogEvent(Format("Current territory ratio updated: {0}", currentTerritoryRatio));
}

bool NPCTerritoryManager::IsOwnCenter(const IBuilding& building) const {
    return WarloomHelper::IsSameFaction(&building, FactionID()) && Engine::Exists(building.BorderComponent());
}

// Ignores buildings that are no centre of this faction and those already listed, so several events
// about one building, such as its placement and its border's activation, add its surface once.
void NPCTerritoryManager::Count(const IBuilding& building) {
    if (!IsOwnCenter(building) || std::ranges::find(counted, &building, &Counted::key) != counted.end()) {
        return;
    }
    const float surface = building.BorderComponent()->Surface();
    counted.push_back({&building, surface});
    UpdateCurrentTerritory(surface);
}

// Takes off the surface noted when the object was counted, not the present one, so the ratio
// returns to its former value even if the border has changed or gone. Objects that were never
// counted are ignored.
void NPCTerritoryManager::Uncount(const IEntity& entity) {
    const auto found = std::ranges::find(counted, &entity, &Counted::key);
    if (found == counted.end()) {
        return;
    }
    // Read before the erase, which invalidates `found`.
    const float surface = found->surface;
    counted.erase(found);
    UpdateCurrentTerritory(-surface);
}

// The ghost of a centre counts as soon as its placement starts. The list grows with it, and
// OnExpandRequestInternal takes that as the sign that its request was carried out.
void NPCTerritoryManager::HandleBuildingPlacementStart(IBuilding& building) {
    Count(building);
}

void NPCTerritoryManager::HandleBuildingPlacementStop(IBuilding& building) {
    // The ghost goes, completed or cancelled; a placed centre has been counted by itself.
    Uncount(building);
}

void NPCTerritoryManager::HandleBuildingPlaced(IBuilding& building) {
    Count(building);
}

// Ghosts are left out here and in the two handlers below, because their start and stop events
// alone decide how long they count.
void NPCTerritoryManager::HandleBorderActivated(IBorder& border) {
    if (const IBuilding* building = border.GetBuilding();
        Engine::Exists(building) && !building->IsPlacementInstance()) {
        Count(*building);
    }
}

void NPCTerritoryManager::HandleBorderDisabled(IBorder& border) {
    if (const IBuilding* building = border.GetBuilding();
        Engine::Exists(building) && !building->IsPlacementInstance()) {
        Uncount(*building);
    }
}

void NPCTerritoryManager::HandleBuildingDead(IBuilding& building, const DeadEventArgs& /*args*/) {
    if (!building.IsPlacementInstance()) {
        Uncount(building);
    }
}

// A building that joins the faction is added and one that leaves it is taken off; Count and
// Uncount sort out those that are no centres or were not listed.
void NPCTerritoryManager::HandleFactionUpdateComplete(IEntity& entity, const FactionUpdateArgs& /*args*/) {
    auto* building = As<IBuilding>(&entity);
    if (!building) {
        return;
    }
    if (WarloomHelper::IsSameFaction(building, FactionID())) {
        Count(*building);
    } else {
        Uncount(*building);
    }
}

// Turns the configured centres into regulators and notes their codes, from which each request
// draws one. An element without a border ends the loop, and the codes added before it stay.
void NPCTerritoryManager::HandleFirstBuildingCenterInitialized() {
    for (const Ref<SceneObject>& element : std::vector(buildingCenters)) {
        if (!element || !element->GetComponentInChildren<IBorder>(Engine::Inactive::include)) {
            ReportConfiguration("'Building Centers' field has some unassigned/invalid elements that do not "
                                "include the 'IBorder' "
                                "component.");
            return;
        }
        if (const NPCBuildingRegulator* regulator = npcBuildingCreator->ActivateBuildingRegulator(
                element->GetComponent<IBuilding>(), npcBuildingCreator->FirstBuildingCenter())) {
            centerMonitor->AddCode(regulator->Code());
        }
    }
    if (centerMonitor->Count() == 0) {
        Report("No building center regulators have been assigned!", LoggingType::warning);
        SetActive(false);
    }
}

void NPCTerritoryManager::OnActiveUpdate() {
    if (expandTimer.ModifiedDecrease()) {
        expandTimer.Reload(expandReloadRange);
        OnExpandRequestInternal();
    }
}

// A demand from outside goes out at once, whether or not the component is active, and leaves the
// timer as it is.
void NPCTerritoryManager::OnExpandRequest() {
    if (expandOnDemand) {
        OnExpandRequestInternal();
    } else {
        LogEvent("External Expansion demand rejected!");
    }
}

void NPCTerritoryManager::OnExpandRequestInternal() {
    if (!npcBuildingCreator) {
        return;
    }
    // Released first, so the faction's own savings do not stand in the way of paying for this
    // request.
    savings.Release();
    const std::string code = centerMonitor ? centerMonitor->RandomCode() : std::string();
    LogEvent("Sending Expansion demand with building " + code);
    // If two centres are listed and the call starts the ghost of a third, the size goes from 2 to
    // 3 and nothing is saved. If it stays 2, SaveFor looks at the cost.
    const std::size_t countedBefore = counted.size();
    // A request that reached the placer but started no ghost was most likely refused for its cost.
    if (npcBuildingCreator->OnCreateBuildingRequest(code, npcBuildingCreator->FirstBuildingCenter()) &&
        counted.size() == countedBefore && IsActive()) {
        SaveFor(code);
    }
}

// Checks the stock itself: when the resources suffice, the refusal had another reason and nothing
// is held back.
void NPCTerritoryManager::SaveFor(std::string_view code) {
    const BuildingCreationTask* task = npcBuildingCreator->FindCreationTask(code);
    if (task && resourceMgr && !resourceMgr->HasResources(task->RequiredResources(), FactionID()) &&
        savings.Hold(resourceMgr, FactionID(), task->RequiredResources())) {
        LogEvent(Format("{0}: Holding back its cost until it can be placed", code));
    }
}

void NPCTerritoryManager::OnDestroyed() {
    if (npcBuildingCreator) {
        npcBuildingCreator->FirstBuildingCenterInitialized.Unsubscribe(
            this, &NPCTerritoryManager::HandleFirstBuildingCenterInitialized);
    }
    globalEvent->BuildingPlacementStartGlobal.Unsubscribe(this,
                                                          &NPCTerritoryManager::HandleBuildingPlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Unsubscribe(this,
                                                         &NPCTerritoryManager::HandleBuildingPlacementStop);
    globalEvent->BuildingPlacedGlobal.Unsubscribe(this, &NPCTerritoryManager::HandleBuildingPlaced);
    globalEvent->BorderActivatedGlobal.Unsubscribe(this, &NPCTerritoryManager::HandleBorderActivated);
    globalEvent->BorderDisabledGlobal.Unsubscribe(this, &NPCTerritoryManager::HandleBorderDisabled);
    globalEvent->BuildingDeadGlobal.Unsubscribe(this, &NPCTerritoryManager::HandleBuildingDead);
    globalEvent->EntityFactionUpdateCompleteGlobal.Unsubscribe(
        this, &NPCTerritoryManager::HandleFactionUpdateComplete);
    if (centerMonitor) {
        centerMonitor->Disable();
    }
    // Gives the stock back, as no later request of this component will do so.
    savings.Release();
}

void NPCTerritoryManager::UpdateActiveLogs() {
    activeLogs = {Format("territory ratio {0}", currentTerritoryRatio)};
}

} // namespace Warloom
