/*
 * Answers whether an entity may be selected, records and announces its selection, and makes it the
 * target of orders. OnEntityPreInit comes first, because it stores the owner and the services that
 * the later calls use. OnSelected and OnDeselected switch the marker, then the flag, then raise
 * the entity's own event and the global one. OnDirectAction aims the current selection at this
 * entity, while OnAwaitingTaskAction aims the group behind a pending UI task.
 */
#include "warloom/selection/parts/EntitySelection.h"

#include "engine/collision/Collider.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/parts/EntitySelectionCollider.h"

namespace Warloom {

void EntitySelection::Describe(Engine::Class<EntitySelection>& type) {
    type.Base<Engine::Component>();
    type.Field("selectionColliders", &EntitySelection::selectionColliders);
    type.Field("isActive", &EntitySelection::isActive);
    type.Field("selectOwnerOnly", &EntitySelection::selectOwnerOnly);
    type.Field("selectionAudio", &EntitySelection::selectionAudio);
}

void EntitySelection::OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) {
    selectionMgr = gameMgr.GetService<ISelectionManager>();
    audioMgr = gameMgr.GetService<IGameAudioManager>();
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    entity = &owner;

    // Checked before the loop, which dereferences the elements untested. On failure OnInit does
    // not run, though the owner and the services are already stored.
    if (!WarloomHelper::IsValid(selectionColliders)) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            Format("[{0} - {1}] 'Selection Colliders' field has unassigned elements!", ClassName(),
                   owner.Code()),
            this);
        return;
    }
    for (EntitySelectionCollider* collider : selectionColliders) {
        collider->OnEntityPostInit(gameMgr, owner);
    }
    isSelected = false;
    OnInit();
}

bool EntitySelection::CanSelect() const {
    // The null test must stay ahead of Health(), which goes through the entity.
    if (!isActive || !entity || entity->Health()->IsDead()) {
        return false;
    }
    // ExtraSelectCondition comes last, so an override is asked about a live, active entity that
    // has passed the faction test.
    return (!selectOwnerOnly || WarloomHelper::IsLocalPlayerFaction(entity.Get())) && ExtraSelectCondition();
}

void EntitySelection::PlaySFX() {
    // Null until OnEntityPreInit has run; a call before that is silent.
    if (audioMgr) {
        audioMgr->PlaySFX(selectionAudio, entity);
    }
}

void EntitySelection::OnSelected(const EntitySelectionEventArgs& args) {
    IEntity& owner = *entity;
    PlaySFX();
    if (IEntitySelectionMarker* marker = owner.SelectionMarker()) {
        marker->Enable();
    }
    // Set before the events, so that a handler asking IsSelected() gets true.
    isSelected = true;
    Selected.Raise(owner, args);
    globalEvent->RaiseEntitySelectedGlobal(owner, args);
}

void EntitySelection::OnDeselected(const EntityDeselectionEventArgs& args) {
    IEntity& owner = *entity;
    if (IEntitySelectionMarker* marker = owner.SelectionMarker()) {
        marker->Disable();
    }
    // Cleared before the events for the same reason: handlers already see the entity as
    // deselected.
    isSelected = false;
    Deselected.Raise(owner, args);
    globalEvent->RaiseEntityDeselectedGlobal(owner);
}

void EntitySelection::OnDirectAction() {
    if (isActive && entity) {
        WarloomHelper::SetTargetFirstMany(selectionMgr->GetEntitiesList(EntityType::all, false, true),
                                          {.target = entity.Get(), .playerCommand = true});
    }
}

void EntitySelection::OnAwaitingTaskAction(EntityComponentTaskUIAttributes taskAttributes) {
    const IEntityComponentGroupDisplayer* group = taskAttributes.sourceTracker.get();
    if (!group) {
        return;
    }
    const std::vector<Ref<IEntityTargetComponent>> components = group->EntityTargetComponents();
    // Guards the front() calls below, which need at least one component.
    if (components.empty()) {
        return;
    }
    // The first component decides for the whole group. If it is a movement component, the group's
    // entities get the target with includeMovement true; if it is an attack component, with false.
    const bool isMovement = As<IMovementComponent>(components.front()) != nullptr;
    if (isMovement || As<IAttackComponent>(components.front())) {
        WarloomHelper::SetTargetFirstMany(
            group->Entities(),
            {.target = entity.Get(), .playerCommand = true, .includeMovement = isMovement});
        return;
    }
    // Other kinds of component receive the task themselves, one by one, with null entries skipped.
    for (IEntityTargetComponent* component : components) {
        if (component) {
            component->OnAwaitingTaskTargetSet(taskAttributes, entity.Get());
        }
    }
}

bool EntitySelection::IsSelectionCollider(const Engine::Collider& collider) const {
    // Compares the objects, not the colliders, so a second collider on the same object matches
    // too.
    return std::ranges::any_of(selectionColliders, [&](const EntitySelectionCollider* own) {
        return own && &own->Object() == &collider.Object();
    });
}

} // namespace Warloom
