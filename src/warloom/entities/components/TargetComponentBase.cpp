/*
 * Takes an order from request to held target and back to none. SetTarget offers it to the entity's
 * task queue and, if the queue does not take it, sends it as input; SetTargetLocal tests an order
 * and applies it to this component. Stop is the common way out, used for a new order, a faction
 * change, deactivation and disabling. Subclasses add their behaviour through hooks placed around
 * these steps. OnInit has to run first, since it fetches the services that the rest relies on.
 */
#include "warloom/entities/components/TargetComponentBase.h"

#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/components/TargetEntityFinder.h"
#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

void TargetComponentBase::Describe(Engine::Class<TargetComponentBase>& type) {
    type.Base<EntityComponentBase>();
    type.Field("priority", &TargetComponentBase::priority);
    type.Field("requireIdleEntity", &TargetComponentBase::requireIdleEntity);
    type.Field("targetFinderData", &TargetComponentBase::targetFinderData);
    type.Field("setTargetTaskUI", &TargetComponentBase::setTargetTaskUI);
    type.Field("orderAudio", &TargetComponentBase::orderAudio);
}

TargetComponentBase::TargetComponentBase() = default;
TargetComponentBase::~TargetComponentBase() = default;

void TargetComponentBase::OnInit() {
    factionEntity = As<IFactionEntity>(GetEntity());
    inputMgr = gameMgr->GetService<IInputManager>();
    audioMgr = gameMgr->GetService<IGameAudioManager>();
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    effectObjPool = gameMgr->GetService<IEffectObjectPool>();
    selector = gameMgr->GetService<ISelector>();
    taskMgr = gameMgr->GetService<ITaskManager>();
    mvtMgr = gameMgr->GetService<IMovementManager>();
    gridSearch = gameMgr->GetService<IGridSearchHandler>();
    resourceMgr = gameMgr->GetService<IResourceManager>();
    if (targetFinderData.enabled) {
        targetFinder =
            std::make_unique<TargetEntityFinder>(*gameMgr, *this, &GetEntity()->Object(), targetFinderData);
    }
    // This comes last so that a subclass finds the services and any finder ready.
    OnTargetInit();
}

void TargetComponentBase::OnDisabled() {
    // EntityComponentBase::Disable calls this every time it is called, so the flag keeps the
    // finder and the subclass hook from being shut down twice.
    if (isDisabled) {
        return;
    }
    Stop();
    if (targetFinder) {
        targetFinder->Disable();
    }
    OnTargetDisabled();
    // Set at the end, so IsDisabled still answers false inside OnStop and OnTargetDisabled.
    isDisabled = true;
}

void TargetComponentBase::OnActiveStatusUpdated() {
    if (targetFinder && !isDisabled) {
        targetFinder->SetIsActive(IsActive());
    }
    // Before OnInit the services are null, and both Stop and the reload event need them.
    if (IsInitialized()) {
        if (!IsActive()) {
            Stop();
        }
        globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
        OnTargetActiveStatusUpdated();
    }
}

void TargetComponentBase::HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) {
    // The exact class must match, since OnComponentUpgraded may treat the source as its own class.
    if (typeid(sourceEntityComponent) != typeid(*this)) {
        return;
    }
    auto& source = *As<TargetComponentBase>(&sourceEntityComponent);
    WakeInPass(Engine::FramePass::frame);
    if (source.HasTarget()) {
        // The order is copied before Disable, because the Stop within it clears the source's
        // target instance. Only the target and the queue flag are carried over.
        const SetTargetInputData carriedOver{.target = source.target,
                                             .fromTasksQueue = source.targetInputData.fromTasksQueue};
        source.Disable();
        SetTarget(carriedOver);
    }
    OnComponentUpgraded(source);
}

EntityTargetComponentData TargetComponentBase::GetTargetData() const {
    return {WarloomHelper::GetKey(target.instance), target.position, target.opPosition};
}

Engine::AudioClip* TargetComponentBase::OrderAudio() {
    return orderAudio.Fetch();
}

TargetEntityFinderData TargetComponentBase::TargetFinderData() const {
    return targetFinder ? targetFinder->Data() : targetFinderData;
}

float TargetComponentBase::TargetFinderCurrReloadValue() const {
    return targetFinder ? targetFinder->CurrReloadValue() : -1;
}

std::optional<ErrorMessage> TargetComponentBase::TryAddToTasksQueue(const SetTargetInputData& input) {
    IEntityTasksQueueHandler* queue = GetEntity()->TasksQueue();
    // An empty result tells SetTarget to send the order itself. Any value is the queue's final
    // answer, even when it is an error.
    if (!queue || !queue->CanAdd(input)) {
        return std::nullopt;
    }
    // A queued order deliberately loses its other flags.
    return queue->Add(
        {.componentCode = Code(), .target = input.target, .playerCommand = input.playerCommand});
}

ErrorMessage TargetComponentBase::SetTarget(SetTargetInputData input) {
    if (const auto queued = TryAddToTasksQueue(input)) {
        return *queued;
    }
    // The order's flags travel packed into the first integer, and Code() names the component it is
    // meant for.
    return inputMgr->SendInput(
        {
            .sourceMode = InputMode::entity,
            .targetMode = InputMode::setComponentTarget,
            .code = Code(),
            .targetPosition = input.target.position,
            .opPosition = input.target.opPosition,
            .intValues = {static_cast<int>(input.BooleansToMask()), 0},
            .playerCommand = input.playerCommand,
        },
        GetEntity(), input.target.instance);
}

ErrorMessage TargetComponentBase::SetTargetLocal(SetTargetInputData input) {
    IEntity* entity = GetEntity();
    // This refusal is only returned: neither OnSetTargetError nor the player's message follows it.
    if (!entity || !entity->CanLaunchTask()) {
        return ErrorMessage::taskSourceCanNotLaunch;
    }
    // Testing before Stop means that a refused order leaves the current target and its work
    // untouched.
    if (const ErrorMessage error = IsTargetValid(input); error != ErrorMessage::none) {
        OnSetTargetError(input, error);
        ReportRefusal(input, error);
        return error;
    }
    if (HasTarget()) {
        Stop();
    }
    const bool sameTarget = input.target.instance && input.target.instance == target.instance;
    // The new target is stored only further down, so if going idle stops this component too, the
    // new order is not wiped out.
    if (RequireIdleEntity()) {
        entity->SetIdle(sameTarget);
    }
    OnTargetPreLocked(input.playerCommand, input.target, sameTarget);

    targetInputData = input;
    target = input.target;
    WakeInPass(Engine::FramePass::frame);
    // An entity of the wrong kind is dropped but the positions stay, so the order becomes one for
    // a place. FactionEntityTargetComponent relies on this when it hands out the target as its own
    // kind.
    if (!IsOfTargetKind(target.instance)) {
        target.instance = nullptr;
    }
    if (input.playerCommand && target.instance && WarloomHelper::IsLocalPlayerFaction(entity)) {
        selector->FlashSelection(target.instance,
                                 WarloomHelper::IsFriendlyFaction(entity, target.instance.Get()));
    }
    OnTargetPostLocked(input, sameTarget);
    // Subscribers hear of the target only after the subclass hook has acted on it.
    RaiseTargetUpdated();
    return ErrorMessage::none;
}

void TargetComponentBase::ReportRefusal(const SetTargetInputData& input, ErrorMessage reason) const {
    if (input.playerCommand && WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        playerMsgHandler->OnErrorMessage(
            {.message = reason, .source = GetEntity(), .target = input.target.instance});
    }
}

void TargetComponentBase::RaiseTargetUpdated() {
    TargetUpdated.Raise(*this, {target});
}

void TargetComponentBase::Stop() {
    // By default CanStopOnNoTarget is true, so even a component without a target goes through the
    // whole stop and raises its events.
    if (!GetEntity() || !(CanStopOnNoTarget() || HasTarget())) {
        return;
    }
    audioMgr->StopSFX(GetEntity()->AudioSourceComponent());
    globalEvent->RaiseEntityComponentTargetStopGlobal(*this, {target});
    // The global event above still sees the old target. From here on, OnStop and the TargetStop
    // subscribers find it in lastTarget.
    lastTarget = target;
    target.instance = nullptr;
    // The order's flags fall back to their defaults, while the target's positions remain.
    targetInputData = {.target = target};
    OnStop();
    TargetStop.Raise(*this, {lastTarget});
}

bool TargetComponentBase::IsTask(const EntityComponentTaskUIAsset* task,
                                 const EntityComponentTaskUIAttributes& taskAttributes) {
    return task && task->Key() == taskAttributes.data.code;
}

bool TargetComponentBase::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                              std::vector<std::string>& disabledTaskCodes) {
    return WarloomHelper::OnSingleTaskUIRequest(*this, taskUIAttributes, disabledTaskCodes, setTargetTaskUI);
}

bool TargetComponentBase::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    if (!IsTask(setTargetTaskUI, taskAttributes)) {
        return false;
    }
    // A click only starts the wait for a target; the order goes out in OnAwaitingTaskTargetSet.
    taskMgr->AwaitingTask().Enable(taskAttributes);
    return true;
}

bool TargetComponentBase::OnAwaitingTaskTargetSet(const EntityComponentTaskUIAttributes& taskAttributes,
                                                  TargetData<IEntity> picked) {
    if (!IsTask(setTargetTaskUI, taskAttributes)) {
        return false;
    }
    SetTarget(picked, true);
    // True means that the button belonged to this component, not that the order was accepted.
    return true;
}

} // namespace Warloom
