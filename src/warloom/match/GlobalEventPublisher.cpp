/*
 * Turns calls from entities, components and the match into global events. A selection or
 * deselection is raised on the event for all entities and then on the one for the entity's kind,
 * if it has one. The two requests to reload task UI are filtered by selection and dropped when the
 * filter fails. Only the filter for pending tasks depends on Init, which fetches the selection
 * manager.
 */
#include "warloom/match/GlobalEventPublisher.h"

#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

namespace {

/// A resource building counts as a building.
template <class AnyEvent>
AnyEvent* EventOfKind(const IEntity& entity, AnyEvent& unit, AnyEvent& building, AnyEvent& resource) {
    if (WarloomHelper::IsUnit(entity)) {
        return &unit;
    }
    // This test must stay ahead of the resource test, or an entity that is both would raise the
    // resource event.
    if (WarloomHelper::IsBuilding(entity)) {
        return &building;
    }
    // An entity of none of the three kinds gives null, and the caller then raises the general
    // event alone.
    return WarloomHelper::IsResource(entity) ? &resource : nullptr;
}

} // namespace

void GlobalEventPublisher::Init(IGameManager& gameMgr) {
    selectionMgr = gameMgr.GetService<ISelectionManager>();
}

void GlobalEventPublisher::RaiseGameStateUpdatedGlobal() {
    // Looked up, not kept: the first state is set before any service is initialised.
    if (auto* gameMgr = GetComponentInParent<IGameManager>()) {
        GameStateUpdatedGlobal.Raise(*gameMgr);
    }
}

void GlobalEventPublisher::RaiseEntitySelectedGlobal(IEntity& sender, const EntitySelectionEventArgs& args) {
    EntitySelectedGlobal.Raise(sender, args);
    // A selected unit raises EntitySelectedGlobal and then UnitSelectedGlobal, so a listener to
    // both is told twice.
    if (auto* event =
            EventOfKind(sender, UnitSelectedGlobal, BuildingSelectedGlobal, ResourceSelectedGlobal)) {
        event->Raise(sender, args);
    }
}

void GlobalEventPublisher::RaiseEntityDeselectedGlobal(IEntity& sender) {
    EntityDeselectedGlobal.Raise(sender);
    if (auto* event =
            EventOfKind(sender, UnitDeselectedGlobal, BuildingDeselectedGlobal, ResourceDeselectedGlobal)) {
        event->Raise(sender);
    }
}

void GlobalEventPublisher::RaiseEntityComponentPendingTaskUIReloadRequestGlobal(IEntity& sender,
                                                                                TaskUIReloadEventArgs args) {
    // Before Init the manager is null and the request is dropped.
    if (selectionMgr && selectionMgr->IsSelectedOnly(&sender, true)) {
        EntityComponentPendingTaskUIReloadRequestGlobal.Raise(sender, args);
    }
}

void GlobalEventPublisher::RaiseEntityComponentTaskUIReloadRequestGlobal(IEntityComponent& sender,
                                                                         TaskUIReloadEventArgs args) {
    const IEntity* entity = sender.GetEntity();
    // This asks the entity's own selection and not the manager, so the sender need not be the only
    // one selected. A component with no entity, or an entity with no selection, raises nothing.
    const IEntitySelection* selection = entity ? entity->Selection() : nullptr;
    if (selection && selection->IsSelected()) {
        EntityComponentTaskUIReloadRequestGlobal.Raise(sender, args);
    }
}

} // namespace Warloom
