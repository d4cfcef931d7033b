/*
 * Implements four match-testing tools on top of the shared tool base. Two of them follow global
 * events, keep a list of task queues or unfinished buildings, and complete the entries whose
 * faction passes the role filter. Their lists are kept up while the tool is off, so that switching
 * it on can deal with what is already waiting. The other two hold no subscriptions: they write
 * configured resources or entity limits to the filtered factions at start and on each button
 * press.
 */
#include "warloom/lobby/DevTools.h"

#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/FactionEntityAmountLimit.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {
namespace {

/// Neither destroyed nor dying: a building destroyed unfinished is never built, so it raises nothing more.
bool IsStandingBuilding(const IBuilding* building) {
    // Existence is tested before health is read. A building without a health component counts as
    // standing.
    return Engine::Exists(building) && !(building->Health() && building->Health()->IsDead());
}

} // namespace

// --- PendingTasksAutoCompleter

void PendingTasksAutoCompleter::Describe(Engine::Class<PendingTasksAutoCompleter>& type) {
    type.Base<DevToolComponentBase>();
}

// Builds a new list, so a caller can walk it while handlers add to or erase from the member list.
std::vector<IPendingTasksHandler*> PendingTasksAutoCompleter::PendingTaskHandlers() const {
    std::vector<IPendingTasksHandler*> alive;
    for (const Ref<IPendingTasksHandler>& handler : pendingTaskHandlers) {
        if (handler) {
            alive.push_back(handler);
        }
    }
    return alive;
}

// Subscribing in the pre-run start lets the tool hear of entities initiated before the match runs.
// The later Init in the running match calls the other hook, which this class leaves empty, so the
// handlers are not attached a second time.
void PendingTasksAutoCompleter::OnPreRunInit() {
    globalEvent->EntityInitiatedGlobal.Subscribe(this,
                                                 &PendingTasksAutoCompleter::HandleEntityInitiatedGlobal);
    globalEvent->EntityDeadGlobal.Subscribe(this, &PendingTasksAutoCompleter::HandleEntityDeadGlobal);
    WriteLabel();
    pendingTaskHandlers.clear();
}

void PendingTasksAutoCompleter::OnDestroy() {
    // The publisher is null if Init never ran, and then there is no global subscription to undo.
    if (globalEvent) {
        globalEvent->EntityInitiatedGlobal.Unsubscribe(
            this, &PendingTasksAutoCompleter::HandleEntityInitiatedGlobal);
        globalEvent->EntityDeadGlobal.Unsubscribe(this, &PendingTasksAutoCompleter::HandleEntityDeadGlobal);
    }
    // Each living queue holds a subscription to this tool, which must go before the tool does.
    for (IPendingTasksHandler* handler : PendingTaskHandlers()) {
        handler->PendingTaskStateUpdated.Unsubscribe(
            this, &PendingTasksAutoCompleter::HandlePendingTaskStateUpdated);
    }
    pendingTaskHandlers.clear();
}

// The owner is read at the time of the call, not when the queue was listed, so the filter follows
// the entity's present slot. A queue whose entity is gone is not affected.
bool PendingTasksAutoCompleter::Affects(const IPendingTasksHandler& handler) const {
    const IEntity* entity = handler.GetEntity();
    return Engine::Exists(entity) && IsAllowed(entity->Slot());
}

// Subscription and list entry go together: a queue left in the list without its subscription would
// be taken for a known one and not subscribed again.
void PendingTasksAutoCompleter::Forget(IPendingTasksHandler& handler) {
    handler.PendingTaskStateUpdated.Unsubscribe(this,
                                                &PendingTasksAutoCompleter::HandlePendingTaskStateUpdated);
    std::erase(pendingTaskHandlers, Ref(&handler));
}

void PendingTasksAutoCompleter::HandleEntityInitiatedGlobal(IEntity& entity) {
    IPendingTasksHandler* handler = entity.GetPendingTasksHandler();
    // A queue is listed once. Subscribing it twice would complete two tasks for one that was
    // added.
    if (!handler || std::ranges::find(pendingTaskHandlers, Ref(handler)) != pendingTaskHandlers.end()) {
        return;
    }
    // A queue whose entity vanished without dying is dropped here rather than kept for ever.
    std::erase(pendingTaskHandlers, nullptr);
    pendingTaskHandlers.emplace_back(handler);
    handler->PendingTaskStateUpdated.Subscribe(this,
                                               &PendingTasksAutoCompleter::HandlePendingTaskStateUpdated);
}

void PendingTasksAutoCompleter::HandleEntityDeadGlobal(IEntity& entity) {
    if (IPendingTasksHandler* handler = entity.GetPendingTasksHandler()) {
        Forget(*handler);
    }
}

void PendingTasksAutoCompleter::HandlePendingTaskStateUpdated(IPendingTasksHandler& handler,
                                                              const PendingTaskEventArgs& args) {
    // Reacting to the added state alone keeps the updates raised by the completion itself from
    // completing further tasks. The queue is tracked even when this test fails.
    if (isActive && args.state == PendingTaskState::added && Affects(handler)) {
        handler.CompleteCurrent();
    }
}

void PendingTasksAutoCompleter::OnUIInteraction() {
    isActive = !isActive;
    if (isActive) {
        // Walks a copy, because a completed task can end its entity, and the death handler then
        // erases from the member list.
        for (IPendingTasksHandler* handler : PendingTaskHandlers()) {
            if (!Affects(*handler)) {
                continue;
            }
            // Completing a task may end its entity, or leave a task that cannot go: stop when nothing
            // changes.
            const Ref<IPendingTasksHandler> alive(handler);
            for (int count = handler->QueueCount(); alive && count > 0; count = handler->QueueCount()) {
                handler->CompleteCurrent();
                // Progress means a smaller count: going from 3 to 2 carries on, while 2 staying at
                // 2 ends the loop. A completion that queues a new task in its place also counts as
                // no progress, which keeps the loop from running for ever.
                if (alive && handler->QueueCount() >= count) {
                    break;
                }
            }
        }
    }
    WriteLabel();
}

// --- AutoBuildingConstructor

void AutoBuildingConstructor::Describe(Engine::Class<AutoBuildingConstructor>& type) {
    type.Base<DevToolComponentBase>();
}

// Leaves out buildings that still exist but are already dead, as well as those that are gone.
std::vector<IBuilding*> AutoBuildingConstructor::ConstructionBuildings() const {
    std::vector<IBuilding*> alive;
    for (const Ref<IBuilding>& building : constructionBuildings) {
        if (IsStandingBuilding(building)) {
            alive.push_back(building);
        }
    }
    return alive;
}

// Subscribes in the running-match start alone, so the pre-run Init attaches nothing and the
// handlers are not doubled.
void AutoBuildingConstructor::OnPostRunInit() {
    globalEvent->BuildingPlacedGlobal.Subscribe(this, &AutoBuildingConstructor::HandleBuildingPlacedGlobal);
    globalEvent->BuildingBuiltGlobal.Subscribe(this, &AutoBuildingConstructor::HandleBuildingBuiltGlobal);
    WriteLabel();
    constructionBuildings.clear();
}

void AutoBuildingConstructor::OnDestroy() {
    if (globalEvent) {
        globalEvent->BuildingPlacedGlobal.Unsubscribe(this,
                                                      &AutoBuildingConstructor::HandleBuildingPlacedGlobal);
        globalEvent->BuildingBuiltGlobal.Unsubscribe(this,
                                                     &AutoBuildingConstructor::HandleBuildingBuiltGlobal);
    }
}

void AutoBuildingConstructor::Construct(IBuilding& building) const {
    IEntityHealth* health = building.Health();
    if (health) {
        // The full maximum is added whatever the present health is: a building at 30 of 200 is
        // given 200, not 170. The source is null because no entity does the healing.
        health->Add(HealthUpdateArgs{.value = health->MaxHealth(), .source = nullptr});
    }
}

void AutoBuildingConstructor::HandleBuildingPlacedGlobal(IBuilding& building) {
    // A building destroyed unfinished raises nothing: it is forgotten here.
    std::erase_if(constructionBuildings,
                  [](const Ref<IBuilding>& listed) { return !IsStandingBuilding(listed); });
    // Listed before it is constructed: completion can raise the built event during the call, and
    // its handler must find the entry to erase. Added afterwards, a finished building would stay
    // on the list.
    constructionBuildings.emplace_back(&building);
    // While the tool is off, or for a faction outside the filter, the building just stays listed.
    if (isActive && IsAllowed(building.Slot())) {
        Construct(building);
    }
}

void AutoBuildingConstructor::HandleBuildingBuiltGlobal(IBuilding& building) {
    std::erase(constructionBuildings, Ref(&building));
}

void AutoBuildingConstructor::OnUIInteraction() {
    isActive = !isActive;
    if (isActive) {
        // Each completion takes its building off the list, so the walk is over a copy.
        for (IBuilding* building : ConstructionBuildings()) {
            // Tested again at its turn, since completing an earlier building may have ended this
            // one after the copy was made.
            if (IsStandingBuilding(building) && IsAllowed(building->Slot())) {
                Construct(*building);
            }
        }
        std::erase_if(constructionBuildings,
                      [](const Ref<IBuilding>& listed) { return !IsStandingBuilding(listed); });
    }
    WriteLabel();
}

// --- FactionResourceSetter

void FactionResourceSetter::Describe(Engine::Class<FactionResourceSetter>& type) {
    type.Base<DevToolComponentBase>();
    type.Field("resources", &FactionResourceSetter::resources);
}

void FactionResourceSetter::OnPostRunInit() {
    // Must come before Set, which returns without doing anything while there is no resource
    // manager.
    resourceMgr = gameMgr->GetService<IResourceManager>();
    SetLabel("Reset Resources");
    if (isActive) {
        Set();
    }
}

void FactionResourceSetter::Set(const FactionSlotRoleFilter& filter) {
    if (!gameMgr || !resourceMgr) {
        return;
    }
    // Faction IDs are taken as 0 up to the count less one. Each is filtered by its slot, and one
    // without a stock is skipped.
    for (int factionID = 0; factionID < gameMgr->FactionCount(); factionID++) {
        if (!filter.IsAllowed(gameMgr->GetFactionSlot(factionID))) {
            continue;
        }
        const IFactionSlotResourceManager* stock = resourceMgr->FactionResources(factionID);
        if (!stock) {
            continue;
        }
        for (const ResourceInput& input : resources) {
            const IFactionResourceHandler* handler = stock->FindHandler(input.type);
            // A configured type that this faction does not hold is passed over, and the remaining
            // ones are still set.
            if (!handler) {
                continue;
            }
            // Takes away exactly what is held before the configured value is added. With 300 held
            // and 500 configured, a type without a capacity goes down to 0 and then to 500, while
            // one with a capacity gets 500 on top of its 300.
            if (!input.type->HasCapacity()) {
                resourceMgr->UpdateResource(
                    factionID,
                    ResourceInput{.type = input.type,
                                  .value = {.amount = handler->Amount(), .capacity = handler->Capacity()}},
                    false);
            }
            resourceMgr->UpdateResource(factionID, input, true);
        }
    }
}

// --- FactionLimitSetter

void FactionLimitSetter::Describe(Engine::Class<FactionLimitSetter>& type) {
    type.Base<DevToolComponentBase>();
    type.Field("limits", &FactionLimitSetter::limits);
}

void FactionLimitSetter::OnPostRunInit() {
    SetLabel("Reset Faction Limits");
    if (isActive) {
        Set();
    }
}

void FactionLimitSetter::Set(const FactionSlotRoleFilter& filter) {
    if (!gameMgr) {
        return;
    }
    for (IFactionSlot* slot : gameMgr->FactionSlots()) {
        // A slot that the filter rejects is treated like one without a faction manager: both give
        // null and are skipped.
        IFactionManager* factionMgr = filter.IsAllowed(slot) ? slot->FactionMgr() : nullptr;
        if (!factionMgr) {
            continue;
        }
        // Rows of its own: shared rows would count every faction's entities together.
        auto [own, isNew] = factionLimits.try_emplace(factionMgr->FactionID());
        // Rows are copied from the configuration the first time a faction is reached. A later
        // change to the configured limits therefore does not touch a faction that already has its
        // rows.
        if (isNew) {
            for (const FactionEntityAmountLimit& limit : limits) {
                own->second.push_back(std::make_shared<FactionEntityAmountLimit>(limit));
            }
        }
        factionMgr->AssignLimits(own->second);
    }
}

} // namespace Warloom
