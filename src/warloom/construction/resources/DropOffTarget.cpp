/*
 * Makes an entity a place where units deliver resources. OnEntityPostInit fetches the services and
 * moves the drop-off position onto the allowed terrain. Move then sends a unit to the point that
 * GetAddablePosition gives and passes this component along as the addable target, and Add has the
 * unit's IDropOffSource unload. No unit is recorded here, so a delivery leaves nothing to undo.
 */
#include "warloom/construction/resources/DropOffTarget.h"

#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Validity.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"

namespace Warloom {

void DropOffTarget::Describe(Engine::Class<DropOffTarget>& type) {
    type.Base<Engine::Component>();
    type.Field("code", &DropOffTarget::code);
    type.Field("allowedResourceTypes", &DropOffTarget::allowedResourceTypes);
    type.Field("requireDropOffPosition", &DropOffTarget::requireDropOffPosition);
    type.Field("dropOffPosition", &DropOffTarget::dropOffPosition);
    type.Field("forcedTerrainAreas", &DropOffTarget::forcedTerrainAreas);
}

void DropOffTarget::LogError(std::string_view text) const {
    logger->LogError(Format("[DropOffTarget - {0}] {1}", entity ? entity->Code() : "", text), this);
}

void DropOffTarget::OnEntityPostInit(IGameManager& gameMgr, IEntity& owner) {
    entity = &owner;
    // Fetched before the early returns below, because Move needs the movement service even if
    // there is no drop-off position.
    terrainMgr = gameMgr.GetService<ITerrainManager>();
    mvtMgr = gameMgr.GetService<IMovementManager>();
    logger = gameMgr.GetService<IGameLoggingService>();

    if (!dropOffPosition) {
        if (requireDropOffPosition) {
            // Units are then sent to the entity itself.
            LogError("The 'Drop Off Position' field is required to be assigned!");
        }
        return;
    }
    // Tested before the terrain service sees the list.
    if (!WarloomHelper::IsValid(forcedTerrainAreas)) {
        LogError("The 'Forced Terrain Areas' field must be either empty or populated with valid elements!");
        return;
    }
    Vector3 position;
    // The scene object itself is moved, so later calls start from the corrected point. If no area
    // fits, it stays where it was placed.
    if (terrainMgr->GetTerrainAreaPosition(dropOffPosition->Position(), forcedTerrainAreas, position)) {
        dropOffPosition->SetPosition(position);
    } else {
        LogError("Unable to find a suitable drop off position for the forced terrain areas of the drop off "
                 "target");
    }
}

Vector3 DropOffTarget::GetAddablePosition(IUnit* /*unit*/) {
    if (!UsesDropOffPosition()) {
        return entity ? entity->Object().Position() : Object().Position();
    }
    Vector3 position = dropOffPosition->Position();
    // An entity with a movement component may have left the place for which initialisation fitted
    // the position, so the terrain is asked again on each call. Other entities use the stored
    // position as it is.
    if (entity && entity->MovementComponent() && WarloomHelper::IsValid(forcedTerrainAreas)) {
        // Deliberately whether or not it finds one.
        terrainMgr->GetTerrainAreaPosition(position, forcedTerrainAreas, position);
    }
    return position;
}

ErrorMessage DropOffTarget::CanMove(IUnit* unit, AddableUnitData addableData) {
    return CanSendUnit(unit, entity, addableData);
}

ErrorMessage DropOffTarget::Move(IUnit* unit, AddableUnitData addableData) {
    if (!Engine::Exists(unit) || !entity) {
        return ErrorMessage::invalid;
    }
    // Computed once and used both as the end of the path and as the position of the addable
    // target, so the two agree. An entity with a radius of 3 and no drop-off position gives an
    // offsetRadius of 3, as the destination is then the entity's own position; a drop-off position
    // is approached with 0.
    const Vector3 destination = GetAddablePosition(unit);
    // Deliberately none, whatever the movement answers.
    mvtMgr->SetPathDestinationLocal(
        SingleMoveData{.source = unit,
                       .destination = destination,
                       .offsetRadius = UsesDropOffPosition() ? 0 : entity->Radius(),
                       .target = entity.Get(),
                       .mvtSource = {.playerCommand = addableData.playerCommand,
                                     .sourceTargetComponent = addableData.sourceTargetComponent,
                                     .targetAddableUnit = this,
                                     .targetAddableUnitPosition = destination,
                                     .disableMarker = true}});
    return ErrorMessage::none;
}

ErrorMessage DropOffTarget::Add(IUnit* unit, AddableUnitData /*addableData*/) {
    if (!Engine::Exists(unit)) {
        return ErrorMessage::invalid;
    }
    IDropOffSource* source = unit->GetDropOffSource();
    if (!source) {
        return ErrorMessage::dropOffComponentMissing;
    }
    // Unload returns no result, so the answer is none even if the faction's stock took only part
    // of the load. The rest stays with the source.
    source->Unload();
    return ErrorMessage::none;
}

bool DropOffTarget::CanDropResourceType(const ResourceTypeInfo* type) const {
    // A null type is accepted, which lets a source that has not collected anything yet choose its
    // target in advance.
    return !type || allowedResourceTypes.IsValidTarget(type);
}

} // namespace Warloom
