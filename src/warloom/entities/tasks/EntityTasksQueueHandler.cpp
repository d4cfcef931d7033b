/*
 * Runs an entity's queued orders one after another. An order comes in through Add and reaches
 * AddLocal by way of LaunchActionLocal; it is launched at once or left in the queue. The handler
 * listens to the TargetStop of one component at a time, and that event launches the next order
 * that is still valid. The flag isRunningQueueTask tells new orders to wait, and can be false
 * while the handler still listens.
 */
#include "warloom/entities/tasks/EntityTasksQueueHandler.h"

#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/entities/contracts/IEntityTargetComponent.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void EntityTasksQueueHandler::Describe(Engine::Class<EntityTasksQueueHandler>& type) {
    type.Base<EntityComponentBase>();
    type.Field("keepActiveTask", &EntityTasksQueueHandler::keepActiveTask);
    type.Field("excludeResourceCollectionInKeepActiveTask",
               &EntityTasksQueueHandler::excludeResourceCollectionInKeepActiveTask);
}

void EntityTasksQueueHandler::OnInit() {
    taskMgr = gameMgr->GetService<ITaskManager>();
    GetEntity()->EntityComponentUpgraded.Subscribe(this, &EntityTasksQueueHandler::HandleComponentUpgraded);
}

void EntityTasksQueueHandler::OnActiveStatusUpdated() {
    if (!IsActive()) {
        ClearLocal();
    }
}

bool EntityTasksQueueHandler::CanAdd(const SetTargetInputData& input) {
    // An order that the queue itself launches comes back with this mark. It must neither be queued
    // again nor clear the orders behind it.
    if (input.fromTasksQueue || !IsInitialized()) {
        return false;
    }
    // More than a question: an order that fails this test empties the queue before false is
    // returned, so a plain order replaces what was queued.
    if (IsActive() && input.playerCommand && WarloomHelper::IsLocalPlayerFaction(GetEntity()) &&
        taskMgr->IsTaskQueueEnabled()) {
        return true;
    }
    // Deliberately for automatic orders too.
    Clear();
    return false;
}

ErrorMessage EntityTasksQueueHandler::Add(SetTargetInputData input) {
    return LaunchAction(static_cast<std::uint8_t>(TasksQueueActionType::addAndLaunchOnEmpty),
                        std::move(input));
}

void EntityTasksQueueHandler::Clear() {
    LaunchAction(static_cast<std::uint8_t>(TasksQueueActionType::clear), {});
}

ErrorMessage EntityTasksQueueHandler::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    const auto action = static_cast<TasksQueueActionType>(actionID);
    switch (action) {
    case TasksQueueActionType::addAndLaunchOnEmpty:
    case TasksQueueActionType::addNoLaunchOnEmpty:
        AddLocal(std::move(input), action == TasksQueueActionType::addAndLaunchOnEmpty);
        return ErrorMessage::none;
    case TasksQueueActionType::clear: ClearLocal(); return ErrorMessage::none;
    // Not forced, so it is refused while a queued task is running.
    case TasksQueueActionType::setRunningComponent: return SetRunningComponent(input.componentCode, false);
    }
    return EntityComponentBase::LaunchActionLocal(actionID, std::move(input));
}

void EntityTasksQueueHandler::ClearLocal() {
    // Deliberately still listening: the end of the present work launches what is added without a launch.
    queue.clear();
    isRunningQueueTask = false;
}

void EntityTasksQueueHandler::AddLocal(SetTargetInputData input, bool launchOnEmpty) {
    // Makes CanAdd turn the order away when it is launched later, so that it runs instead of being
    // queued once more.
    input.fromTasksQueue = true;
    queue.push_back(std::move(input));
    const bool replacesCollecting = IsOnlyCollecting();
    // Example: order A comes to an idle entity, is the sole entry and is launched, which empties
    // the queue. Order B is again the sole entry but finds a task running, so it waits. Order C
    // makes the size 2 and waits too. Collecting does not hold an order back, as its end might
    // never come.
    if (!launchOnEmpty || queue.size() != 1 || (isRunningQueueTask && !replacesCollecting)) {
        return;
    }
    const IEntityTargetComponent* busy =
        keepActiveTask && !replacesCollecting && !GetEntity()->IsIdle() ? BusyComponent() : nullptr;
    if (busy) {
        // The order stays in the queue, and the end of the present work launches it through
        // HandleTargetStop.
        SetRunningComponent(busy->Code(), true);
    } else {
        LaunchNext(true);
    }
}

bool EntityTasksQueueHandler::LaunchNext(bool direct) {
    // Needs a queue that is not empty. The order is taken out before it is tested, so a refused
    // one is gone and the loop in HandleTargetStop moves on.
    SetTargetInputData request = std::move(queue.front());
    queue.erase(queue.begin());
    request.playerCommand = direct;
    IEntityTargetComponent* component = FindComponent(request.componentCode);
    if (!component || !GetEntity()->CanLaunchTask() ||
        component->IsTargetValid(request) != ErrorMessage::none) {
        return false;
    }
    // Taking the request stops the work before it, which must not count as this one's end.
    WaitFor(nullptr);
    // A fresh player order is set where the entity has authority, a follow-up on the master
    // instance. The others skip SetTarget but still wait for the component below, which keeps
    // their queues in step.
    if (direct ? WarloomHelper::HasAuthority(GetEntity()) : WarloomHelper::IsMasterInstance()) {
        component->SetTarget(request);
    }
    SetRunningComponent(request.componentCode, true);
    return true;
}

ErrorMessage EntityTasksQueueHandler::SetRunningComponent(const std::string& componentCode, bool force) {
    IEntityTargetComponent* component = FindComponent(componentCode);
    if (!component || (isRunningQueueTask && !force)) {
        return ErrorMessage::invalid;
    }
    WaitFor(component);
    isRunningQueueTask = true;
    return ErrorMessage::none;
}

void EntityTasksQueueHandler::WaitFor(IEntityTargetComponent* component) {
    if (awaitedComponent) {
        awaitedComponent->TargetStop.Unsubscribe(this, &EntityTasksQueueHandler::HandleTargetStop);
    }
    awaitedComponent = component;
    if (component) {
        component->TargetStop.Subscribe(this, &EntityTasksQueueHandler::HandleTargetStop);
        // Left as it is when the wait ends, so the code names the last awaited component even when
        // nothing runs.
        runningQueueTaskCompCode = component->Code();
    }
}

void EntityTasksQueueHandler::HandleTargetStop() {
    WaitFor(nullptr);
    // Each pass removes one order, so the loop ends. With three orders of which the first is no
    // longer valid, that one is dropped, the second is launched and the third stays.
    while (!queue.empty()) {
        if (LaunchNext(false)) {
            return;
        }
    }
    isRunningQueueTask = false;
}

void EntityTasksQueueHandler::HandleComponentUpgraded(IEntity& /*entity*/,
                                                      const EntityComponentUpgradeEventArgs& args) {
    if (!args.sourceComp) {
        return;
    }
    if (awaitedComponent == args.sourceComp) {
        WaitFor(As<IEntityTargetComponent>(args.targetComp));
        // A replacement that cannot take targets leaves nothing to wait for. The flag is never
        // raised here, since the queue may have been cleared while still listening.
        isRunningQueueTask = isRunningQueueTask && awaitedComponent != nullptr;
    }
    for (SetTargetInputData& request : queue) {
        // Orders look up their component by code at launch, so they must follow it to its new
        // code.
        if (request.componentCode == args.sourceComp->Code()) {
            request.componentCode = args.targetComp->Code();
        }
    }
}

IEntityTargetComponent* EntityTasksQueueHandler::FindComponent(const std::string& componentCode) const {
    const auto* component = GetEntity()->EntityTargetComponents().Find(componentCode);
    return component ? component->Get() : nullptr;
}

IEntityTargetComponent* EntityTasksQueueHandler::BusyComponent() const {
    for (const auto& [componentCode, component] : GetEntity()->EntityTargetComponents()) {
        // Where several components are busy, the first in the map's order is the one waited for.
        if (component->HasTarget() && !component->IsIdle()) {
            return component;
        }
    }
    return nullptr;
}

bool EntityTasksQueueHandler::IsOnlyCollecting() const {
    const auto* unit = As<IUnit>(GetEntity());
    return excludeResourceCollectionInKeepActiveTask && unit && unit->CollectorComponent() &&
           unit->CollectorComponent()->HasTarget();
}

} // namespace Warloom
