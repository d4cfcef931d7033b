/*
 * Carries one pooled projectile from its spawn, through an optional delay, to the hit and back to
 * the pool. OnSpawn copies the input and takes a share in the damage. A delayed shot follows its
 * delay parent until OnActiveUpdate sees the timer run out; PrepareMovement then fixes the course
 * and Fly advances it. OnFrame decides on the hit by the distance from the spawn point, not by
 * collision. OnDeactivated undoes what the flight set up, so that the object can be spawned again.
 */
#include "warloom/entities/attack/AttackObject.h"

#include "engine/collision/Collider.h"
#include "warloom/entities/attack/AttackDamage.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

namespace {

/// How far past its target's distance a projectile must be to hit.
constexpr float HitOvershoot = 0.3F;
/// The shots of an entity of this name are a flame, which burns in every frame wherever it is.
constexpr std::string_view FlameThrowerName = "Firebat";

} // namespace

void MovementCurve::Describe(Engine::Class<MovementCurve>& type) {
    type.Field("minDistance", &MovementCurve::minDistance);
    type.Field("maxHeightDifference", &MovementCurve::maxHeightDifference);
    type.Field("curve", &MovementCurve::curve);
    type.Field("heightMultiplier", &MovementCurve::heightMultiplier);
}

void AttackObject::Describe(Engine::Class<AttackObject>& type) {
    type.Base<EffectObject>();
    type.Field("mainMvtCurve", &AttackObject::mainMvtCurve);
    type.Field("altMvtCurve", &AttackObject::altMvtCurve);
    type.Field("speed", &AttackObject::speed);
    type.Field("followTarget", &AttackObject::followTarget);
    type.Field("followTargetMaxDistance", &AttackObject::followTargetMaxDistance);
    type.Field("damageOnce", &AttackObject::damageOnce);
    type.Field("disableOnDamage", &AttackObject::disableOnDamage);
    type.Field("childOnDamage", &AttackObject::childOnDamage);
    type.Field("obstacleLayerMask", &AttackObject::obstacleLayerMask);
    type.Field("triggerEffect", &AttackObject::triggerEffect);
    type.Field("triggerEffectFaceTarget", &AttackObject::triggerEffectFaceTarget);
    type.Field("triggerAudio", &AttackObject::triggerAudio);
    type.Field("triggerEffectsPostDelay", &AttackObject::triggerEffectsPostDelay);
    type.Field("hitEffects", &AttackObject::hitEffects);
    type.Field("obstacleHitEffect", &AttackObject::obstacleHitEffect);
}

void AttackObject::OnEffectObjectInit() {
    attackMgr = gameMgr->GetService<IAttackManager>();
    collider = GetComponent<Engine::Collider>();
    // The collider is optional, and its trigger flag is set only from OnSpawn until OnDeactivated.
    if (collider) {
        collider->SetTrigger(false);
    }
}

void AttackObject::OnEffectObjectDestroy() {
    // The manager is still null if the object is destroyed before OnEffectObjectInit has run.
    if (attackMgr) {
        attackMgr->Despawn(*this, true);
    }
}

void AttackObject::OnSpawn(const AttackObjectSpawnInput& input) {
    EffectObject::OnSpawn(input);
    if (collider) {
        collider->SetTrigger(true);
    }
    data = input;
    const IEntity& shooter = *data.source->GetEntity();
    // Sharing ownership keeps the damage alive for the whole flight, even if the attack component
    // is destroyed meanwhile.
    damage = data.source->Damage().shared_from_this();
    burnsEveryFrame = shooter.Name() == FlameThrowerName;
    didDamage = false;
    spawnPos = Object().Position();
    // Measured once, at the launch. A target that moves later changes the course of a following
    // shot, but not the distance it must cover before it hits.
    lookDirection = CurrTargetPosition() - spawnPos;
    distToTarget = Engine::Length(lookDirection);

    delayTimer = TimeModifiedTimer(data.delayTime);
    if (InDelay()) {
        followTransform.SetTarget(data.delayParent, false);
        sourceHealth = shooter.Health();
        // Only a waiting shot depends on its shooter's life. EndDelay drops this subscription, so
        // a shot already in flight goes on after the shooter has died.
        sourceHealth->EntityDead.Subscribe(this, &AttackObject::HandleSourceDead);
    } else {
        PrepareMovement();
    }
    // Launch effects are shown here when there is no delay or when they need not wait for it. In
    // the remaining case OnActiveUpdate shows them as the delay ends, so no launch shows them
    // twice.
    if (!InDelay() || !triggerEffectsPostDelay) {
        ShowLaunch();
    }
}

// Without a target, a source or the target's health component, the position given at the launch
// stands, so a shot at bare ground still has an aim.
Vector3 AttackObject::CurrTargetPosition() const {
    const IFactionEntityHealth* health =
        data.target && data.source ? data.target->GetFactionEntityHealth() : nullptr;
    return health ? health->GetAttackTargetPosition(data.source->GetEntity()) : data.targetPosition;
}

void AttackObject::ShowLaunch() {
    const RotationData rotation = triggerEffectFaceTarget
                                      ? RotationData(RotationType::lookAtPosition, data.targetPosition, false)
                                      : RotationData();
    effectObjPool->Spawn(triggerEffect,
                         EffectObjectSpawnInput{{nullptr, false, Object().Position(), rotation}});
    if (triggerAudio.Count() > 0) {
        audioMgr->PlaySFX(AudioSourceComponent(), triggerAudio);
    }
}

void AttackObject::HandleSourceDead() {
    Deactivate(false);
}

// Runs both when the delay expires and on deactivation. The exchange leaves sourceHealth null, so
// a second call finds nothing to unsubscribe.
void AttackObject::EndDelay() {
    delayTimer.Reload(0);
    followTransform.ResetTarget();
    if (IEntityHealth* watched = std::exchange(sourceHealth, nullptr)) {
        watched->EntityDead.Unsubscribe(this, &AttackObject::HandleSourceDead);
    }
}

void AttackObject::PrepareMovement() {
    // The course starts from the present position, not from spawnPos, because the delay parent may
    // have carried the projectile elsewhere.
    nextPosition = Object().Position();
    nextHeight = nextPosition.y;
    const Vector3 toTarget = CurrTargetPosition() - nextPosition;
    mvtDirection = Engine::Normalized(toTarget);
    initialDistance = Engine::Length(Engine::Flat(toTarget));
    incrementalDistance = 0;
    // Both limits must hold for the main curve. With a minDistance of 2 and a maxHeightDifference
    // of 1, a target 5 away along the ground but 3 higher gets altMvtCurve.
    const bool suitsMainCurve = initialDistance >= mainMvtCurve.minDistance &&
                                std::abs(toTarget.y) <= mainMvtCurve.maxHeightDifference;
    nextMvtCurve = suitsMainCurve ? &mainMvtCurve : &altMvtCurve;
}

void AttackObject::OnActiveUpdate() {
    followTransform.Update();
    // A projectile stuck to its target stops flying while it is being disabled; one that follows
    // nothing flies on during that time.
    if (State() == EffectObjectState::inactive ||
        (State() == EffectObjectState::disabling && followTransform.HasTarget())) {
        return;
    }
    // A zero vector has no direction to look in, so the last rotation is kept.
    if (!Engine::Approximately(lookDirection, Vector3())) {
        Object().SetRotation(Engine::LookRotation(lookDirection));
    }
    if (!InDelay()) {
        Fly();
        return;
    }
    delayTimer.ModifiedDecrease();
    if (!InDelay()) {
        EndDelay();
        PrepareMovement();
        if (triggerEffectsPostDelay) {
            ShowLaunch();
        }
    }
}

void AttackObject::Fly() {
    // Beyond followTargetMaxDistance the last direction is kept, so the shot flies straight on
    // until the target is near enough again.
    if (followTarget && data.target &&
        Engine::Distance(Object().Position(), data.target->Object().Position()) <= followTargetMaxDistance) {
        mvtDirection = Engine::Normalized(CurrTargetPosition() - Object().Position());
    }
    // Each call moves to the point worked out by the call before and then works out the next, so
    // that lookDirection is the step to come. The first call after PrepareMovement therefore
    // leaves the projectile where it is.
    const Vector3 position{nextPosition.x, nextHeight, nextPosition.z};
    Object().SetPosition(position);

    const float step = speed.Value() * Engine::Time::Delta();
    nextPosition += mvtDirection * step;
    incrementalDistance += step;
    // The share of the ground distance covered, with no upper limit: after 5 of 10 units it is
    // 0.5, after 12 it is 1.2. If the curve gives 1 at 0.5 and heightMultiplier is 3, the shot is
    // then 3 above the straight line. A target straight above or below would mean a division by
    // zero, so progress stays 0.
    const float progress = initialDistance > 0 ? std::max(incrementalDistance / initialDistance, 0.0F) : 0;
    nextHeight = nextPosition.y + nextMvtCurve->curve.Evaluate(progress) * nextMvtCurve->heightMultiplier;
    lookDirection = Vector3(nextPosition.x, nextHeight, nextPosition.z) - position;
}

void AttackObject::OnFrame() {
    EffectObject::OnFrame();
    if (State() == EffectObjectState::inactive || !data.target) {
        return;
    }
    // A target 8 away at the launch is hit once the projectile is more than 8.3 from spawnPos. The
    // test stays true beyond that, so damage repeats unless the first hit deactivates the
    // projectile.
    if (burnsEveryFrame || Engine::Distance(spawnPos, Object().Position()) > distToTarget + HitOvershoot) {
        ApplyDamage();
    }
}

void AttackObject::OnLifeTimeOver() {
    // One that homes in on an approaching target can hover there and never cover the distance.
    if (followTarget && !didDamage && data.target) {
        ApplyDamage();
    }
}

// Needs a target and a live damage object; both callers check the target first. The positions are
// read before the damage is triggered, so the effects and the event use those of the moment of
// impact.
void AttackObject::ApplyDamage() {
    IFactionEntity& target = *data.target;
    const Vector3 targetPosition = CurrTargetPosition();
    const Vector3 position = Object().Position();
    didDamage = true;
    // A copy, as the hit may end this flight.
    std::shared_ptr(damage)->Trigger(&target, targetPosition);
    FactionEntityDependantHitEffectData::ShowFirst(hitEffects, target, position, data.spawnPosition,
                                                   *effectObjPool, *audioMgr);

    // The damage may already have deactivated the projectile, and one back in the pool must not
    // start to follow a target. The offset keeps it at the point where it struck.
    if (childOnDamage && State() != EffectObjectState::inactive) {
        followTransform.SetTarget(&target.Object(), position - target.Object().Position(), true);
    }
    if (disableOnDamage) {
        Deactivate();
    }
    // Raised last, so listeners may receive a projectile that has just been deactivated.
    globalEvent->RaiseAttackObjectApplyDamageGlobal(*this, {&target.Object(), &target, targetPosition});
}

void AttackObject::OnDeactivated() {
    EndDelay();
    damage.reset();
    if (collider) {
        collider->SetTrigger(false);
    }
    // Comes last because the pool may hand the object out again once it is returned, so the state
    // of this flight must be cleared by then.
    attackMgr->Despawn(*this);
}

} // namespace Warloom
