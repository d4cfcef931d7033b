/*
 * Runs an attack from order to reload. SetTarget hands the order to the attack service; once a
 * target is locked, each iteration passes through CanEnableProgress, OnInProgressEnabled,
 * OnProgress, Launch and CompleteIteration, and ReadyNextIteration opens the next. The flags for
 * ready, wound up and triggered, together with the reload timer, decide which step may come next.
 * Actions go out through SendAction and are carried out in LaunchActionLocal, which calls the
 * methods ending in Local. Buttons for switching and cancelling lead to the same actions.
 */
#include "warloom/entities/attack/FactionEntityAttack.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/entities/components/TargetEntityFinder.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

void FactionEntityAttack::Describe(Engine::Class<FactionEntityAttack>& type) {
    using Self = FactionEntityAttack;
    type.Base<TargetProgressComponentBase>();
    type.Field("isLocked", &Self::isLocked);
    type.Field("revert", &Self::revert);
    type.Field("engageOptions", &Self::engageOptions);
    type.Field("targetPicker", &Self::targetPicker);
    type.Field("requireTarget", &Self::requireTarget);
    type.Field("allowMultipleTerrainAttacks", &Self::allowMultipleTerrainAttacks);
    type.Field("reloadDuration", &Self::reloadDuration);
    type.Field("delayTriggerEnabled", &Self::delayTriggerEnabled);
    type.Field("cooldown", &Self::cooldown);
    type.Field("launcher", &Self::launcher);
    type.Field("damage", &Self::damage);
    type.Field("weapon", &Self::weapon);
    type.Field("lineOfSight", &Self::lineOfSight);
    type.Field("setTargetCooldownUIData", &Self::setTargetCooldownUIData);
    type.Field("switchAttackCooldownUIData", &Self::switchAttackCooldownUIData);
    type.Field("switchTaskUI", &Self::switchTaskUI);
    type.Field("cancelTaskUI", &Self::cancelTaskUI);
    type.Field("attackCompleteAudio", &Self::attackCompleteAudio);
    type.Field("attackRangeEnterEvent", &Self::attackRangeEnterEvent);
    type.Field("targetLockedEvent", &Self::targetLockedEvent);
    type.Field("completeEvent", &Self::completeEvent);
    type.Action("TriggerAttack", &Self::TriggerAttack);
    // An empty `damage` must be refused here, since OnProgressInit and IsTargetValid use it
    // without a test.
    type.Check([](const Self& attack) {
        return std::string(attack.damage ? "" : "damage cannot be none; turn it off with `enabled: false`");
    });
}

// Constructor and destructor are defined here, where TargetEntityFinder is a full type: the
// unique_ptr that owns the border finder needs that to delete it.
FactionEntityAttack::FactionEntityAttack() = default;
FactionEntityAttack::~FactionEntityAttack() = default;

void FactionEntityAttack::OnProgressInit() {
    attackMgr = gameMgr->GetService<IAttackManager>();
    cooldown.Init(*gameMgr, this, [this] { OnCooldownOver(); });
    damage->Init(*gameMgr, *this);
    launcher.Init(*gameMgr, *this);
    weapon.Init(*gameMgr, *this);
    lineOfSight.Init(*gameMgr, *this);
    ReloadUpdated.Raise(*this);
    // Sets the trigger flag from `delayTriggerEnabled`. The flag starts as false, so without this
    // call an attack that needs no outside trigger would wait for one.
    ReadyNextIteration();
    // An entity may have no health, and then never strikes back. OnTargetDisabled takes the
    // subscription off again under the same test.
    if (IEntityHealth* health = GetEntity()->Health()) {
        health->EntityHealthUpdated.Subscribe(this, &FactionEntityAttack::CounterAttack);
    }
    // Comes last, so that a derived attack finds the service, the damage, the launcher, the weapon
    // and the line of sight already set up.
    OnAttackInit();
}

void FactionEntityAttack::OnTargetDisabled() {
    if (IEntityHealth* health = GetEntity()->Health()) {
        health->EntityHealthUpdated.Unsubscribe(this, &FactionEntityAttack::CounterAttack);
    }
    // Exists only once a search centre has been set.
    if (borderTargetFinder) {
        borderTargetFinder->Disable();
    }
    weapon.Disable();
    OnAttackDisabled();
}

// --- Targets

ErrorMessage FactionEntityAttack::IsTargetValid(const SetTargetInputData& testInput) {
    if (IsCooldownActive()) {
        return ErrorMessage::attackTypeInCooldown;
    }
    if (!IsInitialized() || !GetEntity()->CanLaunchTask()) {
        return ErrorMessage::taskSourceCanNotLaunch;
    }
    const auto* candidate = As<IFactionEntity>(testInput.target.instance);
    // Reached with no target at all, and also with one that is not a faction entity. Both count as
    // an attack on the ground, which needs `requireTarget` off and the service's consent.
    if (!candidate) {
        return !requireTarget && attackMgr->CanLaunchTerrainAttack(testInput.allowTerrainAttack)
                   ? ErrorMessage::none
                   : ErrorMessage::attackTargetRequired;
    }
    const ErrorMessage answer = damage->Rules().Test(*candidate);
    // A player may order an attack on a target out of sight, and a counter-attack may too: the
    // order is accepted here, and CanStartAttackIteration still asks for sight before each
    // iteration.
    if (answer != ErrorMessage::none || testInput.ignoreLOS || testInput.playerCommand) {
        return answer;
    }
    return lineOfSight.IsInSight(testInput.target, engageOptions.autoIgnoreAngleLOS,
                                 engageOptions.autoIgnoreObstacleLOS);
}

// Every attack's test on a search begins with IsTargetValid, which refuses whom the rules refuse. In a packed
// fight most of those near an attacker are of its own side, and the grid passes over them by the faction it
// keeps beside each entity, without reading the entity at all.
std::optional<int> FactionEntityAttack::FactionRefusedOnSearch() const {
    // Before initialisation no faction is named, so the search skips nobody on this ground and
    // IsTargetValid gives the refusal itself.
    return IsInitialized() ? damage->Rules().RefusedFaction() : std::nullopt;
}

ErrorMessage FactionEntityAttack::SetTarget(SetTargetInputData input) {
    // A value means that the queue has answered for this order, so it must not be launched now as
    // well.
    if (const auto queued = TryAddToTasksQueue(input)) {
        return *queued;
    }
    SingleLaunchAttackData order = input.ToLaunchAttackData(Ref(GetEntity()), GetEntity());
    // Ties the order to this very attack by its code, so the service does not pick another one of
    // the entity.
    order.mode = LaunchAttackTypeMode::specific;
    order.attackTypeCode = Code();
    // A record that has been through the service holds the attacker's place, and the ground point beside it.
    if (!order.targetEntity && input.target.opPosition != Vector3()) {
        // A zero `opPosition` counts as not given, and the order then keeps the position it got
        // from the conversion.
        order.targetPosition = input.target.opPosition;
    }
    return attackMgr->LaunchAttack(std::move(order));
}

void FactionEntityAttack::OnTargetPostLocked(const SetTargetInputData& /*input*/, bool /*sameTarget*/) {
    ReloadUpdated.Raise(*this);
    // Only the flags start afresh. The reload timer runs on: with 1.2 seconds left from the last
    // target, the new one also waits 1.2 seconds.
    ReadyNextIteration();
    // With no entity locked, this flag alone makes HasTarget true, and so carries an attack on the
    // ground through Launch.
    terrainAttackActive = !target.instance && !requireTarget;
    targetLockedEvent.Invoke();
    globalEvent->RaiseEntityComponentTargetLockedGlobal(*this, {target});
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
}

void FactionEntityAttack::CounterAttack(IEntity& entity, const HealthUpdateArgs& args) {
    // A change of -10 with a known source is answered, a heal of +5 is not. The entity must be
    // idle, so a counter-attack does not break off other work, and still alive after the hit.
    if (args.value < 0 && args.source && engageOptions.engageWhenAttacked && IsActive() && entity.IsIdle() &&
        entity.Health()->CurrHealth() > 0) {
        SetTarget({.target = args.source.Get(), .ignoreLOS = true});
    }
}

Vector3 FactionEntityAttack::AimPoint() const {
    return WarloomHelper::GetAttackTargetPosition(*this, Target());
}

// --- An iteration

void FactionEntityAttack::OnUpdate() {
    // Counts only while no iteration is under way. Launch fills the timer, but it stands still
    // until CompleteIteration makes the attack ready: with a reload of 3 seconds and a launcher
    // busy for 2, the next iteration can start 5 seconds after the launch.
    if (isAttackReady && reloadTimer.CurrValue() > 0) {
        reloadTimer.ModifiedDecrease();
        // The outer test needs a value above zero, so the event comes once, in the frame in which
        // the timer runs out.
        if (reloadTimer.CurrValue() <= 0) {
            ReloadUpdated.Raise(*this);
        }
    }
    weapon.Update(inProgressObject);
    launcher.Update();
}

// Most attacks of a battle have no target in most frames, and their frame reads three lines of the
// attack to find nothing to count down, turn or fire. A reload that runs again (ReadyNextIteration), a launch
// and a target each wake it.
bool FactionEntityAttack::IdlesWithoutTarget() const {
    // Each condition mirrors one step of OnUpdate. Work added there needs its condition here and a
    // call to wake the attack, or it stops while there is no target.
    return !(isAttackReady && reloadTimer.CurrValue() > 0) && weapon.IdlesWithoutTarget(inProgressObject) &&
           launcher.IsIdle();
}

bool FactionEntityAttack::MustStopProgress() {
    const IEntity* enemy = target.instance;
    // An attack on the ground has no entity and is not ended here. A target that becomes friendly
    // while it is held is dropped, unless friends may be engaged.
    return enemy && (enemy->Health()->IsDead() ||
                     (!engageOptions.engageFriendly && WarloomHelper::IsFriendlyFaction(GetEntity(), enemy)));
}

ErrorMessage FactionEntityAttack::CanStartAttackIteration() const {
    // Refuses while an iteration is under way, from OnInProgressEnabled until ReadyNextIteration,
    // even if the launcher is still at work. The sight test stands last, so it is made only when
    // nothing else forbids the start.
    if (!isAttackReady) {
        return ErrorMessage::attackTypeNotReady;
    }
    if (reloadTimer.CurrValue() > 0) {
        return ErrorMessage::attackTypeReloadNonZero;
    }
    return IsCooldownActive() ? ErrorMessage::attackTypeInCooldown : lineOfSight.IsInSight(Target());
}

bool FactionEntityAttack::CanEnableProgress() {
    return CanStartAttackIteration() == ErrorMessage::none;
}

void FactionEntityAttack::OnInProgressEnabled() {
    isAttackReady = false;
    globalEvent->RaiseEntityComponentTargetStartGlobal(*this, {target});
    // The exchange lets the enter event through once. The flag goes back only in OnProgressStop,
    // so later iterations in the same run do not raise it again.
    if (InProgress() && !std::exchange(isInTargetRange, true)) {
        attackRangeEnterEvent.Invoke();
        OnEnterTargetRange();
    }
}

void FactionEntityAttack::OnProgress() {
    // The wind-up is over, but nothing is fired here: OnTargetUpdate launches as soon as the
    // trigger is there too.
    isWoundUp = true;
    DisableProgress();
}

void FactionEntityAttack::OnTargetUpdate() {
    // The two may come in either order. A TriggerAttack during the wind-up is remembered and fires
    // once that ends; one that comes later fires then. Launch clears `isWoundUp`, so an iteration
    // launches once.
    if (isWoundUp && attackIterationTriggered) {
        Launch();
    }
}

void FactionEntityAttack::Launch() {
    // The frame pass may have been left as idle, and the launcher needs OnUpdate to proceed.
    WakeInPass(Engine::FramePass::frame);
    isWoundUp = false;
    reloadTimer.Reload(reloadDuration);
    ReloadUpdated.Raise(*this);
    cooldown.SetIsActive(true);
    // Asked again after switching it on, so that the event is raised only if the cooldown really
    // runs.
    if (IsCooldownActive()) {
        CooldownUpdated.Raise(*this);
    }
    // Taking the plan out leaves an empty one behind, so a plan serves a single launch.
    LaunchPlan plan = std::exchange(nextLaunchPlan, {});
    // A plan made for one target is not used on another: its launches are dropped and the launcher
    // gets an empty list. A plan that never named a target fits whichever is held.
    if (plan.forTarget.WasSet() && plan.forTarget != target.instance) {
        plan.launches.clear();
    }
    if (HasTarget()) {
        // The launcher calls back when it is done, and only that call makes the attack ready
        // again. Until then the reload does not count.
        launcher.Trigger([this] { CompleteIteration(); }, plan.launches);
    }
}

void FactionEntityAttack::CompleteIteration() {
    completeEvent.Invoke();
    audioMgr->PlaySFX(GetEntity()->AudioSourceComponent(), attackCompleteAudio);
    // A unit that walks must go on showing it: movement waits for that state.
    const IMovementComponent* movement = GetEntity()->MovementComponent();
    if (IAnimatorController* animator = GetEntity()->AnimatorController()) {
        animator->SetState(movement && !movement->IsIdle() ? AnimatorState::moving : AnimatorState::idle);
    }
    OnComplete();
    // An attack with `revert` off is a passing one: after a single iteration it hands over to the
    // entity's usual attack.
    if (!revert) {
        RevertAttack();
    }
    // Comes before the stop below, so an attack that keeps its target begins to reload at once.
    ReadyNextIteration();
    // An attack that may strike the ground only once ends here after its first iteration, as does
    // one that engages once or has gone into cooldown.
    if (engageOptions.engageOnce || IsCooldownActive() ||
        (terrainAttackActive && !allowMultipleTerrainAttacks)) {
        Stop();
    }
}

void FactionEntityAttack::RevertAttack() {
    const auto& attacks = GetEntity()->AttackComponents();
    // Takes the first attack with `revert` set. SwitchAttackAction may still refuse it, for
    // instance when it is locked or in cooldown, and then the present attack stays active.
    const auto usual =
        std::ranges::find_if(attacks, [](const IAttackComponent* attack) { return attack->Revert(); });
    if (usual != attacks.end()) {
        (*usual)->SwitchAttackAction(false);
    }
}

void FactionEntityAttack::ReadyNextIteration() {
    WakeInPass(Engine::FramePass::frame); // Its reload counts down again.
    isAttackReady = true;
    isWoundUp = false;
    // A trigger left from the last iteration is not carried over: with the delay enabled, each
    // launch needs a new TriggerAttack.
    attackIterationTriggered = !delayTriggerEnabled;
}

void FactionEntityAttack::OnCooldownOver() {
    CooldownUpdated.Raise(*this);
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
}

void FactionEntityAttack::OnProgressStop() {
    // Drops a launch under way. The reload timer is left alone, so stopping and attacking again
    // does not shorten the wait.
    launcher.Reset();
    terrainAttackActive = false;
    isInTargetRange = false;
    ReloadUpdated.Raise(*this);
    ReadyNextIteration();
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    OnAttackStop();
}

// --- Actions

ErrorMessage FactionEntityAttack::SendAction(ActionType action, const TargetData<IEntity>& argument,
                                             bool playerCommand) {
    return LaunchAction(static_cast<std::uint8_t>(action),
                        {.target = argument, .playerCommand = playerCommand});
}

ErrorMessage FactionEntityAttack::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    switch (static_cast<ActionType>(actionID)) {
    case ActionType::switchAttack: return SwitchAttackActionLocal(input.playerCommand);
    case ActionType::lockAttack:
        // The lock travels in x: 0 locks and 1 unlocks, as LockAttackAction sends it. Rounding
        // comes before the comparison, so 0.9 still unlocks.
        return LockAttackActionLocal(Engine::RoundToInt(input.target.position.x) == 0);
    case ActionType::setNextLaunchLog: return ErrorMessage::none; // A plan does not fit a command.
    case ActionType::setSearchRangeCenter: {
        // The border arrives as its building. Without a building the result is null, which turns
        // the border search off.
        const auto* center = As<IBuilding>(input.target.instance);
        return SetSearchRangeCenterActionLocal(center ? center->BorderComponent() : nullptr,
                                               input.playerCommand);
    }
    case ActionType::cancelAttack: return CancelAttackActionLocal();
    }
    return TargetProgressComponentBase::LaunchActionLocal(actionID, std::move(input));
}

ErrorMessage FactionEntityAttack::CanSwitchAttack() const {
    if (IsActive()) {
        return ErrorMessage::attackTypeActive;
    }
    if (isLocked) {
        return ErrorMessage::attackTypeLocked;
    }
    return IsCooldownActive() ? ErrorMessage::attackTypeInCooldown : ErrorMessage::none;
}

ErrorMessage FactionEntityAttack::SwitchAttackAction(bool playerCommand) {
    // Tested before sending, as SwitchAttackActionLocal performs the switch without asking again.
    const ErrorMessage refusal = CanSwitchAttack();
    return refusal != ErrorMessage::none ? refusal : SendAction(ActionType::switchAttack, {}, playerCommand);
}

ErrorMessage FactionEntityAttack::SwitchAttackActionLocal(bool playerCommand) {
    globalEvent->RaiseAttackSwitchStartGlobal(*this);
    Ref<IFactionEntity> heldTarget;
    if (IAttackComponent* previous = GetEntity()->FirstActiveAttackComponent()) {
        // Read before the previous attack is switched off, while it still holds its target.
        heldTarget = previous->Target().instance;
        previous->SetActiveLocal(false, playerCommand);
    }
    SetActiveLocal(true, playerCommand);
    globalEvent->RaiseAttackSwitchCompleteGlobal(*this);
    if (heldTarget) {
        // Only after this attack is active does it take over the target, by an order of its own
        // that passes through the service.
        SetTarget(heldTarget.Get(), false);
    }
    return ErrorMessage::none;
}

ErrorMessage FactionEntityAttack::LockAttackAction(bool locked, bool playerCommand) {
    // Peers read 0, deliberately, as "lock".
    return SendAction(ActionType::lockAttack, Vector3(locked ? 0 : 1, 0, 0), playerCommand);
}

ErrorMessage FactionEntityAttack::LockAttackActionLocal(bool locked) {
    isLocked = locked;
    // Locking the active attack also switches it off. Unlocking does not switch it on again.
    if (locked && IsActive()) {
        SetActiveLocal(false, false);
    }
    return ErrorMessage::none;
}

ErrorMessage FactionEntityAttack::CanCancelAttack() const {
    return HasTarget() ? ErrorMessage::none : ErrorMessage::targetUnassigned;
}

ErrorMessage FactionEntityAttack::CancelAttackAction(bool playerCommand) {
    const ErrorMessage refusal = CanCancelAttack();
    return refusal != ErrorMessage::none ? refusal : SendAction(ActionType::cancelAttack, {}, playerCommand);
}

ErrorMessage FactionEntityAttack::CancelAttackActionLocal() {
    Stop();
    // Something that moves is halted too; a building only gives up its target.
    if (GetEntity()->CanMove()) {
        GetEntity()->MovementComponent()->Stop();
    }
    return ErrorMessage::none;
}

ErrorMessage
FactionEntityAttack::SetNextLaunchLogActionLocal(std::vector<AttackObjectLaunchLogInput> nextLaunchLog,
                                                 IFactionEntity* forTarget, bool /*playerCommand*/) {
    // Replaces a plan still waiting, so the last one set before the launch counts.
    nextLaunchPlan = {std::move(nextLaunchLog), forTarget};
    return ErrorMessage::none;
}

ErrorMessage FactionEntityAttack::SetSearchRangeCenterAction(IBorder* newSearchRangeCenter,
                                                             bool playerCommand) {
    // An action carries an entity, not a border, so the border's building goes in its place and
    // LaunchActionLocal finds the border again from it.
    IEntity* center = Engine::Exists(newSearchRangeCenter) ? newSearchRangeCenter->GetBuilding() : nullptr;
    return SendAction(ActionType::setSearchRangeCenter, center, playerCommand);
}

ErrorMessage FactionEntityAttack::SetSearchRangeCenterActionLocal(IBorder* newSearchRangeCenter,
                                                                  bool playerCommand) {
    if (Engine::Exists(newSearchRangeCenter) && newSearchRangeCenter->GetBuilding() && !IsDisabled()) {
        const TargetEntityFinderData settings = TargetFinderData();
        // Made on first use and kept: a later centre only moves it and sets its range.
        if (!borderTargetFinder) {
            borderTargetFinder =
                std::make_unique<TargetEntityFinder>(*gameMgr, *this, &GetEntity()->Object(), settings);
        }
        borderTargetFinder->SetRange(newSearchRangeCenter->Size());
        borderTargetFinder->SetCenter(&newSearchRangeCenter->GetBuilding()->Object());
        borderTargetFinder->SetPlayerCommand(playerCommand);
        // Restores what the branch below may have cleared. Activation follows once range, centre
        // and flags are in place.
        borderTargetFinder->SetIdleOnly(settings.idleOnly);
        borderTargetFinder->SetIsActive(true);
    } else if (borderTargetFinder) {
        borderTargetFinder->SetIdleOnly(false); // Or the entity's next rest would switch it on again.
        borderTargetFinder->SetIsActive(false);
    }
    return ErrorMessage::none;
}

TargetEntityFinderData FactionEntityAttack::BorderTargetFinderData() const {
    // With no finder yet, the answer is a range of zero.
    return borderTargetFinder ? borderTargetFinder->Data()
                              : TargetEntityFinderData{.reloadTime = 0, .range = 0, .idleOnly = false};
}

// --- Buttons

void FactionEntityAttack::OfferTask(const EntityComponentTaskUIAsset* task, bool show, bool locked,
                                    const EntityComponentLockedTaskUIData& lockedData,
                                    std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                    std::vector<std::string>& disabledTaskCodes) {
    // A task that exists but is not shown must be named among the disabled ones; a missing task
    // goes to neither list.
    if (task && show) {
        taskUIAttributes.push_back({.data = task->Data(), .locked = locked, .lockedData = lockedData});
    } else if (task) {
        disabledTaskCodes.push_back(task->Key());
    }
}

bool FactionEntityAttack::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                              std::vector<std::string>& disabledTaskCodes) {
    if (!WarloomHelper::OnSingleTaskUIRequest(*this, taskUIAttributes, disabledTaskCodes, setTargetTaskUI,
                                              false, IsActive(), true, IsCooldownActive(),
                                              &setTargetCooldownUIData)) {
        return false;
    }
    // An attack in cooldown that is neither locked nor active still shows its button, greyed by
    // the lock with the cooldown's data. A locked or active one hides it.
    OfferTask(switchTaskUI, !isLocked && !IsActive(), IsCooldownActive(), switchAttackCooldownUIData,
              taskUIAttributes, disabledTaskCodes);
    OfferTask(cancelTaskUI, HasTarget(), false, {}, taskUIAttributes, disabledTaskCodes);
    return true;
}

bool FactionEntityAttack::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    if (TargetProgressComponentBase::OnTaskUIClick(taskAttributes)) {
        return true;
    }
    // The click counts as handled even if the switch is refused, so nobody else takes it up.
    if (IsTask(switchTaskUI, taskAttributes)) {
        SwitchAttackAction(true);
        return true;
    }
    if (IsTask(cancelTaskUI, taskAttributes)) {
        CancelAttackAction(true);
        return true;
    }
    return false;
}

} // namespace Warloom
