/*
 * Tells whether a spot lies within reach of an obstacle's centre, for the terrain areas and the
 * kind of command asked about. Post-init makes the area mask before it announces the obstacle, so
 * that listeners can test against it at once. Disable tells the obstacle's own listeners first and
 * the global ones after them.
 */
#include "warloom/movement/search/SearchSphereObstacle.h"

#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"

namespace Warloom {

void SearchSphereObstacle::Describe(Engine::Class<SearchSphereObstacle>& type) {
    type.Field("size", &SearchSphereObstacle::size);
    type.Field("offset", &SearchSphereObstacle::offset);
    type.Field("playerCommandOnly", &SearchSphereObstacle::playerCommandOnly);
    type.Field("terrainAreas", &SearchSphereObstacle::terrainAreas);
}

void SearchSphereObstacle::OnEntityPostInit(IGameManager& gameMgr, IEntity& /*entity*/) {
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    areasMask = gameMgr.GetService<ITerrainManager>()->TerrainAreasToMask(terrainAreas);
    globalEvent->RaiseSearchObstacleEnabledGlobal(*this);
}

void SearchSphereObstacle::Disable() {
    SearchObstacleDisabled.Raise(*this);
    if (globalEvent) { // A building that was never placed has none.
        globalEvent->RaiseSearchObstacleDisabledGlobal(*this);
    }
}

bool SearchSphereObstacle::IsReserved(Vector3 testPosition, TerrainAreaMask testAreasMask,
                                      bool playerCommand) const {
    // With the default fields, a spot exactly 5 from the centre is reserved for a player's
    // command, while other commands pass.
    return (playerCommand || !playerCommandOnly) && Engine::Distance(testPosition, Center()) <= size &&
           areasMask.Intersect(testAreasMask);
}

} // namespace Warloom
