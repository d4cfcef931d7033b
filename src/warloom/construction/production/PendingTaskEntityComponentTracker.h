/*
 * Keeps a live list of one faction's components of type T. The constructor gathers those that
 * already exist, then subscribes to the global events that add, update and remove them. Changes to
 * the list are passed on through the tracker's own events until Disable ends the subscriptions.
 */
#pragma once

#include "warloom/construction/contracts/IEntityComponentTracker.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/IPendingTaskEntityComponent.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

/// Follows a faction's unit creators or upgrade launchers by their announcements on the event bus.
template <class T> class PendingTaskEntityComponentTracker final : public IEntityComponentTracker<T> {
public:
    PendingTaskEntityComponentTracker(IGameManager& gameMgr, const IFactionManager& factionMgr)
        : globalEvent(gameMgr.GetService<IGlobalEventPublisher>()), factionID(factionMgr.FactionID()) {
        // Listeners cannot yet be attached to a tracker under construction, so its owner must read
        // Components() for what is found here.
        for (const Ref<IFactionEntity>& entity : factionMgr.FactionEntities()) {
            for (const Ref<IPendingTaskEntityComponent>& component : entity->PendingTaskEntityComponents()) {
                HandleAdded(*component);
            }
        }
        // Subscribing after the scan keeps the two sources apart: the scan covers what exists, the
        // events what comes later.
        globalEvent->PendingTaskEntityComponentAdded.Subscribe(this, &Self::HandleAdded);
        globalEvent->PendingTaskEntityComponentUpdated.Subscribe(this, &Self::HandleUpdated);
        globalEvent->PendingTaskEntityComponentRemoved.Subscribe(this, &Self::HandleRemoved);
    }

    const std::vector<Ref<T>>& Components() const override { return components; }

    // The list is kept but no longer follows changes. Call this before the tracker is destroyed,
    // as the subscriptions were made with its address.
    void Disable() override {
        if (globalEvent) {
            globalEvent->PendingTaskEntityComponentAdded.UnsubscribeAll(this);
            globalEvent->PendingTaskEntityComponentUpdated.UnsubscribeAll(this);
            globalEvent->PendingTaskEntityComponentRemoved.UnsubscribeAll(this);
        }
    }

private:
    using Self = PendingTaskEntityComponentTracker;

    // There is no search for an existing entry, so a component should be announced as removed
    // before it is added again.
    void HandleAdded(IPendingTaskEntityComponent& component) {
        if (T* tracked = As<T>(&component);
            tracked && WarloomHelper::IsSameFaction(component.GetEntity(), factionID)) {
            components.emplace_back(tracked);
            this->ComponentAdded.Raise(*this, {tracked});
        }
    }
    void HandleUpdated(IPendingTaskEntityComponent& component) {
        if (T* tracked = As<T>(&component)) {
            this->ComponentUpdated.Raise(*this, {tracked});
        }
    }
    void HandleRemoved(IPendingTaskEntityComponent& component) {
        // Being in the list stands in for a faction test, so the removal works whatever faction
        // the entity has by then. A component that was not listed raises nothing.
        if (T* tracked = As<T>(&component); tracked && std::erase(components, tracked) != 0) {
            this->ComponentRemoved.Raise(*this, {tracked});
        }
    }

    Ref<IGlobalEventPublisher> globalEvent;
    int factionID;
    std::vector<Ref<T>> components;
};

} // namespace Warloom
