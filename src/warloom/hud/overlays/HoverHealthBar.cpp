/*
 * Ties a pooled bar to one entity from spawn to despawn. Spawning subscribes to the entity's
 * health and death events; a health event redraws the fill, and a death event goes to the handler,
 * which takes the bar off the entity and returns it to the pool. The billboard turns the bar to
 * the camera at spawn and again in late frames.
 */
#include "warloom/hud/overlays/HoverHealthBar.h"

#include "warloom/entities/contracts/IEntity.h"
#include "warloom/hud/overlays/HoverHealthBarUIHandler.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

HoverHealthBarSpawnInput::HoverHealthBarSpawnInput(IEntity& entity, const HoverHealthBarData& data)
    : PoolableObjectSpawnInput{data.parent ? data.parent.Get() : &entity.Object(), true, data.offset, {}},
      entity(&entity), data(data) {}

void HoverHealthBar::Describe(Engine::Class<HoverHealthBar>& type) {
    type.Base<PoolableObject>();
    type.Field("healthBar", &HoverHealthBar::healthBar);
}

void HoverHealthBar::OnPoolableObjectInit() {
    hoverHealthBarHandler = gameMgr->GetService<HoverHealthBarUIHandler>();
    healthBar.Init(*gameMgr);
    billboard.Init(*this, *gameMgr);
}

void HoverHealthBar::OnPoolableObjectDestroy() {
    // A bar destroyed while in use still has an entry in the handler's map, which has to go with
    // it. After OnDespawn the entity is null, and that key matches no entry.
    if (hoverHealthBarHandler) {
        hoverHealthBarHandler->Forget(*this, entity);
    }
}

void HoverHealthBar::OnSpawn(const HoverHealthBarSpawnInput& input) {
    PoolableObject::OnSpawn(input);
    // Facing the camera reads the billboard, the bar's pose and its parent's, each far from the others.
    const SceneObject* parent = Object().Parent();
    ReadAheadInPasses(&billboard, Object().PoseAddress(), parent ? parent->PoseAddress() : nullptr);
    Object().SetActive(true);
    Object().SetLocalScale(input.data.size);
    billboard.FaceCamera();

    entity = input.entity;
    health = entity->Health();
    health->EntityHealthUpdated.Subscribe(this, &HoverHealthBar::UpdateHealthBar);
    health->EntityDead.Subscribe(this, &HoverHealthBar::HandleEntityDead);
    healthBar.Toggle(true);
    // The events report later changes only, so the present health is drawn once here.
    UpdateHealthBar();
}

void HoverHealthBar::OnDespawn() {
    if (health) {
        // Unsubscribing needs the health pointer, so it comes before the pointers are cleared. A
        // bar left subscribed would go on following its former entity from the pool.
        health->EntityHealthUpdated.UnsubscribeAll(this);
        health->EntityDead.UnsubscribeAll(this);
    }
    entity = nullptr;
    health = nullptr;
    healthBar.Toggle(false);
}

void HoverHealthBar::UpdateHealthBar() {
    if (health) {
        // A maximum of 0 or less draws an empty bar without asking for a ratio.
        healthBar.Update(health->MaxHealth() > 0 ? health->HealthRatio() : 0);
    }
}

void HoverHealthBar::HandleEntityDead(IEntity& dead) {
    // Hide calls back into OnDespawn of the bar it finds, so entity and health are null
    // afterwards.
    hoverHealthBarHandler->Hide(dead);
}

} // namespace Warloom
