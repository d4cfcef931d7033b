#pragma once

#include "warloom/entities/contracts/EffectObjectSpawnInput.h"
#include "warloom/entities/contracts/IEffectObject.h"
#include "warloom/match/pooling/PoolableObject.h"
#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/match/utilities/FollowTransform.h"

namespace Warloom {

/// The base of everything pooled that shows for a while: it runs for a life time, may pass through a
/// disabling phase, and then returns to its pool. Each template needs a `code` of its own.
class EffectObject : public PoolableObject, public virtual IEffectObject {
public:
    static void Describe(Engine::Class<EffectObject>& type);

    EffectObjectState State() const final { return state; }
    Engine::AudioSource* AudioSourceComponent() const final { return audioSource; }
    FollowTransform& GetFollowTransform() final { return followTransform; }
    float CurrLifeTime() const final { return timer.CurrValue(); }

    void OnSpawn(const EffectObjectSpawnInput& input) override;
    void Deactivate(bool useDisableTime = true) final;

protected:
    virtual void OnEffectObjectInit() {}
    virtual void OnEffectObjectSpawn() {}
    virtual void OnEffectObjectDestroy() {}
    /// In every frame in which it shows.
    virtual void OnStaticUpdate() {}
    /// In every frame in which its timer runs.
    virtual void OnActiveUpdate() { followTransform.Update(); }
    /// Its life time is up, and it is still where it was.
    virtual void OnLifeTimeOver() {}
    /// Hands it back to the effect pool. An object of another pool goes back to that one.
    virtual void OnDeactivated();

    void OnFrame() override;

    TimeModifiedTimer timer;
    float lastLifeTime = 0; ///< Seconds that the present run lasts; 0 without a life time.
    FollowTransform followTransform;

    // Refs, as an effect is no part of the match root and may outlive it.
    Ref<IGlobalEventPublisher> globalEvent;
    Ref<IEffectObjectPool> effectObjPool;
    Ref<IGameAudioManager> audioMgr;

private:
    void OnPoolableObjectInit() final;
    void OnPoolableObjectDestroy() final;
    void DeactivateFinale();

    EffectObjectState state = EffectObjectState::inactive;
    bool enableLifeTime = true;
    float defaultLifeTime = 3; ///< Seconds.
    float disableTime = 0;     ///< Seconds of the disabling phase; 0 or less for none.
    Vector3 spawnPositionOffset;
    bool offsetLocalPosition = false;
    Ref<Engine::AudioSource> audioSource;

    CallbackList<> initEvent;
    CallbackList<> enableEvent;
    CallbackList<> disableEvent;
    CallbackList<> deactivateEvent;
};

} // namespace Warloom
