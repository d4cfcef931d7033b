/*
 * Takes a unit from an order to its strikes and through the chase that may follow. SetTargetLocal
 * accepts or refuses an order and either halts the unit or sends it walking. MustStopProgress then
 * follows or gives up a walking enemy, and CanEnableProgress decides whether the unit may strike
 * from where it is. Movement events start, update and end an attack-move, whose stored destination
 * OnAttackStop uses to walk on. Two flags, isChangingTarget and isHaltingItself, mark calls made
 * by this class, so that its own callbacks can tell them from outside ones.
 */
#include "warloom/entities/attack/UnitAttack.h"

#include "engine/core/Time.h"
#include "warloom/entities/components/TargetEntityFinder.h"
#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"
#include "warloom/entities/contracts/IAnimatorController.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/contracts/ITimeModifier.h"
#include "warloom/match/helpers/Orders.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementController.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"

namespace Warloom {

void UnitAttack::Describe(Engine::Class<UnitAttack>& type) {
    type.Base<FactionEntityAttack>();
    type.Field("formation", &UnitAttack::formation);
    type.Field("moveOnAttack", &UnitAttack::moveOnAttack);
    type.Field("followDistance", &UnitAttack::followDistance);
    type.Field("attackMoveEnabled", &UnitAttack::attackMoveEnabled);
    type.Field("attackMoveTaskUI", &UnitAttack::attackMoveTaskUI);
}

void UnitAttack::OnAttackInit() {
    formation.Init(*this);
    WatchMovement(GetEntity()->MovementComponent());
    // An upgrade can replace the movement component; without this the start and stop handlers
    // would stay on the old one.
    GetEntity()->EntityComponentUpgraded.Subscribe(this, &UnitAttack::HandleComponentUpgraded);
}

void UnitAttack::OnAttackDisabled() {
    WatchMovement(nullptr);
    GetEntity()->EntityComponentUpgraded.Unsubscribe(this, &UnitAttack::HandleComponentUpgraded);
}

// Detaches from the old component before `movement` changes, so at most one component is watched
// and passing the same one again does not double its handlers. Null only detaches.
void UnitAttack::WatchMovement(IMovementComponent* newMovement) {
    if (movement) {
        movement->MovementStart.Unsubscribe(this, &UnitAttack::HandleMovementStart);
        movement->MovementStop.Unsubscribe(this, &UnitAttack::HandleMovementStop);
    }
    movement = newMovement;
    if (movement) {
        movement->MovementStart.Subscribe(this, &UnitAttack::HandleMovementStart);
        movement->MovementStop.Subscribe(this, &UnitAttack::HandleMovementStop);
    }
}

void UnitAttack::HandleComponentUpgraded(IEntity& /*entity*/, const EntityComponentUpgradeEventArgs& args) {
    if (auto* newMovement = As<IMovementComponent>(args.targetComp)) {
        WatchMovement(newMovement);
    }
}

// --- Range

bool UnitAttack::IsMoving() const {
    // A unit without a movement component counts as standing.
    return movement && movement->HasTarget();
}

float UnitAttack::GetProgressRange() {
    return formation.GetStoppingDistance(Target().instance, false, false);
}

bool UnitAttack::IsTargetInRange(Vector3 attackPosition, const TargetData<IFactionEntity>& testTarget,
                                 bool onProgressEnableTest) {
    // The distance is tested first, so the obstacle check runs only for targets within reach.
    return formation.IsTargetInRange(attackPosition, testTarget, onProgressEnableTest) &&
           !LineOfSight().IsObstacleBlocked(attackPosition,
                                            WarloomHelper::GetAttackTargetPosition(*this, testTarget));
}

ErrorMessage UnitAttack::IsTargetValidOnSearch(const SetTargetInputData& testInput) {
    // The general rules go first and their own refusal code is passed on, which also spares the
    // search for a place.
    if (const ErrorMessage refusal = IsTargetValid(testInput); refusal != ErrorMessage::none) {
        return refusal;
    }
    const TargetData<IFactionEntity> candidate = testInput.target;
    // A unit that already stands in range fights from where it is, as an order would have it, so it needs no
    // free place around the target.
    if (IsTargetInRange(Position(), testInput.target)) {
        return ErrorMessage::none;
    }
    Vector3 place = Position();
    // A place beyond the range would be refused below, so the formation need not be laid that far.
    const PlaceReach inRange{WarloomHelper::GetAttackTargetPosition(*this, candidate),
                             formation.GetStoppingDistance(candidate.instance, false, false)};
    // A unit that cannot move skips the search, so `place` is still its own position in the test
    // below.
    const bool hasPlace =
        !GetEntity()->CanMove() ||
        attackMgr->TryGetAttackPosition(GetEntity(), *this, candidate.instance, candidate.position,
                                        testInput.playerCommand, place, inRange);
    return hasPlace && formation.IsTargetInRange(place, candidate, false) ? ErrorMessage::none
                                                                          : ErrorMessage::invalid;
}

ErrorMessage UnitAttack::TryUpdateValidAttackPosition(IFactionEntity* potentialTarget, bool forceInRange,
                                                      Vector3& nextAttackPosition) {
    if (!Engine::Exists(potentialTarget)) {
        return ErrorMessage::invalid;
    }
    // The search gets `nextAttackPosition` by reference before the range test can still refuse it,
    // so a caller may rely on that position only when the answer is `none`.
    const bool isFound = attackMgr->TryGetAttackPosition(
        GetEntity(), *this, potentialTarget, potentialTarget->Object().Position(), false, nextAttackPosition);
    return isFound && (!forceInRange || IsTargetInRange(nextAttackPosition, potentialTarget, false))
               ? ErrorMessage::none
               : ErrorMessage::attackPositionNotFound;
}

// --- Orders

ErrorMessage UnitAttack::SetTargetLocal(SetTargetInputData input) {
    if (!IsInitialized()) {
        return ErrorMessage::taskSourceCanNotLaunch;
    }
    // Two places are tried: where the unit stands, and `input.target.position`, the place it would
    // strike from. The order is refused only when the target is out of range from both.
    const bool isInPosition = IsTargetInRange(Position(), input.target);
    if (!isInPosition && !IsTargetInRange(input.target.position, input.target)) {
        return RefuseOutOfRange(input);
    }
    // If the base call stops the current attack, OnAttackStop sees this flag, keeps
    // `engagedTarget` and does not send a unit that is about to halt back on its attack-move. The
    // previous value is put back before the refusal is looked at, so nested calls and early
    // returns leave the flag right.
    const bool wasChangingTarget = std::exchange(isChangingTarget, true);
    const ErrorMessage refusal = FactionEntityAttack::SetTargetLocal(input);
    isChangingTarget = wasChangingTarget;
    if (refusal != ErrorMessage::none) {
        return refusal;
    }
    // Re-planning against the same enemy keeps the engagement, so the follow limit in
    // MustStopProgress goes on applying. A player's order or another target starts a new one.
    if (input.playerCommand || engagedTarget != target.instance) {
        engagedTarget = nullptr;
    }
    lastRefusalFrame.reset();

    // A unit that cannot move is halted and turned even when out of position, since no path could
    // help it. One that strikes while moving and is already on its way keeps its path.
    if (movement && (isInPosition || !GetEntity()->CanMove())) {
        HaltAndFaceTarget();
    } else if (movement && !(moveOnAttack && IsMoving())) {
        movement->OnPathDestination(input.target, {.playerCommand = input.playerCommand,
                                                   .sourceTargetComponent = this,
                                                   .isMoveAttackRequest = input.isMoveAttackRequest,
                                                   .inMoveAttackChain = isAttackMoveActive});
    }
    return isInPosition ? ErrorMessage::attackAlreadyInPosition : ErrorMessage::none;
}

ErrorMessage UnitAttack::RefuseOutOfRange(const SetTargetInputData& input) {
    ErrorMessage answer = ErrorMessage::attackPositionOutOfRange;
    // A player's order is not simply dropped: the unit still walks to the place, but takes no
    // target.
    if (input.playerCommand && GetEntity()->CanMove()) {
        GetEntity()->MovementComponent()->OnPathDestination(input.target, {});
        answer = ErrorMessage::attackMoveToTargetOnly;
    }
    ReportRefusal(input, answer);
    // The game orders the enemy held again when the unit stands out of its range, so that the unit finds a
    // new place to strike from. With none free in range it would stand there for as long as its enemy does,
    // neither striking nor searching. Those around the enemy often make room within a moment; once they have
    // not for OutOfRangePatience of the match's time, frame after frame, the unit lets go, so that its finder
    // searches again and an attack-move walks on. A frame without such a refusal begins the count anew.
    const bool isHeldTarget = input.target.instance && input.target.instance == target.instance;
    if (isHeldTarget && !input.playerCommand && GetEntity()->CanMove() && !IsMoving()) {
        const std::uint64_t frame = Engine::Time::Frame();
        // Only refusals in successive frames add up. After one in frame 100, one in 101 adds that
        // frame's time, a second one in 101 adds nothing, and one in 103 starts again from 0.
        if (!lastRefusalFrame || frame > *lastRefusalFrame + 1) {
            refusedFor = 0;
        } else if (frame == *lastRefusalFrame + 1) {
            refusedFor += ITimeModifier::ApplyModifier(Engine::Time::Delta());
        }
        lastRefusalFrame = frame;
        // With 0.25 seconds added per frame, the first refusal counts 0 and the ninth in a row
        // reaches 2 and lets go. That last one does not raise `heldRefusals`, because the enemy is
        // no longer kept.
        if (refusedFor >= OutOfRangePatience) {
            Stop();
        } else {
            ++heldRefusals;
        }
    }
    return answer;
}

void UnitAttack::HaltAndFaceTarget() {
    if (!moveOnAttack) {
        // CanStopOnSetIdleSource reads this flag while Stop() runs.
        const bool wasHalting = std::exchange(isHaltingItself, true);
        movement->Stop();
        isHaltingItself = wasHalting;
    }
    if (movement) {
        // Without a target entity the unit turns to the bare position in `opPosition`.
        movement->UpdateRotationTarget(target.instance, target.instance ? target.instance->Object().Position()
                                                                        : target.opPosition);
    }
}

bool UnitAttack::CanStopOnSetIdleSource(IEntityTargetComponent& idleSource) const {
    // Halting in order to strike makes the unit's own movement idle; answering false in just that
    // case keeps the halt from ending the attack that asked for it.
    return !(isHaltingItself && movement == &idleSource);
}

// --- Fighting

bool UnitAttack::CanEnableProgress() {
    if (!FactionEntityAttack::CanEnableProgress()) {
        return false;
    }
    // A moving unit is held to the nearer distance of the formation's enable test, a standing one
    // to its full reach. One that has halted near the edge is therefore not sent walking again by
    // the stricter limit.
    if (!IsTargetInRange(Position(), Target(), IsMoving())) {
        if (!IsMoving() && GetEntity()->CanMove() && !isHeldOrderRefused) {
            // The order only looks for a new place, so this check still answers false. It is left
            // out when KeepUpWith has just had the same order refused.
            SetTarget(target, false);
        }
        return false;
    }
    lastRefusalFrame.reset();
    // Halting early on a spot that is reserved would crowd another unit, so there the walk goes on
    // to its planned place.
    if (IsMoving() && formation.StopMovementOnTargetInRange() && StandsOnFreeSpot()) {
        movement->Stop();
    }
    // Movement is read again, as the Stop() above may have ended it; a unit that must halt to
    // strike waits until it stands.
    return moveOnAttack || !IsMoving();
}

bool UnitAttack::StandsOnFreeSpot() const {
    // The answer `none` means that nothing reserves the spot, despite the yes-or-no name of the
    // call.
    return gridSearch->IsPositionReserved(Position(), movement->Controller()->Radius(), movement->AreasMask(),
                                          false, movement->TargetPositionMarker()) == ErrorMessage::none;
}

bool UnitAttack::MustStopProgress() {
    // Cleared before any early return, so that a refusal from an earlier pass cannot hold back the
    // order in CanEnableProgress.
    isHeldOrderRefused = false;
    if (FactionEntityAttack::MustStopProgress()) {
        return true;
    }
    if (!GetEntity()->CanMove()) {
        // It cannot follow, so it gives up a target that has left its range after having been in
        // it.
        return IsInTargetRange() && !IsTargetInRange(Position(), target);
    }
    auto* enemy = As<IFactionEntity>(target.instance);
    // Only an enemy that is walking needs following; for one that stands still, range is left to
    // CanEnableProgress.
    if (!enemy || !enemy->CanMove() || !enemy->MovementComponent()->HasTarget()) {
        return false;
    }
    // The limit applies once the enemy has been in range, not during the first approach. With
    // `followDistance` 15, a fight begun at 8 is given up beyond 15, and one begun at 20 beyond
    // 20, so a long-range unit does not drop its target at once.
    if (engagedTarget == enemy &&
        Engine::Distance(Position(), AimPoint()) > std::max(followDistance, initialEngagementDistance)) {
        return true;
    }
    KeepUpWith(*enemy);
    return false;
}

void UnitAttack::KeepUpWith(IFactionEntity& enemy) {
    // A walking unit is judged by its destination and a standing one by its position, since that
    // is where it would strike from. Losing sight of the target also calls for a new place.
    const bool placeStillServes =
        (IsMoving() || IsTargetInRange(Position(), target)) &&
        LineOfSight().IsInSight(Target()) == ErrorMessage::none &&
        !formation.MustUpdateAttackPosition(target.opPosition, AimPoint(),
                                            IsMoving() ? movement->Destination() : Position(), &enemy);
    const Vector3 enemyPosition = enemy.Object().Position();
    if (!placeStillServes) {
        // Between this order and the progress check's, nothing but reads: the order, refused, left the unit
        // standing with its enemy and its count of refusals as they were for the frame.
        const std::uint64_t refusedBefore = heldRefusals;
        SetTarget(&enemy, false);
        // The counter is compared because it rises only when the order was refused and the enemy
        // kept; a refusal that ends in Stop() leaves it unchanged.
        isHeldOrderRefused = heldRefusals != refusedBefore;
    } else if (LineOfSight().IsAngleBlocked(Position(), Object().Rotation(), enemyPosition)) {
        movement->UpdateRotationTarget(&enemy, enemyPosition);
    }
}

void UnitAttack::OnEnterTargetRange() {
    engagedTarget = target.instance;
    // Measured to the same aim point as the follow limit in MustStopProgress, so that the two
    // distances can be compared.
    initialEngagementDistance = Engine::Distance(Position(), AimPoint());
}

void UnitAttack::OnComplete() {
    if (IAnimatorController* animator = GetEntity()->AnimatorController()) {
        animator->SetLockState(false);
    }
}

void UnitAttack::OnAttackStop() {
    lastRefusalFrame.reset();
    // During a change of target SetTargetLocal decides this itself, once it knows whether the
    // enemy is the same.
    if (!isChangingTarget) {
        engagedTarget = nullptr;
    }
    if (!movement) {
        return;
    }
    movement->UpdateRotationTarget(nullptr, lastTarget.instance ? lastTarget.instance->Object().Position()
                                                                : lastTarget.opPosition);
    // No path is worth finding when the next target is about to halt or redirect the unit.
    const bool isAboutToFight = isChangingTarget && !moveOnAttack;
    // A unit that strikes while moving gets its path even during a change of target, because
    // SetTargetLocal will not redirect it once it moves.
    if (isAttackMoveActive && !isAboutToFight && GetEntity()->CanLaunchTask()) {
        mvtMgr->SetPathDestination(SingleMoveData{.source = GetEntity(),
                                                  .destination = lastAttackMoveTarget.position,
                                                  .target = lastAttackMoveTarget.instance,
                                                  .mvtSource = lastAttackMoveSource});
    }
}

// --- Attack-move

bool UnitAttack::IsAttackMoveEnabled() const {
    // Autobattle allows attack-moves even to units whose own setting forbids them.
    return attackMoveEnabled || (gameMgr && gameMgr->Host().IsAutobattleOn());
}

void UnitAttack::HandleMovementStart(IMovementComponent& sender, const MovementEventArgs& args) {
    const MovementSource& move = args.source;
    // An ordinary move ends the attack-move. A walk towards an enemy met on the way carries only
    // `inMoveAttackChain`, matches no branch and so leaves the stored destination alone.
    if (!IsAttackMoveEnabled() || !(move.isMoveAttackRequest || move.inMoveAttackChain)) {
        EndAttackMove();
    } else if (move.isMoveAttackRequest) {
        BeginAttackMove(move);
    } else if (move.isMoveAttackSource) {
        // The resumed walk may have been given a slightly different destination, and
        // HandleMovementStop compares against this one.
        lastAttackMoveTarget = sender.MovementTarget();
    }
}

void UnitAttack::HandleMovementStop() {
    // Movement also stops for each fight on the way, so only a stop at the destination ends the
    // attack-move.
    if (isAttackMoveActive && mvtMgr->IsPositionReached(Position(), lastAttackMoveTarget.position)) {
        EndAttackMove();
    }
}

void UnitAttack::BeginAttackMove(const MovementSource& request) {
    // Marks later walks as a continuation, so that HandleMovementStart neither ends the
    // attack-move nor begins it anew.
    lastAttackMoveSource = {
        .sourceTargetComponent = request.sourceTargetComponent,
        .targetAddableUnit = request.targetAddableUnit,
        .targetAddableUnitPosition = request.targetAddableUnitPosition,
        .inMoveAttackChain = true,
        .isMoveAttackSource = true,
    };
    lastAttackMoveTarget = movement->MovementTarget();
    isAttackMoveActive = true;
    // The unit is walking, not idle, so an idle-only finder would miss the enemies along the way.
    SetSearchIdleOnly(false);
}

void UnitAttack::EndAttackMove() {
    isAttackMoveActive = false;
    // Goes back to the finder's own setting rather than to a fixed value. This also runs at the
    // start of ordinary moves.
    SetSearchIdleOnly(TargetFinder() && TargetFinder()->SearchesOnlyWhileIdle());
}

void UnitAttack::SetSearchIdleOnly(bool idleOnly) {
    TargetEntityFinder* finder = TargetFinder();
    if (!finder) {
        return;
    }
    // One that sleeps until the unit is idle would now never be woken.
    if (!idleOnly && finder->IdleOnly() && !finder->IsActive()) {
        finder->SetIsActive(true);
    }
    // Set last, because the test above needs the old value.
    finder->SetIdleOnly(idleOnly);
}

// --- Buttons

bool UnitAttack::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                     std::vector<std::string>& disabledTaskCodes) {
    if (!FactionEntityAttack::OnTaskUICacheUpdate(taskUIAttributes, disabledTaskCodes)) {
        return false;
    }
    if (IsAttackMoveEnabled()) {
        OfferTask(attackMoveTaskUI, IsActive() && !IsLocked(), IsCooldownActive(), setTargetCooldownUIData,
                  taskUIAttributes, disabledTaskCodes);
    }
    return true;
}

bool UnitAttack::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    if (FactionEntityAttack::OnTaskUIClick(taskAttributes)) {
        return true;
    }
    if (!IsTask(attackMoveTaskUI, taskAttributes)) {
        return false;
    }
    // The click only arms the task; the order is given in OnAwaitingTaskTargetSet, once a target
    // is picked.
    taskMgr->AwaitingTask().Enable(taskAttributes);
    return true;
}

bool UnitAttack::OnAwaitingTaskTargetSet(const EntityComponentTaskUIAttributes& taskAttributes,
                                         TargetData<IEntity> picked) {
    if (FactionEntityAttack::OnAwaitingTaskTargetSet(taskAttributes, picked)) {
        return true;
    }
    // Checked again, since autobattle may have been switched off between the click and the pick.
    if (!IsAttackMoveEnabled() || !IsTask(attackMoveTaskUI, taskAttributes)) {
        return false;
    }
    // Movement is included only when bare ground was picked. The request flag is what later leads
    // HandleMovementStart to begin the attack-move.
    GetEntity()->SetTargetFirst({.target = picked,
                                 .playerCommand = true,
                                 .includeMovement = !picked.instance,
                                 .isMoveAttackRequest = true});
    return true;
}

} // namespace Warloom
