#pragma once

#include "warloom/entities/attack/AttackDamage.h"
#include "warloom/entities/attack/AttackLOS.h"
#include "warloom/entities/attack/AttackLauncher.h"
#include "warloom/entities/attack/AttackWeapon.h"
#include "warloom/entities/components/FactionEntityTargetProgressComponent.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/match/time/GlobalTimeModifiedTimer.h"
#include "warloom/selection/contracts/EntityComponentTaskUIData.h"

namespace Warloom {

/// The attack of a unit or a building. It holds a target through iterations: wait until reloaded and in
/// sight, wind up for `progressDuration`, launch, and reload once the launcher is done.
class FactionEntityAttack : public FactionEntityTargetProgressComponent<IFactionEntity>,
                            public virtual IAttackComponent {
public:
    enum class ActionType : std::uint8_t {
        switchAttack = 0,
        lockAttack = 1,
        setNextLaunchLog = 2,
        setSearchRangeCenter = 3,
        cancelAttack = 4
    };

    static void Describe(Engine::Class<FactionEntityAttack>& type);

    FactionEntityAttack();
    ~FactionEntityAttack() override;

    TargetData<IFactionEntity> Target() const final { return target; }
    bool HasTarget() const final { return terrainAttackActive || target.instance != nullptr; }
    bool RequireTarget() const final { return requireTarget; }
    bool Revert() const final { return revert; }
    const AttackEngagementOptions& EngageOptions() const final { return engageOptions; }
    const AttackTargetPicker& GetTargetPicker() const final { return targetPicker; }

    AttackWeapon& Weapon() final { return weapon; }
    AttackDamage& Damage() final { return *damage; }
    AttackLauncher& Launcher() final { return launcher; }
    AttackLOS& LineOfSight() final { return lineOfSight; }
    SceneObject* WeaponTransform() const final { return inProgressObject; }

    bool IsInTargetRange() const final { return isInTargetRange; }
    bool IsLocked() const final { return isLocked; }
    bool IsAttackMoveEnabled() const override { return false; }
    bool IsAttackMoveActive() const override { return false; }
    bool IsCooldownActive() const final { return cooldown.IsActive(); }
    [[nodiscard]] float CurrCooldownValue() const { return cooldown.CurrValue(); }
    float CurrReloadValue() const final { return reloadTimer.CurrValue(); }
    TargetEntityFinderData BorderTargetFinderData() const final;

    using IEntityTargetComponent::IsTargetValid;
    using IEntityTargetComponent::SetTarget;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) final;
    std::optional<int> FactionRefusedOnSearch() const final;
    /// Goes through the attack service, which chooses the place from which to strike.
    ErrorMessage SetTarget(SetTargetInputData input) final;
    void TriggerAttack() final { attackIterationTriggered = true; }

    ErrorMessage CanSwitchAttack() const final;
    ErrorMessage SwitchAttackAction(bool playerCommand) final;
    ErrorMessage SwitchAttackActionLocal(bool playerCommand);
    ErrorMessage LockAttackAction(bool locked, bool playerCommand) final;
    ErrorMessage LockAttackActionLocal(bool locked);
    [[nodiscard]] ErrorMessage CanCancelAttack() const;
    ErrorMessage CancelAttackAction(bool playerCommand);
    ErrorMessage CancelAttackActionLocal();
    ErrorMessage SetSearchRangeCenterAction(IBorder* newSearchRangeCenter, bool playerCommand) final;
    ErrorMessage SetSearchRangeCenterActionLocal(IBorder* newSearchRangeCenter, bool playerCommand);
    ErrorMessage SetNextLaunchLogActionLocal(std::vector<AttackObjectLaunchLogInput> nextLaunchLog,
                                             IFactionEntity* forTarget, bool playerCommand) final;
    ErrorMessage LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) final;

    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;

protected:
    virtual void OnAttackInit() = 0;
    virtual void OnAttackDisabled() {}
    virtual void OnAttackStop() {}
    /// Its first iteration on a target begins.
    virtual void OnEnterTargetRange() {}
    /// An iteration is over.
    virtual void OnComplete() {}

    bool MustStopProgress() override;
    bool CanEnableProgress() override;
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    [[nodiscard]] ErrorMessage CanStartAttackIteration() const;
    /// Where it aims on its present target.
    [[nodiscard]] Vector3 AimPoint() const;
    /// Adds the button of `task`, if there is one, to those shown or to those hidden.
    static void OfferTask(const EntityComponentTaskUIAsset* task, bool show, bool locked,
                          const EntityComponentLockedTaskUIData& lockedData,
                          std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                          std::vector<std::string>& disabledTaskCodes);

    EntityComponentLockedTaskUIData setTargetCooldownUIData{.color = Color::Red};
    IAttackManager* attackMgr = nullptr;

private:
    struct LaunchPlan {
        std::vector<AttackObjectLaunchLogInput> launches;
        Ref<IFactionEntity> forTarget;
    };

    void OnProgressInit() final;
    void OnTargetDisabled() final;
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) final;
    void OnUpdate() final;
    /// Its reload has run out or waits, its weapon has nothing to turn and no launch is under way.
    bool IdlesWithoutTarget() const final;
    void OnTargetUpdate() final;
    bool CanProgress() final { return true; }
    bool MustDisableProgress() final { return false; }
    void OnInProgressEnabled() final;
    void OnProgress() final;
    void OnProgressStop() final;
    /// The in-progress object is the weapon, which stays.
    void OnInProgressDisabledEffects() final { ToggleSourceTargetEffect(false); }

    void ReadyNextIteration();
    void Launch();
    void CompleteIteration();
    void RevertAttack();
    void OnCooldownOver();
    void CounterAttack(IEntity& entity, const HealthUpdateArgs& args);
    ErrorMessage SendAction(ActionType action, const TargetData<IEntity>& argument, bool playerCommand);

    bool isAttackReady = true; ///< No iteration is under way.
    bool isWoundUp = false;    ///< The iteration lacks only its trigger.
    bool attackIterationTriggered = false;
    bool isInTargetRange = false;
    bool terrainAttackActive = false;
    TimeModifiedTimer reloadTimer; ///< A new target deliberately does not restart it.
    LaunchPlan nextLaunchPlan;
    std::unique_ptr<TargetEntityFinder> borderTargetFinder;

    bool isLocked = false;
    bool revert = true;
    AttackEngagementOptions engageOptions;
    AttackTargetPicker targetPicker;
    bool requireTarget = true;
    bool allowMultipleTerrainAttacks = false;
    float reloadDuration = 3;         ///< Seconds from the end of one iteration to the start of the next.
    bool delayTriggerEnabled = false; ///< Each launch waits for TriggerAttack.
    /// After a launch, the time for which it takes no target and cannot be switched to.
    GlobalTimeModifiedTimer cooldown{false};

    AttackLauncher launcher;
    std::shared_ptr<AttackDamage> damage = std::make_shared<AttackDamage>();
    AttackWeapon weapon;
    AttackLOS lineOfSight;

    EntityComponentLockedTaskUIData switchAttackCooldownUIData{.color = Color::Red};
    Ref<EntityComponentTaskUIAsset> switchTaskUI;
    Ref<EntityComponentTaskUIAsset> cancelTaskUI;
    AudioClipFetcher attackCompleteAudio;
    CallbackList<> attackRangeEnterEvent;
    CallbackList<> targetLockedEvent;
    CallbackList<> completeEvent;
};

} // namespace Warloom
