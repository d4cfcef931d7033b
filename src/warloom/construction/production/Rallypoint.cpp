/*
 * Keeps the place or entity that units are sent to, and the marker that shows it. Initialisation
 * records the configured offset from the entity, and a building then settles on a valid position
 * near it once it is ready. Each accepted target passes through OnTargetPostLocked, which moves
 * the marker for a plain position and, for an order of the local player, watches a chosen entity
 * for its death. SendAction packs a unit into an action, and SendActionLocal directs that unit to
 * the target entity or to the marker. The marker's position is thus shared state, read through
 * GotoPosition.
 */
#include "warloom/construction/production/Rallypoint.h"

#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/components/TargetEntityFinder.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IResource.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

// Registers the configurable fields only. Run-time state such as initialDirection,
// hasAcceptedTarget and watchedHealth is left out.
void Rallypoint::Describe(Engine::Class<Rallypoint>& type) {
    type.Base<TargetComponentBase>();
    type.Field("gotoTransform", &Rallypoint::gotoTransform);
    type.Field("forcedTerrainAreas", &Rallypoint::forcedTerrainAreas);
    type.Field("forbiddenTerrainAreas", &Rallypoint::forbiddenTerrainAreas);
    type.Field("maxDistanceEnabled", &Rallypoint::maxDistanceEnabled);
    type.Field("maxDistance", &Rallypoint::maxDistance);
    type.Field("trackGotoTargetPosition", &Rallypoint::trackGotoTargetPosition);
    type.Field("repositionToValidTerrainArea", &Rallypoint::repositionToValidTerrainArea);
    type.Field("repositionSize", &Rallypoint::repositionSize);
    type.Field("setTargetResourceOfSameTypeOnDead", &Rallypoint::setTargetResourceOfSameTypeOnDead);
    type.Field("setTargetResourceOnDeadRange", &Rallypoint::setTargetResourceOnDeadRange);
    type.Field("attackMoveEnabled", &Rallypoint::attackMoveEnabled);
}

// --- Life cycle

void Rallypoint::OnTargetInit() {
    terrainMgr = gameMgr->GetService<ITerrainManager>();
    // A failed check leaves before anything is subscribed or targeted, so the code below can rely
    // on an assigned marker.
    if (!CheckFields()) {
        return;
    }
    IEntity& entity = *GetEntity();
    // Kept as an offset and not as a position, so that TryFindValidInitialGotoPosition can apply
    // it again after the entity has moved, as a placement instance does.
    initialDirection = GotoPosition() - EntityPosition();
    // Deliberately measured against a position and not a direction: it only picks where the search starts.
    initialAngle = Engine::Angle(EntityPosition() + Engine::Axis::Right * entity.Radius(), initialDirection);
    SetGotoTransformActive(entity.IsDummy() && WarloomHelper::IsLocalPlayerFaction(&entity));

    if (auto* building = As<IBuilding>(&entity)) {
        ScheduleInitialCheck(*building);
    } else {
        // Anything that is not a building takes the configured position at once, without the
        // search for valid terrain around it.
        SetTarget(GotoPosition(), false);
    }
    if (TargetFinder()) {
        TargetFinder()->Disable();
    }
    if (IEntitySelection* selection = entity.Selection()) {
        selection->Selected.Subscribe(this, &Rallypoint::HandleSelectionChanged);
        selection->Deselected.Subscribe(this, &Rallypoint::HandleSelectionChanged);
    }
}

bool Rallypoint::CheckFields() const {
    if (!gotoTransform) {
        LogError("The 'Goto Transform' field must be assigned!");
    } else if (!WarloomHelper::IsValid(forcedTerrainAreas)) {
        LogError("The 'Forced Terrain Areas' field must be either empty or populated with valid elements!");
    } else if (!WarloomHelper::IsValid(forbiddenTerrainAreas)) {
        LogError(
            "The 'Forbidden Terrain Areas' field must be either empty or populated with valid elements!");
    } else {
        return true;
    }
    return false;
}

// The subscription on the target's health belongs to another entity, so it has to be dropped here.
// The entity itself may be gone by now, hence the null check before its selection is used.
void Rallypoint::OnTargetDisabled() {
    WatchForDeath(nullptr);
    if (IEntitySelection* selection = GetEntity() ? GetEntity()->Selection() : nullptr) {
        selection->Selected.UnsubscribeAll(this);
        selection->Deselected.UnsubscribeAll(this);
    }
}

void Rallypoint::HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) {
    // Its target would otherwise be the origin of the world.
    if (auto* source = As<Rallypoint>(&sourceEntityComponent); source && !source->hasAcceptedTarget) {
        // OnComponentUpgraded places the new marker at the source's target position, so a source
        // that never accepted a target gets its marker's position written there before the base
        // class takes over.
        source->target.position = source->GotoPosition();
    }
    TargetComponentBase::HandleComponentUpgrade(sourceEntityComponent);
}

void Rallypoint::OnComponentUpgraded(TargetComponentBase& source) {
    if (gotoTransform) {
        gotoTransform->SetPosition(source.GetTargetData().position);
    }
}

// --- The first goto position

void Rallypoint::ScheduleInitialCheck(IBuilding& building) {
    if (building.IsPlacementInstance()) {
        if (IBuildingPlacer* placer = building.PlacerComponent()) {
            placer->BuildingPlacementTransformUpdated.Subscribe(this,
                                                                &Rallypoint::TryFindValidInitialGotoPosition);
        }
    } else if (building.IsBuilt()) {
        building.EntityInitiated.Subscribe(this, &Rallypoint::SettleGotoPosition);
    } else {
        building.BuildingBuilt.Subscribe(this, &Rallypoint::SettleGotoPosition);
    }
}

// Runs once: it is subscribed to just one of the two events, but removes itself from both so that
// it need not know which one fired. Only ScheduleInitialCheck subscribes it, and only for a
// building, so the cast can be dereferenced.
void Rallypoint::SettleGotoPosition() {
    IBuilding& building = *As<IBuilding>(GetEntity());
    building.EntityInitiated.Unsubscribe(this, &Rallypoint::SettleGotoPosition);
    building.BuildingBuilt.Unsubscribe(this, &Rallypoint::SettleGotoPosition);
    if (!TryFindValidInitialGotoPosition()) {
        LogError(
            "Unable to update the goto transform position as it is initial position does not comply with "
            "the forced and forbidden terrain areas!");
    }
}

// Tries the configured offset first and searches around the entity only when that spot is refused.
// A dummy just has its marker moved, while a real entity goes through SetTarget, whose
// OnTargetPostLocked moves the marker. When nothing fits, target and marker stay as they are and
// the result is false.
bool Rallypoint::TryFindValidInitialGotoPosition() {
    const Vector3 wanted = EntityPosition() + initialDirection;
    const std::optional<Vector3> found = IsPositionValid(wanted) ? wanted : FindValidPositionAround(wanted);
    if (found && GetEntity()->IsDummy()) {
        gotoTransform->SetPosition(*found);
    } else if (found) {
        SetTarget(*found, false);
    }
    return found.has_value();
}

// Tries evenly spaced points on the circle of the entity's radius and returns the valid one
// closest to the wanted position, or nothing when none is valid or repositioning is turned off.
std::optional<Vector3> Rallypoint::FindValidPositionAround(Vector3 wanted) {
    if (!repositionToValidTerrainArea) {
        return std::nullopt;
    }
    const float radius = GetEntity()->Radius();
    // The circumference divided by twice repositionSize. With radius 3 and size 1 that is 18.85 /
    // 2, so 9 points that lie 40 degrees apart. A radius of 0 has a single candidate, the entity's
    // own position.
    const int count = radius == 0 ? 1 : Engine::ToInt(radius * 2 * Engine::Pi / (repositionSize * 2));
    std::optional<Vector3> closest;
    for (int i = 0; i < count; ++i) {
        const float angle = (initialAngle + 360.0F / static_cast<float>(count) * static_cast<float>(i)) *
                            Engine::DegreesToRadians;
        const Vector3 candidate =
            EntityPosition() + Vector3(Engine::Cos(angle), 0, Engine::Sin(angle)) * radius;
        const bool isCloser =
            !closest || Engine::SqrDistance(candidate, wanted) < Engine::SqrDistance(*closest, wanted);
        // The distance is compared first, so the terrain is queried only for a candidate that
        // would replace the best one so far.
        if (isCloser && IsPositionValid(candidate)) {
            closest = candidate;
        }
    }
    return closest;
}

// Passes a bare position through the same rules as a real target; without an instance, only reach
// and terrain are tested.
bool Rallypoint::IsPositionValid(Vector3 position) {
    return IsTargetValid({.target = position}) == ErrorMessage::none;
}

// --- Targets

Vector3 Rallypoint::GotoPosition() const {
    if (gotoTransform) {
        return gotoTransform->Position();
    }
    return GetEntity() ? EntityPosition() : Object().Position();
}

// The limit is inclusive: with maxDistance 50, a target exactly 50 away is accepted. With the
// limit disabled, every distance passes.
bool Rallypoint::IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& candidate) {
    return !maxDistanceEnabled || Engine::Distance(sourcePosition, candidate.position) <= maxDistance;
}

// The first rule that fails decides the error: the state of the target entity, then reach, then
// terrain. The entity may not rally to itself.
ErrorMessage Rallypoint::IsTargetValid(const SetTargetInputData& testInput) {
    if (const IEntity* entity = testInput.target.instance) {
        if (!entity->IsInteractable()) {
            return ErrorMessage::uninteractable;
        }
        if (entity->Health() && entity->Health()->IsDead()) {
            return ErrorMessage::healthDead;
        }
        if (entity == GetEntity()) {
            return ErrorMessage::invalid;
        }
    }
    if (!IsTargetInRange(EntityPosition(), testInput.target)) {
        return ErrorMessage::rallypointTargetNotInRange;
    }
    const auto liesOn = [&](const std::vector<Ref<TerrainAreaType>>& areas) {
        // Only whether a position was found matters here; the position itself is discarded.
        Vector3 ground;
        return WarloomHelper::IsValid(areas) &&
               terrainMgr->GetTerrainAreaPosition(testInput.target.position, areas, ground);
    };
    // An empty forbidden list must skip the query, because a hit would reject the target. The
    // forced list is always queried, even when it is empty.
    const bool fitsTerrain =
        liesOn(forcedTerrainAreas) && (forbiddenTerrainAreas.empty() || !liesOn(forbiddenTerrainAreas));
    return fitsTerrain ? ErrorMessage::none : ErrorMessage::rallypointTerrainAreaMismatch;
}

// Runs for every accepted target, whoever gave it. The marker follows position targets only, so
// with an entity as target it stays at the last position. Marker visibility, tracking and the
// death watch are set only for an order of the local player.
void Rallypoint::OnTargetPostLocked(const SetTargetInputData& input, bool /*sameTarget*/) {
    hasAcceptedTarget = true;
    WatchForDeath(nullptr);
    if (!target.instance && gotoTransform) {
        gotoTransform->SetPosition(target.position);
    }
    if (!input.playerCommand || !WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        return;
    }
    SetGotoTransformActive(!target.instance && IsEntitySelected());
    if (IEntity* entity = target.instance) {
        selector->FlashSelection(entity, WarloomHelper::IsFriendlyFaction(GetEntity(), entity));
        // Overwrites the configured value: reach is checked again at sending time only for a
        // target that can move.
        trackGotoTargetPosition = entity->MovementComponent() != nullptr;
        // Only the player's own choice is watched, so it deliberately moves on once for each order.
        WatchForDeath(entity);
    }
}

// Watches at most one health at a time. The previous subscription is removed first, so null simply
// stops watching, and an entity without health leaves nothing watched.
void Rallypoint::WatchForDeath(IEntity* entity) {
    if (watchedHealth) {
        watchedHealth->EntityDead.Unsubscribe(this, &Rallypoint::HandleTargetDead);
    }
    watchedHealth = entity ? entity->Health() : nullptr;
    if (watchedHealth) {
        watchedHealth->EntityDead.Subscribe(this, &Rallypoint::HandleTargetDead);
    }
}

// Looks for another resource of the same type around the spot where the watched one died. A target
// that is no resource, or a search without a result, leaves the rallypoint's target unchanged.
void Rallypoint::HandleTargetDead(IEntity& dead) {
    const auto* depleted = As<IResource>(&dead);
    if (!depleted || !setTargetResourceOfSameTypeOnDead) {
        return;
    }
    // Passed to IsTargetResourceValid through this field, since the search callback receives only
    // the candidate. It is cleared again below, so it holds a type only during the search.
    lastTargetResourceType = depleted->ResourceType();
    IResource* successor = nullptr;
    gridSearch->Search(
        dead.Object().Position(), setTargetResourceOnDeadRange,
        [this](const SetTargetInputData& candidate) { return IsTargetResourceValid(candidate); }, false,
        successor);
    if (successor) {
        // Not a player command, so OnTargetPostLocked returns early and does not watch the
        // successor.
        SetTarget(TargetData<IEntity>(successor), false);
    }
    lastTargetResourceType = nullptr;
}

ErrorMessage Rallypoint::IsTargetResourceValid(const SetTargetInputData& testInput) {
    if (const ErrorMessage refusal = IsTargetValid(testInput); refusal != ErrorMessage::none) {
        return refusal;
    }
    const auto* resource = As<IResource>(testInput.target.instance);
    if (!resource) {
        return ErrorMessage::invalid;
    }
    return resource->ResourceType() == lastTargetResourceType ? ErrorMessage::none
                                                              : ErrorMessage::resourceTypeMismatch;
}

// --- Sending units

ErrorMessage Rallypoint::SendAction(IUnit* unit, bool playerCommand) {
    if (!gotoTransform) {
        return ErrorMessage::inactive;
    }
    // The unit travels in the instance of the action's target, where LaunchActionLocal picks it up
    // again. It is not the rallypoint's own target.
    return LaunchAction(static_cast<std::uint8_t>(ActionType::send),
                        {.target = {GotoPosition(), unit}, .playerCommand = playerCommand});
}

ErrorMessage Rallypoint::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    if (static_cast<ActionType>(actionID) != ActionType::send) {
        return ErrorMessage::undefined;
    }
    auto* unit = As<IUnit>(input.target.instance);
    return unit ? SendActionLocal(*unit) : ErrorMessage::invalid;
}

ErrorMessage Rallypoint::SendActionLocal(IUnit& unit) {
    // Reach is judged by where the target is now, not by where it was when it was chosen.
    if (target.instance &&
        (!trackGotoTargetPosition || IsTargetInRange(EntityPosition(), target.instance.Get()))) {
        return unit.SetTargetFirst(
            {.target = target, .isMoveAttackRequest = attackMoveEnabled, .fromRallypoint = true});
    }
    // Reached when the target is a plain position, or a tracked entity that has moved out of
    // reach. In the second case the unit walks to the marker, which was not moved for that entity.
    return mvtMgr->SetPathDestination(
        SingleMoveData{.source = &unit,
                       .destination = GotoPosition(),
                       .mvtSource = {.isMoveAttackRequest = attackMoveEnabled}});
}

// --- The marker

void Rallypoint::SetGotoTransformActive(bool active) {
    if (gotoTransform) {
        // The marker stands for a position, so it stays hidden while an entity is the target,
        // whatever the caller asks for.
        gotoTransform->SetActive(active && !target.instance);
        OnGotoTransformActiveUpdated(active);
    }
}

bool Rallypoint::IsEntitySelected() const {
    return GetEntity()->Selection() && GetEntity()->Selection()->IsSelected();
}

// Serves both selection events and therefore reads the current state instead of being told it.
// Entities of other factions, and those that cannot launch tasks, never show their marker this
// way.
void Rallypoint::HandleSelectionChanged() {
    if (WarloomHelper::IsLocalPlayerFaction(GetEntity()) && GetEntity()->CanLaunchTask()) {
        SetGotoTransformActive(IsEntitySelected());
    }
}

} // namespace Warloom
