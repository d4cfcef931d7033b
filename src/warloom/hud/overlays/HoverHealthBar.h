#pragma once

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/hud/overlays/Billboard.h"
#include "warloom/match/pooling/PoolableObject.h"
#include "warloom/selection/tasks/ProgressBarUI.h"

namespace Warloom {

class HoverHealthBarUIHandler;

struct HoverHealthBarSpawnInput : PoolableObjectSpawnInput {
    /// The bar goes under the data's parent, or else under the entity.
    HoverHealthBarSpawnInput(IEntity& entity, const HoverHealthBarData& data);

    Ref<IEntity> entity;
    HoverHealthBarData data;
};

/// The bar over one entity. Its object's scale is the entity's bar size, so author it in world units.
class HoverHealthBar final : public PoolableObject {
public:
    static void Describe(Engine::Class<HoverHealthBar>& type);

    void OnSpawn(const HoverHealthBarSpawnInput& input);
    /// Lets go of its entity, before it returns to the pool.
    void OnDespawn();

    [[nodiscard]] IEntity* GetEntity() const { return entity; }

private:
    void OnPoolableObjectInit() override;
    void OnPoolableObjectDestroy() override;
    // After the entities have turned, or the bar would turn with them for a frame.
    void OnLateFrame() override { billboard.FaceCamera(); }

    /// Deliberately not told of changes of the maximum.
    void UpdateHealthBar();
    void HandleEntityDead(IEntity& dead);

    ProgressBarUI healthBar;

    Billboard billboard;
    Ref<IEntity> entity;
    Ref<IEntityHealth> health;
    Ref<HoverHealthBarUIHandler> hoverHealthBarHandler;
};

} // namespace Warloom
