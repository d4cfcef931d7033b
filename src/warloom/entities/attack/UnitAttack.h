#pragma once

#include "warloom/entities/attack/FactionEntityAttack.h"
#include "warloom/entities/attack/range/AttackFormationSelector.h"
#include "warloom/movement/contracts/MovementSource.h"

#include <cstdint>
#include <optional>

namespace Warloom {

struct MovementEventArgs;

/// The attack of a unit: it walks into range, turns to its target and follows one that walks away. On an
/// attack-move it fights whatever it meets, and walks on after each fight.
class UnitAttack final : public FactionEntityAttack {
public:
    static void Describe(Engine::Class<UnitAttack>& type);

    IAttackDistanceHandler& AttackDistanceHandler() override { return formation; }
    bool IsAttackMoveEnabled() const override;
    bool IsAttackMoveActive() const override { return isAttackMoveActive; }
    float GetProgressRange() override;
    /// The place from which it was told to strike.
    Vector3 GetProgressCenter() override { return target.position; }

    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) override {
        return IsTargetInRange(sourcePosition, testTarget, false);
    }
    [[nodiscard]] bool IsTargetInRange(Vector3 attackPosition, const TargetData<IFactionEntity>& testTarget,
                                       bool onProgressEnableTest);
    /// Also needs a free place from which the target is in range, unless the unit stands in range already.
    ErrorMessage IsTargetValidOnSearch(const SetTargetInputData& testInput) override;
    ErrorMessage TryUpdateValidAttackPosition(IFactionEntity* potentialTarget, bool forceInRange,
                                              Vector3& nextAttackPosition);

    using IEntityTargetComponent::SetTargetLocal;
    /// The target is taken when the answer is `none` or `attackAlreadyInPosition`.
    ErrorMessage SetTargetLocal(SetTargetInputData input) override;
    bool CanStopOnSetIdleSource(IEntityTargetComponent& idleSource) const override;

    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;
    bool OnAwaitingTaskTargetSet(const EntityComponentTaskUIAttributes& taskAttributes,
                                 TargetData<IEntity> picked) override;

private:
    void OnAttackInit() override;
    void OnAttackDisabled() override;
    void OnAttackStop() override;
    void OnEnterTargetRange() override;
    void OnComplete() override;
    bool MustStopProgress() override;
    bool CanEnableProgress() override;
    bool StopMovementOnProgressEnabled() const override { return !moveOnAttack; }
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    [[nodiscard]] Vector3 Position() const { return GetEntity()->Object().Position(); }
    [[nodiscard]] bool IsMoving() const;
    [[nodiscard]] bool StandsOnFreeSpot() const;
    ErrorMessage RefuseOutOfRange(const SetTargetInputData& input);
    void HaltAndFaceTarget();
    void KeepUpWith(IFactionEntity& enemy);

    void WatchMovement(IMovementComponent* newMovement);
    void HandleComponentUpgraded(IEntity& entity, const EntityComponentUpgradeEventArgs& args);
    void HandleMovementStart(IMovementComponent& sender, const MovementEventArgs& args);
    void HandleMovementStop();
    void BeginAttackMove(const MovementSource& request);
    void EndAttackMove();
    void SetSearchIdleOnly(bool idleOnly);

    Ref<IMovementComponent> movement;
    AttackFormationSelector formation;
    bool moveOnAttack = false;  ///< It strikes without halting.
    float followDistance = 15;  ///< How far a target that it has struck may get before it is given up.
    Ref<IEntity> engagedTarget; ///< Whom it has had in range; kept while a chase re-plans its place.
    float initialEngagementDistance = 0;
    bool isHaltingItself = false;
    bool isChangingTarget = false;
    /// The last frame in which the game's order for the enemy held, from where the unit stands, found no
    /// place in range, and for how long of the match's time such orders have found none in frame after frame.
    std::optional<std::uint64_t> lastRefusalFrame;
    double refusedFor = 0;
    /// How long, in seconds of the match's time, those orders may find none before the unit lets go of its
    /// enemy.
    static constexpr double OutOfRangePatience = 2;
    /// Of those orders, the ones refused with the enemy kept, so that a check can tell whether its own was.
    std::uint64_t heldRefusals = 0;
    /// Whether this frame's keeping up with a walking enemy gave such an order and had it refused: the check
    /// that follows in the same pass, on the same ground, would give the same order and meet the same
    /// refusal.
    bool isHeldOrderRefused = false;

    bool attackMoveEnabled = true;
    Ref<EntityComponentTaskUIAsset> attackMoveTaskUI;
    bool isAttackMoveActive = false;
    TargetData<IEntity> lastAttackMoveTarget;
    MovementSource lastAttackMoveSource; ///< With which the attack-move is resumed.
};

} // namespace Warloom
