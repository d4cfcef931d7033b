/*
 * Holds the state of one task entry: whether it may run, what it costs and how often it was
 * started. Init ties it to a component and must succeed before CanComplete can return `none` or
 * OnComplete can pay. Enable and Disable then switch it on and off. OnStart and OnCancel only move
 * the counters, while OnComplete takes the resources and runs the callbacks.
 */
#include "warloom/construction/production/EntityComponentTaskInputBase.h"

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"

namespace Warloom {

void EntityComponentTaskInputBase::Describe(Engine::Class<EntityComponentTaskInputBase>& type) {
    using Self = EntityComponentTaskInputBase;
    type.Field("taskTitle", &Self::taskTitle);
    type.Field("taskUI", &Self::taskUI);
    type.Field("allowedFactionTypes", &Self::allowedFactionTypes);
    type.Field("requiredResources", &Self::requiredResources);
    type.Field("factionEntityRequirements", &Self::factionEntityRequirements);
    type.Field("missingRequirementData", &Self::missingRequirementData);
    type.Field("onComplete", &Self::onComplete);
}

void EntityComponentTaskInputBase::Init(IEntityComponent& component, int taskID, IGameManager& gameMgr) {
    // A failed Init returns before the flag is set, so the entry stays inactive and Init can be
    // called again. Only a second call after a success is refused here.
    if (isInitialized) {
        return LogError("Input task has been already initialized. Unable to initialize again.");
    }
    resourceMgr = gameMgr.GetService<IResourceManager>();
    sourceComponent = &component;
    id = taskID;

    const IEntity* entity = GetEntity();
    if (!entity) {
        return LogError("Input task must be initialized with a valid instance of 'IEntity' as the source.");
    }
    if (!taskUI) {
        return WarloomHelper::LogError(
            Format("[{0} - Entity: {1} - Faction ID: {2}] Input tasks must have the 'Asset' field assigned!",
                   Engine::TypeName(typeid(*this)), entity->Code(), entity->FactionID()),
            &component);
    }
    // Set before OnInit, so a subclass hook already sees an initialized entry.
    isInitialized = true;
    OnInit();

    const auto* taskMgr = gameMgr.GetService<ITaskManager>();
    // Saved data replaces the launch count only; pendingAmount is not restored. This comes before
    // the global event so that its listeners read the restored count.
    if (EntityComponentTaskInputData restored;
        taskMgr && taskMgr->TryGetEntityComponentTaskInputInitialData(component, taskID, restored)) {
        launchTimes = restored.launchTimes;
    }
    gameMgr.GetService<IGlobalEventPublisher>()->RaiseEntityComponentTaskInputInitializedGlobal(*this);
}

void EntityComponentTaskInputBase::Enable() {
    if (!std::exchange(isEnabled, true)) {
        OnEnabled();
    }
}

void EntityComponentTaskInputBase::Disable() {
    if (std::exchange(isEnabled, false)) {
        OnDisabled();
    }
}

IEntity* EntityComponentTaskInputBase::GetEntity() const {
    return sourceComponent ? sourceComponent->GetEntity() : nullptr;
}

IFactionManager* EntityComponentTaskInputBase::FactionMgr() const {
    const IEntity* entity = GetEntity();
    // An entity that is not free may still have no slot, so both are tested before the manager is
    // read.
    return entity && !entity->IsFree() && entity->Slot() ? entity->Slot()->FactionMgr() : nullptr;
}

const EntityComponentTaskUIData& EntityComponentTaskInputBase::Data() const {
    // Static because the method returns a reference: entries without an asset share one blank
    // object that outlives the call.
    static const EntityComponentTaskUIData blank;
    return taskUI ? taskUI->Data() : blank;
}

void EntityComponentTaskInputBase::LogError(std::string_view problem) const {
    WarloomHelper::LogError(Format("[{0}] {1}", Engine::TypeName(typeid(*this)), problem),
                            sourceComponent.Get());
}

ErrorMessage EntityComponentTaskInputBase::CanComplete() {
    // The tests run from the entry's own state to the faction's, and the first failure is the
    // answer. A disabled entry that is also too expensive reports `disabled`. This guard also
    // protects the use of resourceMgr and GetEntity() further down.
    if (!isInitialized || !GetEntity()) {
        return ErrorMessage::inactive;
    }
    if (!isEnabled) {
        return ErrorMessage::disabled;
    }
    if (!WarloomHelper::TestFactionEntityRequirements(factionEntityRequirements, FactionMgr())) {
        return ErrorMessage::taskMissingFactionEntityRequirements;
    }
    return resourceMgr->HasResources(requiredResources, GetEntity()->FactionID())
               ? ErrorMessage::none
               : ErrorMessage::taskMissingResourceRequirements;
}

// Starting twice from zero gives launchTimes 2 and pendingAmount 2. Cancelling one gives 1 and 1,
// and completing the other gives 1 and 0.
void EntityComponentTaskInputBase::OnStart() {
    ++launchTimes;
    ++pendingAmount;
}

void EntityComponentTaskInputBase::OnCancel() {
    --launchTimes;
    --pendingAmount;
}

void EntityComponentTaskInputBase::OnComplete() {
    if (!isInitialized || !GetEntity()) {
        return LogError("Component must be initialized before it can be used!");
    }
    // CanComplete is not asked again, so a caller that needs its limits must test them first.
    // Payment and count are settled before the callbacks, which therefore see the updated state.
    resourceMgr->UpdateResource(GetEntity()->FactionID(), requiredResources, false);
    --pendingAmount;
    onComplete.Invoke();
}

} // namespace Warloom
