/*
 * Holds back a building's navigation obstacles while the entity initialises and switches them on
 * once that is done. Pre-init collects the obstacles and turns them off; post-init turns them on
 * and tells the movement system that the graph has changed. Both steps share the obstacle list and
 * the movement manager, so pre-init has to run first.
 */
#include "warloom/entities/kinds/NavigationMeshEntityObstacle.h"

#include "engine/navigation/NavObstacle.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IMovementSystem.h"

namespace Warloom {

void NavigationMeshEntityObstacle::OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) {
    mvtMgr = gameMgr.GetService<IMovementManager>();
    // On an entity that is no building the list stays empty, so SetActive then has nothing to
    // switch.
    if (!As<IBuilding>(&entity)) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            Format("[{0}] This component can only be attached to an object where a component that extends "
                   "'IBuilding' interface is attached!",
                   ClassName()),
            this);
        return;
    }
    const auto found = entity.GetComponentsInChildren<Engine::NavObstacle>();
    obstacles.assign(found.begin(), found.end());
    SetActive(false);
}

void NavigationMeshEntityObstacle::OnEntityPostInit(IGameManager& /*gameMgr*/, IEntity& /*entity*/) {
    SetActive(true);
    AnnounceChange();
}

void NavigationMeshEntityObstacle::SetActive(bool enable) {
    for (Engine::NavObstacle* obstacle : obstacles) {
        if (obstacle) {
            obstacle->SetEnabled(enable);
        }
    }
}

void NavigationMeshEntityObstacle::AnnounceChange() const {
    // Without a movement manager or system the change goes unannounced, and the obstacles keep the
    // state they have.
    if (mvtMgr && mvtMgr->MvtSystem()) {
        mvtMgr->MvtSystem()->RaiseGraphUpdated();
    }
}

} // namespace Warloom
