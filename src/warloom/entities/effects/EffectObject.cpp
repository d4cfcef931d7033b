/*
 * Runs a pooled effect through its states: inactive, running, perhaps disabling, and inactive
 * again. OnSpawn starts a run, OnFrame counts its timer down, and Deactivate either ends the run
 * or reuses the same timer for the disabling phase. Apart from destruction, a run ends in
 * DeactivateFinale, which tells the listeners and then lets the object go back to its pool.
 */
#include "warloom/entities/effects/EffectObject.h"

#include "engine/audio/AudioSource.h"
#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void EffectObject::Describe(Engine::Class<EffectObject>& type) {
    type.Base<PoolableObject>();
    type.Field("enableLifeTime", &EffectObject::enableLifeTime);
    type.Field("defaultLifeTime", &EffectObject::defaultLifeTime);
    type.Field("disableTime", &EffectObject::disableTime);
    type.Field("spawnPositionOffset", &EffectObject::spawnPositionOffset);
    type.Field("offsetLocalPosition", &EffectObject::offsetLocalPosition);
    type.Field("initEvent", &EffectObject::initEvent);
    type.Field("enableEvent", &EffectObject::enableEvent);
    type.Field("disableEvent", &EffectObject::disableEvent);
    type.Field("deactivateEvent", &EffectObject::deactivateEvent);
}

void EffectObject::OnPoolableObjectInit() {
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    effectObjPool = gameMgr->GetService<IEffectObjectPool>();
    audioMgr = gameMgr->GetService<IGameAudioManager>();
    audioSource = GetComponent<Engine::AudioSource>();
    globalEvent->RaiseEffectObjectCreatedGlobal(*this);
    followTransform = FollowTransform(Object(), [this] { Deactivate(false); });
    initEvent.Invoke();
    OnEffectObjectInit();
}

void EffectObject::OnPoolableObjectDestroy() {
    // The effect may outlive the match services, and then there is no pool to leave and no one to
    // tell.
    if (!effectObjPool || !globalEvent) {
        return;
    }
    // Going inactive first keeps a later Deactivate from despawning it a second time; no
    // deactivation event is raised on this path.
    state = EffectObjectState::inactive;
    effectObjPool->Despawn(*this, true);
    globalEvent->RaiseEffectObjectDestroyedGlobal(*this);
    OnEffectObjectDestroy();
}

void EffectObject::OnSpawn(const EffectObjectSpawnInput& input) {
    PoolableObject::OnSpawn(input);
    if (state != EffectObjectState::inactive) {
        return;
    }
    state = EffectObjectState::running;
    // Set anew for each run, as Deactivate turns it on for the disabling phase.
    enableLifeTime = input.enableLifeTime;
    lastLifeTime = 0;
    if (enableLifeTime) {
        lastLifeTime = input.useDefaultLifeTime ? defaultLifeTime : input.customLifeTime;
        timer = TimeModifiedTimer(lastLifeTime);
    }
    if (offsetLocalPosition) {
        Object().SetLocalPosition(Object().LocalPosition() + spawnPositionOffset);
    } else {
        Object().SetPosition(Object().Position() + spawnPositionOffset);
    }
    Object().SetActive(true);
    enableEvent.Invoke();
    EnableEvent.Raise(*this);
    OnEffectObjectSpawn();
}

void EffectObject::OnFrame() {
    if (state == EffectObjectState::inactive) {
        return;
    }
    OnStaticUpdate();
    if (!enableLifeTime) {
        return;
    }
    OnActiveUpdate();
    timer.ModifiedDecrease();
    if (timer.CurrValue() > 0) {
        return;
    }
    // With a `disableTime` of 2, the first expiry moves running to disabling and restarts the
    // timer at 2; the second one ends the effect. With 0, Deactivate ends it right away.
    if (state == EffectObjectState::running) {
        OnLifeTimeOver();
        Deactivate();
    } else {
        DeactivateFinale();
    }
}

// A second call during the disabling phase does not restart it, but one with `useDisableTime`
// false cuts it short.
void EffectObject::Deactivate(bool useDisableTime) {
    if (!useDisableTime || disableTime <= 0) {
        DeactivateFinale();
    } else if (state == EffectObjectState::running) {
        state = EffectObjectState::disabling;
        timer = TimeModifiedTimer(disableTime);
        // OnFrame counts down only with this flag set, so an effect without a life time needs it
        // to leave the disabling phase.
        enableLifeTime = true;
        disableEvent.Invoke();
        DisableEvent.Raise(*this);
    }
}

void EffectObject::DeactivateFinale() {
    if (state != EffectObjectState::inactive) {
        // Changed before the callbacks, so that a listener that calls Deactivate again finds
        // nothing to do.
        state = EffectObjectState::inactive;
        followTransform.ResetTarget();
        deactivateEvent.Invoke();
        DeactivateEvent.Raise(*this);
        OnDeactivated();
    }
}

void EffectObject::OnDeactivated() {
    if (effectObjPool) {
        effectObjPool->Despawn(*this);
    }
}

} // namespace Warloom
