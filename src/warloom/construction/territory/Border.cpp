/*
 * Gives a building a round territory: resources within `size` pass to its faction, and buildings
 * placed under it are counted against limits. Init takes in the resources already present and then
 * follows global events; Disable hands them back to the free faction. Each release raises an event
 * that other active borders hear, so a resource that one lets go can be taken over by another.
 * Resources are claimed only while the border is active, but deaths of placed buildings are
 * followed past Disable until the next Init.
 */
#include "warloom/construction/territory/Border.h"

#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/territory/IBorderObject.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IResourceBuilding.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

namespace {

// Having no health counts as dead, so code past this test may use GetResourceHealth without
// checking it.
bool IsDeadResource(const IResource& resource) {
    const IResourceHealth* health = resource.GetResourceHealth();
    return !health || health->IsDead();
}

} // namespace

void BuildingAmount::Describe(Engine::Class<BuildingAmount>& type) {
    type.Field("name", &BuildingAmount::name);
    type.Field("codes", &BuildingAmount::codes);
    type.Field("amount", &BuildingAmount::amount);
}

void Border::Describe(Engine::Class<Border>& type) {
    type.Field("size", &Border::size);
    type.Field("borderTemplates", &Border::borderTemplates);
    type.Field("maxBuildingsAmount", &Border::maxBuildingsAmount);
    type.Field("buildingLimits", &Border::buildingLimits);
}

// --- Activation

void Border::Init(IGameManager& gameMgr, IBuilding& centre) {
    if (isActive) {
        return;
    }
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    resourceMgr = gameMgr.GetService<IResourceManager>();
    buildingMgr = gameMgr.GetService<IBuildingManager>();

    // The buildings of its last activation were followed until now, so that those that died meanwhile no
    // longer count. The list starts afresh.
    for (IBuilding* placed : buildingsInRange) {
        if (placed && placed->Health()) {
            placed->Health()->EntityDead.Unsubscribe(this, &Border::HandleBuildingDead);
        }
    }
    building = &centre;
    buildingsInRange = {&centre};
    resourcesInRange.clear();
    entitiesInRange = {&centre};
    // Set before SpawnVisuals, which hands this border to the objects it creates.
    sortingOrder = buildingMgr->LastBorderSortingOrder();
    SpawnVisuals();
    // Must be set before the loop below, because OfferResource turns everything away while the
    // border is inactive.
    isActive = true;

    for (IResource* resource : resourceMgr->AllResources()) {
        if (resource) {
            OfferResource(*resource);
        }
    }
    globalEvent->ResourceInitiatedGlobal.Subscribe(this, &Border::OfferResource);
    globalEvent->BorderResourceRemovedGlobal.Subscribe(this, &Border::HandleResourceReleased);
    globalEvent->BuildingPlacedGlobal.Subscribe(this, &Border::HandleBuildingPlaced);
    globalEvent->RaiseBorderActivatedGlobal(*this);
    OnInit();
}

void Border::Disable() {
    if (!isActive) {
        return;
    }
    // ReleaseResource erases the entry it is given, so the loop takes the front until none is left
    // instead of iterating. Entries whose object is gone are dropped directly.
    while (!resourcesInRange.empty()) {
        if (IResource* resource = resourcesInRange.front()) {
            ReleaseResource(*resource);
        } else {
            resourcesInRange.erase(resourcesInRange.begin());
        }
    }
    globalEvent->ResourceInitiatedGlobal.Unsubscribe(this, &Border::OfferResource);
    globalEvent->BorderResourceRemovedGlobal.Unsubscribe(this, &Border::HandleResourceReleased);
    globalEvent->BuildingPlacedGlobal.Unsubscribe(this, &Border::HandleBuildingPlaced);
    globalEvent->RaiseBorderDisabledGlobal(*this);
    DespawnVisuals();
    isActive = false;
    OnDisabled();
}

void Border::SpawnVisuals() {
    for (const SceneObjectToBorderObjectInput& entry : borderTemplates) {
        IBorderObject* visualTemplate = entry.Output();
        if (!visualTemplate) {
            continue;
        }
        BorderObjectSpawnInput input;
        input.spawnRotation = RotationData(visualTemplate->Object().Rotation());
        input.border = this;
        if (IBorderObject* visual = buildingMgr->SpawnBorderObject(visualTemplate, input)) {
            currBorderObjects.emplace_back(visual);
        }
    }
}

void Border::DespawnVisuals() {
    // The member is emptied before the first Despawn, so code called from there finds no visuals
    // listed.
    for (IBorderObject* visual : std::exchange(currBorderObjects, {})) {
        if (visual) {
            visual->Despawn();
        }
    }
}

bool Border::IsInBorder(Vector3 position) const {
    // A position exactly at distance `size` is still inside.
    return Engine::Distance(Object().Position(), position) <= size;
}

bool Border::IsBuildingAllowedInBorder(const IBuilding& candidate) const {
    const auto standing = std::ranges::count_if(buildingsInRange, [](const auto& placed) { return placed; });
    // The centre is in the list too, hence the 1 added: with a maximum of 3, the centre and 2
    // others leave room for one more, the centre and 3 do not. A negative maximum sets no limit.
    if (maxBuildingsAmount >= 0 && standing >= maxBuildingsAmount + 1) {
        return false;
    }
    // The first entry that covers the candidate decides; a building that no entry covers is bound
    // only by the total above.
    const auto limit = std::ranges::find_if(
        buildingLimits, [&](const BuildingAmount& entry) { return entry.codes.Contains(candidate); });
    if (limit == buildingLimits.end()) {
        return true;
    }
    // Counted by the candidate's own code, and Init does not add the centre to this count. With a
    // limit of 2, a count of 1 lets another in and a count of 2 refuses it.
    const int* count = buildingTypeTracker.Find(candidate.Code());
    return (count ? *count : 0) < limit->amount;
}

// --- Resources

void Border::OfferResource(IResource& resource) {
    if (!isActive || IsDeadResource(resource)) {
        return;
    }
    const bool isResourceBuilding = As<IResourceBuilding>(&resource) != nullptr;
    if (std::find(resourcesInRange.begin(), resourcesInRange.end(), &resource) != resourcesInRange.end()) {
        // Another territory of the faction that held it too has let it go.
        if (resource.IsFree() && !isResourceBuilding) {
            resource.SetFaction(building, building->FactionID());
        }
        return;
    }
    // A border of another faction is turned away here while the resource is owned. Once its holder
    // releases it, it is free, and the release event lets that border try again.
    if (resource.FactionID() != building->FactionID() &&
        resource.FactionID() != WarloomHelper::FREE_FACTION_ID) {
        return;
    }
    if (!IsInBorder(resource.Object().Position())) {
        return;
    }
    resourcesInRange.emplace_back(&resource);
    entitiesInRange.emplace_back(&resource);
    // A resource building is listed but keeps the faction it has.
    if (!isResourceBuilding) {
        resource.SetFaction(building, building->FactionID());
    }
    resource.GetResourceHealth()->EntityDead.Subscribe(this, &Border::HandleResourceDead);
    globalEvent->RaiseBorderResourceAddedGlobal(*this, {&resource});
    OnResourceAdded(resource);
}

// The order matters. The entry goes first, so a nested call finds nothing to release. The resource
// is then set free before the event is raised, because borders that hear it accept a resource of
// another faction only once it is free. A dead resource is not given a new faction.
void Border::ReleaseResource(IResource& resource) {
    const auto listed = std::find(resourcesInRange.begin(), resourcesInRange.end(), &resource);
    if (listed == resourcesInRange.end()) {
        return;
    }
    resourcesInRange.erase(listed);
    std::erase(entitiesInRange, static_cast<IEntity*>(&resource));
    if (IResourceHealth* health = resource.GetResourceHealth()) {
        health->EntityDead.Unsubscribe(this, &Border::HandleResourceDead);
    }
    if (!IsDeadResource(resource) && !As<IResourceBuilding>(&resource)) {
        resource.SetFaction(building, WarloomHelper::FREE_FACTION_ID);
    }
    globalEvent->RaiseBorderResourceRemovedGlobal(*this, {&resource});
    OnResourceRemoved(resource);
}

void Border::HandleResourceDead(IEntity& dead) {
    if (auto* resource = As<IResource>(&dead)) {
        ReleaseResource(*resource);
    }
}

void Border::HandleResourceReleased(IBorder& releaser, const ResourceEventArgs& args) {
    // The border hears its own releases too and must skip them, or during Disable, while it is
    // still active, it would claim back at once what it has just let go.
    if (&releaser != this && args.resource) {
        OfferResource(*args.resource);
    }
}

// --- Buildings placed under it

void Border::HandleBuildingPlaced(IBuilding& placed) {
    // The centre is listed from Init on, so a placement event for it is not counted.
    if (placed.CurrentCenter() != this ||
        std::find(buildingsInRange.begin(), buildingsInRange.end(), &placed) != buildingsInRange.end()) {
        return;
    }
    buildingsInRange.emplace_back(&placed);
    entitiesInRange.emplace_back(&placed);
    ++buildingTypeTracker[placed.Code()];
    if (placed.Health()) {
        placed.Health()->EntityDead.Subscribe(this, &Border::HandleBuildingDead);
    }
    OnBuildingAdded(placed);
}

void Border::HandleBuildingDead(IEntity& dead) {
    auto* placed = As<IBuilding>(&dead);
    if (!placed) {
        return;
    }
    placed->Health()->EntityDead.Unsubscribe(this, &Border::HandleBuildingDead);
    const auto listed = std::find(buildingsInRange.begin(), buildingsInRange.end(), placed);
    // Only a listed building lowers the count, which pairs each decrement with the increment made
    // on placement.
    if (listed == buildingsInRange.end()) {
        return;
    }
    buildingsInRange.erase(listed);
    std::erase(entitiesInRange, static_cast<IEntity*>(placed));
    --buildingTypeTracker[placed->Code()];
    OnBuildingUnregistererd(*placed);
}

} // namespace Warloom
