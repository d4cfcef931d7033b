/*
 * Provides two extra conditions that a building's placer asks after its own checks: one needs a
 * suitable entity nearby, the other a rally point on accepted terrain. Both are prepared in
 * OnEntityPreInit, and unprepared they differ: the first refuses, the second lets the building
 * pass.
 */
#include "warloom/construction/placement/BuildingPlacerConditions.h"

#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"

namespace Warloom {

void BuildingPlaceAroundCondition::Describe(Engine::Class<BuildingPlaceAroundCondition>& type) {
    type.Field("data", &BuildingPlaceAroundCondition::data);
}

void BuildingPlaceAroundCondition::OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) {
    // For an entity that is not a building the handler stays empty, and CanPlaceBuilding then
    // refuses every spot.
    if (auto* building = As<IBuilding>(&entity)) {
        handler.emplace(gameMgr, *building, data);
    }
}

ErrorMessage BuildingPlaceAroundCondition::CanPlaceBuilding(const IBuilding& /*building*/) {
    return handler && handler->IsPlaceAroundValid() ? ErrorMessage::none
                                                    : ErrorMessage::placementAroundInvalid;
}

void BuildingPlacerRallypointCondition::OnEntityPreInit(IGameManager& gameMgr, IEntity& /*entity*/) {
    terrainMgr = gameMgr.GetService<ITerrainManager>();
}

ErrorMessage BuildingPlacerRallypointCondition::CanPlaceBuilding(const IBuilding& building) {
    const IRallypoint* rallypoint = building.GetRallypoint();
    // A building without a rally point has nothing to check and passes.
    if (!rallypoint || !terrainMgr) {
        return ErrorMessage::none;
    }
    // Only filled because the call needs somewhere to write; the found position is not used.
    Vector3 onArea;
    return terrainMgr->GetTerrainAreaPosition(rallypoint->GotoPosition(), rallypoint->ForcedTerrainAreas(),
                                              onArea)
               ? ErrorMessage::none
               : ErrorMessage::rallypointTerrainAreaMismatch;
}

} // namespace Warloom
