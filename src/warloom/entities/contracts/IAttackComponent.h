#pragma once

#include "warloom/entities/contracts/IEntityTargetComponent.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/TargetEntityFinderData.h"

namespace Warloom {

class AttackDamage;
class AttackLauncher;
class AttackLOS;
class AttackWeapon;
class IAttackDistanceHandler;

struct AttackEngagementOptions {
    static void Describe(Engine::Class<AttackEngagementOptions>& type);

    bool engageOnAssign = true; ///< Carried for content; nothing reads it.
    bool engageWhenAttacked = true;
    bool engageOnce = false;
    bool engageFriendly = false;
    // What a target that nobody ordered need not pass of the line-of-sight test.
    bool autoIgnoreAngleLOS = true;
    bool autoIgnoreObstacleLOS = false;
};

/// One launch of a planned attack iteration, with the seconds that are left of its two delays.
struct AttackObjectLaunchLogInput {
    int sourceIndex = 0;
    float preDelayTimer = 0;
    float postDelayTimer = 0;
    bool isLastLaunch = false;
};

/// One way in which an entity attacks. An entity may have several, of which one is active.
class IAttackComponent : public virtual IEntityTargetComponent {
public:
    [[nodiscard]] virtual TargetData<IFactionEntity> Target() const = 0;
    /// False when it can also fire at the ground.
    [[nodiscard]] virtual bool RequireTarget() const = 0;
    /// Whether the entity returns to this attack after one iteration of an attack that lacks the flag.
    [[nodiscard]] virtual bool Revert() const = 0;
    [[nodiscard]] virtual const AttackEngagementOptions& EngageOptions() const = 0;
    [[nodiscard]] virtual const AttackTargetPicker& GetTargetPicker() const = 0;

    [[nodiscard]] virtual IAttackDistanceHandler& AttackDistanceHandler() = 0;
    [[nodiscard]] virtual AttackWeapon& Weapon() = 0;
    [[nodiscard]] virtual AttackDamage& Damage() = 0;
    [[nodiscard]] virtual AttackLauncher& Launcher() = 0;
    [[nodiscard]] virtual AttackLOS& LineOfSight() = 0;
    [[nodiscard]] virtual SceneObject* WeaponTransform() const = 0;

    /// From its first iteration on a target until it stops.
    [[nodiscard]] virtual bool IsInTargetRange() const = 0;
    [[nodiscard]] virtual bool IsLocked() const = 0;
    [[nodiscard]] virtual bool IsAttackMoveEnabled() const = 0;
    [[nodiscard]] virtual bool IsAttackMoveActive() const = 0;
    [[nodiscard]] virtual bool IsCooldownActive() const = 0;
    /// Seconds until it is reloaded.
    [[nodiscard]] virtual float CurrReloadValue() const = 0;
    /// The settings of its search of a territory; all empty when it has never had one.
    [[nodiscard]] virtual TargetEntityFinderData BorderTargetFinderData() const = 0;

    [[nodiscard]] virtual ErrorMessage CanSwitchAttack() const = 0;
    virtual ErrorMessage SwitchAttackAction(bool playerCommand) = 0;
    virtual ErrorMessage LockAttackAction(bool locked, bool playerCommand) = 0;
    /// Plans the launches of the next iteration; with a `target`, only if that is whom it attacks.
    virtual ErrorMessage SetNextLaunchLogActionLocal(std::vector<AttackObjectLaunchLogInput> nextLaunchLog,
                                                     IFactionEntity* target, bool playerCommand) = 0;
    /// Makes it look for targets all over a territory too; null ends that.
    virtual ErrorMessage SetSearchRangeCenterAction(IBorder* newSearchRangeCenter, bool playerCommand) = 0;
    /// Releases an iteration that waits for its animation.
    virtual void TriggerAttack() = 0;

    Event<IAttackComponent&> CooldownUpdated;
    Event<IAttackComponent&> ReloadUpdated;
};

} // namespace Warloom
