#include "warloom/entities/kinds/NavigationMeshEntityObstacle.h"

#include "engine/navigation/NavObstacle.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IMovementSystem.h"

namespace Warloom {

void NavigationMeshEntityObstacle::OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) {
    mvtMgr = gameMgr.GetService<IMovementManager>();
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
    if (mvtMgr && mvtMgr->MvtSystem()) {
        mvtMgr->MvtSystem()->RaiseGraphUpdated();
    }
}

} // namespace Warloom
