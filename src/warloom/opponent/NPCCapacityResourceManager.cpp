/*
 * Keeps watch on one capacity resource of an opponent faction and asks for a building or, failing
 * that, a unit when too little of it is free. Start resolves the resource, subscribes to its
 * updates and activates regulators; it runs once the first building center is ready, or straight
 * from OnPostInit without a building creator. After that a resource update switches the component
 * on, OnActiveUpdate makes one attempt per timer period, and a reached target or an accepted
 * request switches it off again. The two placement handlers maintain pendingCapacity, which the
 * update handler adds to the free amount so that capacity on its way is not asked for twice.
 */
#include "warloom/opponent/NPCCapacityResourceManager.h"

#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/opponent/contracts/INPCBuildingCreator.h"
#include "warloom/opponent/contracts/INPCRegulator.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

void NPCCapacityResourceManager::Describe(Engine::Class<NPCCapacityResourceManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("capacityResource", &NPCCapacityResourceManager::capacityResource);
    type.Field("factionEntities", &NPCCapacityResourceManager::factionEntities);
    type.Field("targetCapacityRange", &NPCCapacityResourceManager::targetCapacityRange);
    type.Field("reloadRange", &NPCCapacityResourceManager::reloadRange);
    type.Field("autoCreate", &NPCCapacityResourceManager::autoCreate);
    type.Field("minFreeAmount", &NPCCapacityResourceManager::minFreeAmount);
}

void NPCCapacityResourceManager::OnPreInit() {
    resourceMgr = gameMgr->GetService<IResourceManager>();
    npcBuildingCreator = npcMgr->GetNPCComponent<INPCBuildingCreator>();
    npcUnitCreator = npcMgr->GetNPCComponent<INPCUnitCreator>();
    // Both monitors are created before the subscription below, because Start, which the event
    // leads to, uses them without a null check.
    unitsMonitor = std::make_unique<NPCActiveRegulatorMonitor>(*gameMgr, *factionMgr);
    buildingsMonitor = std::make_unique<NPCActiveRegulatorMonitor>(*gameMgr, *factionMgr);
    if (npcBuildingCreator) {
        npcBuildingCreator->FirstBuildingCenterInitialized.Subscribe(
            this, &NPCCapacityResourceManager::HandleFirstBuildingCenterInitialized);
    }
}

void NPCCapacityResourceManager::OnPostInit() {
    pendingCapacity = 0;
    timer.Reload(reloadRange);
    // Placements are followed from here on, but HandleBuildingPlacementStart ignores them until
    // Start has set targetCapacityResource.
    globalEvent->BuildingPlacementStartGlobal.Subscribe(
        this, &NPCCapacityResourceManager::HandleBuildingPlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Subscribe(
        this, &NPCCapacityResourceManager::HandleBuildingPlacementStop);
    // Without a building programme there is no first centre to wait for: it raises the capacity with units
    // alone.
    if (!npcBuildingCreator) {
        Start();
    }
}

void NPCCapacityResourceManager::HandleFirstBuildingCenterInitialized() {
    Start();
}

// The steps build on each other: the resource must be known before its handler can be looked up
// and before the listed entities can be tested for it. Both early returns leave the monitors empty
// and the resource updates unsubscribed, so nothing here wakes the component afterwards.
void NPCCapacityResourceManager::Start() {
    targetCapacityResource = capacityResource.GetFiltered(factionSlot->Data().type);
    if (!targetCapacityResource) {
        ReportConfiguration(
            "No capacity resource that matches the faction type has been found, disabling component!",
            LoggingType::warning);
        SetActive(false);
        return;
    }
    if (!targetCapacityResource->HasCapacity()) {
        ReportConfiguration(
            Format("Resource '{0}' Must be a capacity resource to be handled by this component!",
                   targetCapacityResource->Key()));
        return;
    }
    if (const IFactionSlotResourceManager* resources = resourceMgr->FactionResources(FactionID())) {
        capacityResourceHandler = resources->FindHandler(targetCapacityResource);
    }
    if (capacityResourceHandler) {
        capacityResourceHandler->FactionResourceAmountUpdated.Subscribe(
            this, &NPCCapacityResourceManager::HandleFactionResourceAmountUpdated);
    }
    // Iterates over a copy, so the loop stays valid even if activating a regulator leads to a
    // change of the list.
    for (const Ref<SceneObject>& element : std::vector(factionEntities)) {
        const IFactionEntity* entity = element ? element->GetComponent<IFactionEntity>() : nullptr;
        if (!entity) {
            ReportConfiguration("'Faction Entities' list has some unassigned or invalid elements.");
            continue;
        }
        // Only the type is compared, so an entry with a capacity of 0 still qualifies. An entity
        // without a matching entry is passed over silently, while a null or invalid element is
        // reported above.
        if (std::ranges::none_of(entity->InitResources(), [&](const ResourceInput& input) {
                return input.type == targetCapacityResource.Get();
            })) {
            continue;
        }
        if (auto* unit = As<IUnit>(element->GetComponent<IFactionEntity>())) {
            // The code is added only after the creator has accepted the regulator, so
            // OnIncreaseCapacityRequest draws from units that can be requested through one.
            if (npcUnitCreator && npcUnitCreator->ActivateUnitRegulator(unit)) {
                unitsMonitor->AddCode(unit->Code());
            }
        } else if (auto* building = As<IBuilding>(element->GetComponent<IFactionEntity>())) {
            // Without a building creator this fails for each building, buildingsMonitor stays
            // empty and requests go to units alone.
            if (npcBuildingCreator && npcBuildingCreator->ActivateBuildingRegulator(
                                          building, npcBuildingCreator->FirstBuildingCenter())) {
                buildingsMonitor->AddCode(building->Code());
            }
        }
    }
    if (unitsMonitor->Count() == 0 && buildingsMonitor->Count() == 0) {
        // The opening bracket is missing from this text as it has always been written.
        logger->LogWarning(
            Format("{0} - {1}] No regulators are found for faction entities that can increase the "
                   "capacity resource when created.",
                   ClassName(), FactionID()),
            this);
    }
}

// Draws a new target on every call, so the answer can change while the capacity does not: with the
// default range of 40 to 50, a capacity of 45 passes against a draw of 43 and fails against 48.
// Without a handler the target counts as not reached.
bool NPCCapacityResourceManager::IsTargetCapacityReached() const {
    return capacityResourceHandler &&
           capacityResourceHandler->Capacity() >= targetCapacityRange.RandomValue();
}

// Tries a random monitored building first and falls back to a single unit when there is no
// building to ask for or the building request is refused. The result tells whether either request
// was accepted, not that the capacity has already grown.
bool NPCCapacityResourceManager::OnIncreaseCapacityRequest() {
    if (isRequesting) {
        return false;
    }
    // The flag covers both creator calls and is cleared at the one exit below. A return added in
    // between would leave it set and block all later requests.
    isRequesting = true;
    bool isRequested = false;
    if (buildingsMonitor && buildingsMonitor->Count() > 0 && npcBuildingCreator) {
        isRequested = npcBuildingCreator->OnCreateBuildingRequest(buildingsMonitor->RandomCode(), nullptr);
    }
    if (!isRequested && unitsMonitor && unitsMonitor->Count() > 0 && npcUnitCreator) {
        int created = 0;
        isRequested = npcUnitCreator->OnCreateUnitRequest(unitsMonitor->RandomCode(), 1, created);
    }
    isRequesting = false;
    return isRequested;
}

// Wakes the component but does not put it to sleep. With the default minimum of 3, a free amount
// of 1 and nothing pending gives 1 < 3 and passes the first test; a placement worth 5 under way
// makes it 6 and nothing happens. The capacity must also lie below a freshly drawn target.
void NPCCapacityResourceManager::HandleFactionResourceAmountUpdated() {
    if (autoCreate && capacityResourceHandler &&
        capacityResourceHandler->FreeAmount() + pendingCapacity < minFreeAmount &&
        capacityResourceHandler->Capacity() < targetCapacityRange.RandomValue()) {
        SetActive(true);
    }
}

void NPCCapacityResourceManager::OnActiveUpdate() {
    timer.ModifiedDecrease();
    if (timer.CurrValue() > 0) { // Unlike the other periods, this one is also over at exactly 0.
        return;
    }
    timer.Reload(reloadRange);
    // The order matters: no request goes out when the target is already reached. A refused request
    // leaves the component active, so it tries again after the next period.
    if (IsTargetCapacityReached() || OnIncreaseCapacityRequest()) {
        SetActive(false);
    }
}

// Takes the first entry of the resource and answers 0 when there is none, so placing a building
// that does not provide it leaves pendingCapacity unchanged.
int NPCCapacityResourceManager::GetResourceCapacityValue(const IFactionEntity& entity) const {
    for (const ResourceInput& input : entity.InitResources()) {
        if (input.type && input.type == targetCapacityResource.Get()) {
            return input.value.capacity;
        }
    }
    return 0;
}

void NPCCapacityResourceManager::HandleBuildingPlacementStart(IBuilding& building) {
    if (!WarloomHelper::IsSameFaction(&building, FactionID()) || !targetCapacityResource ||
        std::ranges::find(pendingPlacements, &building, [](const PendingPlacement& placement) {
            return placement.building.Get();
        }) != pendingPlacements.end()) {
        return;
    }
    const int capacity = GetResourceCapacityValue(building);
    // The capacity is stored with the building so that the stop handler subtracts exactly what was
    // added here. Placements worth 10 and 5 give 15 pending, and stopping the first leaves 5.
    pendingPlacements.push_back({&building, capacity});
    pendingCapacity += capacity;
}

// Needs no faction test: buildings of other factions were not entered in the list, so the search
// fails and the total stays as it is.
void NPCCapacityResourceManager::HandleBuildingPlacementStop(IBuilding& building) {
    const auto found = std::ranges::find(pendingPlacements, &building, [](const PendingPlacement& placement) {
        return placement.building.Get();
    });
    if (found != pendingPlacements.end()) {
        pendingCapacity -= found->capacity;
        pendingPlacements.erase(found);
    }
}

void NPCCapacityResourceManager::OnDestroyed() {
    if (npcBuildingCreator) {
        npcBuildingCreator->FirstBuildingCenterInitialized.Unsubscribe(
            this, &NPCCapacityResourceManager::HandleFirstBuildingCenterInitialized);
    }
    // Null when Start has not run, returned early or found no handler; in those cases there is no
    // subscription to remove.
    if (capacityResourceHandler) {
        capacityResourceHandler->FactionResourceAmountUpdated.Unsubscribe(
            this, &NPCCapacityResourceManager::HandleFactionResourceAmountUpdated);
    }
    globalEvent->BuildingPlacementStartGlobal.Unsubscribe(
        this, &NPCCapacityResourceManager::HandleBuildingPlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Unsubscribe(
        this, &NPCCapacityResourceManager::HandleBuildingPlacementStop);
    for (const auto& monitor : {unitsMonitor.get(), buildingsMonitor.get()}) {
        if (monitor) {
            monitor->Disable();
        }
    }
}

void NPCCapacityResourceManager::UpdateActiveLogs() {
    activeLogs.clear();
    if (!capacityResourceHandler) {
        return;
    }
    activeLogs.push_back(Format("amount {0}, pending capacity {1}, capacity {2}",
                                capacityResourceHandler->Amount(), pendingCapacity,
                                capacityResourceHandler->Capacity()));
    for (const auto& [name, monitor] :
         {std::pair{"units", unitsMonitor.get()}, {"buildings", buildingsMonitor.get()}}) {
        std::string codes;
        for (const std::string& code : monitor->AllCodes()) {
            // The separator goes in front of a code once there is text before it, so codes a and b
            // become "a, b".
            codes += codes.empty() ? code : ", " + code;
        }
        activeLogs.push_back(Format("{0}: {1}", name, codes));
    }
}

} // namespace Warloom
