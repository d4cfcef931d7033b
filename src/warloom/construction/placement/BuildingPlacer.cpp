/*
 * Judges whether a building's ghost may stand where it is and keeps the verdict for the placement
 * handler to read. Pre-initialisation gathers the services, the collider and the extra conditions,
 * and without it every test fails. Once a placement has started, moves and trigger contacts both
 * lead to OnPlacementUpdate, which tests the spot again and announces the result. Contacts fill
 * two lists: colliders that block, and units of the same faction, which are moved aside just
 * before completion. InitPlaced serves the finished building instead of the ghost.
 */
#include "warloom/construction/placement/BuildingPlacer.h"

#include "engine/collision/Physics.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacerCondition.h"
#include "warloom/construction/placement/BuildingPlacementGridData.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEffectObject.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"
#include "warloom/selection/parts/EntitySelectionCollider.h"

namespace Warloom {

namespace {

/// How far above the building's origin the ground rays start.
constexpr float GroundRayLift = 0.5F;

} // namespace

void BuildingPlacer::Describe(Engine::Class<BuildingPlacer>& type) {
    type.Field("placableTerrainAreas", &BuildingPlacer::placableTerrainAreas);
    type.Field("canPlaceOutsideBorder", &BuildingPlacer::canPlaceOutsideBorder);
    type.Field("canPlaceInEnemyBorder", &BuildingPlacer::canPlaceInEnemyBorder);
    type.Field("ignoreLayerMask", &BuildingPlacer::ignoreLayerMask);
    type.Field("placeAudio", &BuildingPlacer::placeAudio);
}

// Each early return leaves isInitialized false, so Test goes on refusing with placementNotOnMap
// and the ghost cannot be placed.
void BuildingPlacer::OnEntityPreInit(IGameManager& newGameMgr, IEntity& entity) {
    logger = newGameMgr.GetService<IGameLoggingService>();
    globalEvent = newGameMgr.GetService<IGlobalEventPublisher>();
    terrainMgr = newGameMgr.GetService<ITerrainManager>();
    buildingMgr = newGameMgr.GetService<IBuildingManager>();
    placementMgr = newGameMgr.GetService<IBuildingPlacement>();
    mvtMgr = newGameMgr.GetService<IMovementManager>();
    audioMgr = newGameMgr.GetService<IGameAudioManager>();
    building = As<IBuilding>(&entity);
    if (!building) {
        return;
    }

    // An empty list is a valid setting and passes; only a list with invalid elements stops the
    // initialisation.
    if (!placableTerrainAreas.empty() && !WarloomHelper::IsValid(placableTerrainAreas)) {
        logger->LogError(Format("[{0} - {1}] The 'Placable Terrain Areas' field must be either empty or "
                                "populated with valid elements!",
                                ClassName(), building->Code()),
                         this);
        return;
    }
    boundaryCollider = building->Object().GetComponent<Engine::Collider>();
    if (!boundaryCollider) {
        logger->LogError(
            Format("[{0} - {1}] Building object must have a Collider component attached to it to "
                   "detect obstacles while placing the building!",
                   ClassName(), building->Code()),
            this);
        return;
    }
    // As a trigger the collider reports overlaps without physically pushing what it touches.
    boundaryCollider->SetTrigger(true);
    boundaryCollider->Object().SetLayer(Engine::Layers::IgnoreRaycast); // Its own ground rays pass through.

    // Inactive children are included, so a condition on a disabled child object still has its say.
    for (IBuildingPlacerCondition* condition :
         building->Object().GetComponentsInChildren<IBuildingPlacerCondition>(Engine::Inactive::include)) {
        conditions.emplace_back(condition);
    }
    placed = !building->IsPlacementInstance();

    // Contacts on these layers are dropped in HandleContactStart. Without the base terrain in the
    // mask, the very ground under the ghost could count as an obstacle.
    ignoreCollisionLayerMask = terrainMgr->BaseTerrainLayerMask() | ignoreLayerMask;
    for (const TerrainAreaType* area : placementMgr->IgnoreTerrainAreas()) {
        if (area) {
            ignoreCollisionLayerMask = ignoreCollisionLayerMask | area->Layers();
        }
    }
    if (!placed) { // Only a ghost needs to hear of what it touches.
        boundaryCollider->TriggerEntered().Subscribe(this, &BuildingPlacer::HandleContactStart);
        boundaryCollider->TriggerExited().Subscribe(this, &BuildingPlacer::HandleContactEnd);
    }
    // Set only after every check above has passed, and before OnInit, so the hook runs on a placer
    // that is ready for testing.
    isInitialized = true;
    OnInit();
}

TerrainAreaMask BuildingPlacer::PlacableNavigationMask() const {
    // Before pre-initialisation there is no terrain manager, and the mask is empty.
    return terrainMgr ? terrainMgr->TerrainAreasToMask(placableTerrainAreas) : TerrainAreaMask();
}

BuildingPlacementGridData BuildingPlacer::GridOptions() const {
    return {};
}

// --- Placement

void BuildingPlacer::OnPlacementStart(BuildingPlacementUpdateData data) {
    // Contacts and the verdict of an earlier placement must not carry over. Until the flag below
    // is set, IsWatched turns every contact away.
    overlappedColliders.clear();
    overlappedLocalUnits.clear();
    canPlaceError = ErrorMessage::invalid;
    isPlacementStarted = true;
    OnPlacementStarted(data);
}

// Shared by moves and contacts: a move sets the position first, a contact only has the present
// spot tested again. For a placed building, or without authority over it, nothing happens and the
// old verdict stays.
void BuildingPlacer::OnPlacementUpdate(bool changePosition, Vector3 position) {
    if (placed || !building || !WarloomHelper::HasAuthority(building.Get())) {
        return;
    }
    if (changePosition) {
        OnPositionUpdate(position);
    }
    TogglePlacementStatus();
    BuildingPlacementTransformUpdated.Raise(*building);
}

void BuildingPlacer::OnPositionUpdate(Vector3 position) {
    building->Object().SetPosition(position);
}

void BuildingPlacer::TogglePlacementStatus() {
    // Stored before anything is announced, so the marker's colour and the listeners below all go
    // by the new verdict.
    canPlaceError = Test();
    if (IEntitySelectionMarker* marker = building->SelectionMarker();
        marker && WarloomHelper::IsLocalPlayerFaction(building.Get())) {
        marker->Enable(CanPlace() ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));
    }
    BuildingPlacementStatusUpdated.Raise(*building);
    globalEvent->RaiseBuildingPlacementStatusUpdatedGlobal(*building);
    OnPlacementStatusUpdated();
}

// Not a pure query: the border check may pick another placementCenter, which the handler later
// passes on as the centre of the finished building.
ErrorMessage BuildingPlacer::Test() {
    if (!isInitialized) {
        return ErrorMessage::placementNotOnMap;
    }
    if (const ErrorMessage veto = placementMgr->CanPlace(*this); veto != ErrorMessage::none) {
        return veto;
    }
    if (!IsBuildingInBorder()) {
        return ErrorMessage::placementNotInBorder;
    }
    if (!IsOnGround()) {
        return ErrorMessage::placementNotOnMap;
    }
    // Units of the building's own faction are in the other list and so do not block here.
    if (std::ranges::any_of(overlappedColliders, [](const auto& collider) { return collider != nullptr; })) {
        return ErrorMessage::placementOverlapColliders;
    }
    for (IBuildingPlacerCondition* condition : conditions) {
        if (!condition) {
            continue;
        }
        if (const ErrorMessage refusal = condition->CanPlaceBuilding(*building);
            refusal != ErrorMessage::none) {
            return refusal;
        }
    }
    return ErrorMessage::none;
}

// Works in two stages: first it settles which of the faction's borders the building belongs to,
// then it looks for a foreign border that outranks that one. The result of the first stage stays
// in placementCenter between calls.
bool BuildingPlacer::IsBuildingInBorder() {
    if (!building) {
        return false;
    }
    const Vector3 position = building->Object().Position();
    // The last centre is kept as long as its border is active and holds the position, so a ghost
    // moving where two borders overlap does not switch between them.
    if (placementCenter && !(placementCenter->IsActive() && placementCenter->IsInBorder(position))) {
        placementCenter = nullptr;
    }
    // The first centre that fits wins, in the order of the faction's list; sorting order plays no
    // part in this choice.
    if (!placementCenter && building->FactionMgr()) {
        for (const IBuilding* centre : building->FactionMgr()->BuildingCenters()) {
            IBorder* border = centre ? centre->BorderComponent() : nullptr;
            if (border && border->IsActive() && border->IsInBorder(position) &&
                border->IsBuildingAllowedInBorder(*building)) {
                placementCenter = border;
                break;
            }
        }
    }
    // Building without a centre is possible only where canPlaceOutsideBorder allows it;
    // placementCenter is then null.
    if (!placementCenter && !canPlaceOutsideBorder) {
        return false;
    }
    if (canPlaceInEnemyBorder) {
        return true;
    }
    // Walks a copy of the list, so a change to the manager's own list cannot disturb the loop.
    for (const IBorder* border : std::vector(buildingMgr->AllBorders())) {
        if (!border || !border->IsActive() || !border->IsInBorder(position) ||
            WarloomHelper::IsFriendlyFaction(border->GetBuilding(), building.Get())) {
            continue;
        }
        // A foreign border refuses the spot if there is no own centre, or if its sorting order is
        // higher. With an own order of 2, a foreign 3 refuses, while 2 or 1 does not.
        if (!placementCenter || placementCenter->SortingOrder() < border->SortingOrder()) {
            return false;
        }
    }
    return true;
}

bool BuildingPlacer::IsOnGround() const {
    const auto* box =
        boundaryCollider ? boundaryCollider->Object().GetComponent<Engine::BoxCollider>() : nullptr;
    // The footprint is taken from a box, so a building whose collider has another shape gets a no
    // here.
    if (!box) {
        return false;
    }
    const Vector3 origin = building->Object().Position();
    // Only the horizontal offset of the box counts, as the height of the rays comes from the
    // building's origin. For a building at x 10, z 10 with a box centred at x 1, z 0 and sized 4
    // by 6, the middle is at 11, 10 and the corners lie at x 9 and 13, z 7 and 13.
    const Vector3 centre = origin + Vector3(box->Center().x, 0, box->Center().z);
    const float halfX = box->Size().x / 2;
    const float halfZ = box->Size().z / 2;
    const std::array<Vector3, 5> points{
        centre, centre + Vector3(-halfX, 0, halfZ), centre + Vector3(-halfX, 0, -halfZ),
        centre + Vector3(halfX, 0, -halfZ), centre + Vector3(halfX, 0, halfZ)};
    // All five points need ground of an accepted kind, so one corner over an edge is enough to
    // refuse the spot.
    return std::ranges::all_of(points, [&](Vector3 point) {
        const Engine::Ray ray{Vector3(point.x, origin.y + GroundRayLift, point.z), Vector3(0, -1, 0)};
        // Every hit along the ray is looked at, not just the nearest, so an object lying on the
        // ground does not hide the terrain below it.
        return std::ranges::any_of(Engine::Physics::RaycastAll(ray, placementMgr->TerrainMaxDistance()),
                                   [&](const Engine::RaycastHit& hit) {
                                       return terrainMgr->IsTerrainArea(hit.collider->Object(),
                                                                        placableTerrainAreas);
                                   });
    });
}

// --- Contacts

bool BuildingPlacer::IsWatched(const Engine::Collider& other) const {
    if (!isPlacementStarted || placed || !building) {
        return false;
    }
    // The building's own selection collider and effect objects are no obstacles, whoever owns the
    // effect.
    const IEntitySelection* selection = building->Selection();
    if ((selection && selection->IsSelectionCollider(other)) || other.GetComponent<IEffectObject>()) {
        return false;
    }
    // Neither its own parts nor a ghost that was cancelled or placed, and lingers until it is removed, are
    // obstacles. A live ghost, such as another faction's, is.
    const auto* owner = other.Object().GetComponentInParent<IBuilding>();
    const bool isSpentGhost =
        owner && owner->IsPlacementInstance() && owner->Health() && owner->Health()->IsDead();
    // A collider that belongs to no building, such as a unit's or a piece of scenery, is watched
    // too.
    return !owner || (owner != building && !isSpentGhost);
}

// A unit is recognised only by its selection collider. Its other colliders, and units of other
// factions, give null and are treated as obstacles by the callers.
IUnit* BuildingPlacer::OwnUnitOf(const Engine::Collider& other) const {
    const auto* selectionCollider = other.GetComponent<EntitySelectionCollider>();
    auto* unit = selectionCollider ? As<IUnit>(selectionCollider->GetEntity()) : nullptr;
    return unit && WarloomHelper::IsSameFaction(unit, building.Get()) ? unit : nullptr;
}

void BuildingPlacer::HandleContactStart(Engine::Collider& other) {
    // The layer filter is needed only on entry: what was never listed is simply not found when the
    // contact ends.
    if (!IsWatched(other) || ignoreCollisionLayerMask.Contains(other.Object().Layer())) {
        return;
    }
    if (IUnit* unit = OwnUnitOf(other)) {
        overlappedLocalUnits.emplace_back(unit);
    } else {
        overlappedColliders.emplace_back(&other);
    }
    OnPlacementUpdate();
}

void BuildingPlacer::HandleContactEnd(Engine::Collider& other) {
    if (!IsWatched(other)) {
        return;
    }
    if (IUnit* unit = OwnUnitOf(other)) {
        // One ended contact takes out one entry. A unit touching with two selection colliders is
        // listed twice and stays listed until both have left.
        if (const auto found = std::find(overlappedLocalUnits.begin(), overlappedLocalUnits.end(), unit);
            found != overlappedLocalUnits.end()) {
            overlappedLocalUnits.erase(found);
        }
    } else if (const auto found = std::find(overlappedColliders.begin(), overlappedColliders.end(), &other);
               found != overlappedColliders.end()) {
        overlappedColliders.erase(found);
    }
    OnPlacementUpdate();
}

void BuildingPlacer::OnPlacementPreComplete() {
    const Vector3 origin = building->Object().Position();
    // Walks a copy, because moving a unit may end its contact, and HandleContactEnd then erases
    // from the original list.
    for (IUnit* unit : std::vector<Ref<IUnit>>(overlappedLocalUnits)) {
        IMovementComponent* movement = unit ? unit->MovementComponent() : nullptr;
        Vector3 destination;
        // A unit that is gone has no movement component either, so the first test shields the
        // calls on it. Dead units and those for which no destination is found stay where they are.
        // The distance passed is the sum of both radii, for example 3 and 0.5 giving 3.5.
        if (!movement || unit->Health()->IsDead() ||
            mvtMgr->GeneratePathDestination(origin, building->Radius() + unit->Radius(), *movement,
                                            destination) != ErrorMessage::none) {
            continue;
        }
        // The unit is put there directly instead of being ordered to walk, so the spot does not
        // have to wait for it. Its target marker is set to the same position.
        movement->SetPosition(destination);
        if (IMovementTargetPositionMarker* marker = movement->TargetPositionMarker()) {
            marker->Toggle(true, destination);
        }
    }
}

void BuildingPlacer::InitPlaced(BuildingPlacedData newPlacedData) {
    if (building && WarloomHelper::IsLocalPlayerFaction(building.Get()) && audioMgr) {
        // The building's own clip comes first, then the general one of the placement service; if
        // neither exists, nothing is played.
        Engine::AudioClip* clip = placeAudio.Fetch();
        if (!clip && placementMgr) {
            clip = placementMgr->PlaceBuildingAudio().Fetch();
        }
        if (clip) {
            audioMgr->PlaySFX(*building, clip, false);
        }
    }
    // Stored before the hook runs, so an override of OnPlacedInit can already read PlacedData.
    placedData = newPlacedData;
    OnPlacedInit();
}

} // namespace Warloom
