#pragma once

#include "engine/input/IColliderHoverHandler.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Warloom {

/// Makes the collider on its object the place where the pointer meets an entity.
class EntitySelectionCollider final : public virtual IEntityPostInitializable,
                                      public virtual Engine::IColliderHoverHandler {
public:
    /// May run twice: the entity's selection part calls it early, and the entity again.
    void OnEntityPostInit(IGameManager& gameMgr, IEntity& owner) override;
    void Disable() override {}

    [[nodiscard]] IEntity* GetEntity() const { return entity; }

private:
    void OnHoverEnter() override;
    void OnHoverExit() override;

    Ref<IEntity> entity;
    IBuildingPlacement* placementMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
