#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/entities/contracts/IEntityObstacleHandler.h"

namespace Engine {
class NavObstacle;
}

namespace Warloom {

class IMovementSystem;

/// Carves an entity's obstacles out of the navigation mesh from the moment at which it is complete, so that
/// a building that is only being placed blocks nobody.
class NavigationMeshEntityObstacle final : public virtual IEntityFullInitializable,
                                           public virtual IEntityObstacleHandler {
public:
    void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) override;
    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    /// The ruin blocks the way until its object is destroyed.
    void Disable() override { AnnounceChange(); }
    void SetActive(bool enable) override;

private:
    void AnnounceChange() const;

    std::vector<Ref<Engine::NavObstacle>> obstacles;
    IMovementManager* mvtMgr = nullptr;
};

} // namespace Warloom
