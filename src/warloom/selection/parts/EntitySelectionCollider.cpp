/*
 * Prepares an object so that the pointer can find its entity, and reports hovering over it through
 * the global events. OnEntityPostInit must run before hovering has any effect, since the handlers
 * do nothing without an entity.
 */
#include "warloom/selection/parts/EntitySelectionCollider.h"

#include "engine/collision/Collider.h"
#include "engine/collision/RigidBody.h"
#include "engine/ui/Ui.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

void EntitySelectionCollider::OnEntityPostInit(IGameManager& gameMgr, IEntity& owner) {
    placementMgr = gameMgr.GetService<IBuildingPlacement>();
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    entity = &owner;

    // Done ahead of the collider check, so the layer is set even when that check fails.
    Object().SetLayer(Engine::Layers::Find(gameMgr.GetService<ISelector>()->EntitySelectionLayer()));
    auto* collider = GetComponent<Engine::Collider>();
    if (!collider) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            Format("[{0} - {1}] A Collider must be attached for the selection to work.", ClassName(),
                   owner.Code()),
            this);
        return;
    }
    collider->SetTrigger(true);
    collider->SetEnabled(true);
    auto* body = GetComponent<Engine::RigidBody>();
    // A body is added only if none is there, so a repeated call reuses the first one.
    if (!body) {
        body = &Object().AddComponent<Engine::RigidBody>();
    }
    // Kinematic and without gravity, the body is not moved by the simulation and stays with its
    // object.
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

void EntitySelectionCollider::OnHoverEnter() {
    // The entity test also covers the two service pointers, which are assigned before it.
    if (entity && !entity->Health()->IsDead() && entity->Selection()->IsActive() &&
        !Engine::Ui::IsPointerOver() && !placementMgr->IsLocalPlayerPlacingBuilding()) {
        globalEvent->RaiseEntityMouseEnterGlobal(*entity);
    }
}

void EntitySelectionCollider::OnHoverExit() {
    // Asks less than entering does, so an entity that died or went inactive under the pointer
    // still gets its exit. Listeners may therefore see an exit without an enter.
    if (entity) {
        globalEvent->RaiseEntityMouseExitGlobal(*entity);
    }
}

} // namespace Warloom
