#pragma once

#include "warloom/entities/attack/FactionEntityDependantHitEffectData.h"
#include "warloom/entities/contracts/IAttackObject.h"
#include "warloom/entities/effects/EffectObject.h"
#include "warloom/match/time/TimeModifiedFloat.h"

namespace Engine {
class Collider;
}

namespace Warloom {

class AttackDamage;

/// The height profile of a flight, and the shots for which it is meant.
struct MovementCurve {
    static void Describe(Engine::Class<MovementCurve>& type);

    float minDistance = 0;
    float maxHeightDifference = 0;
    Engine::Curve curve; ///< From the share of the way that is done to the height above the straight line.
    float heightMultiplier = 1;
};

/// A projectile. It deliberately collides with nothing: it hits once it has flown farther than its target was
/// away at the launch, and again in every frame for as long as it then goes on showing.
class AttackObject final : public EffectObject, public virtual IAttackObject {
public:
    static void Describe(Engine::Class<AttackObject>& type);

    const AttackObjectSpawnInput& Data() const override { return data; }
    float DelayTime() const override { return delayTimer.CurrValue(); }

    using EffectObject::OnSpawn;
    void OnSpawn(const AttackObjectSpawnInput& input) override;

private:
    void OnEffectObjectInit() override;
    void OnEffectObjectDestroy() override;
    void OnFrame() override;
    void OnActiveUpdate() override;
    void OnLifeTimeOver() override;
    void OnDeactivated() override;
    void HandleSourceDead();

    [[nodiscard]] Vector3 CurrTargetPosition() const;
    void EndDelay();
    void PrepareMovement();
    void Fly();
    void ShowLaunch();
    void ApplyDamage();

    MovementCurve mainMvtCurve{.minDistance = 2};
    MovementCurve altMvtCurve; ///< For the shots that the main one is not meant for.
    TimeModifiedFloat speed{10};
    bool followTarget = false;
    float followTargetMaxDistance = 10;
    bool disableOnDamage = true;
    bool childOnDamage = false; ///< It sticks to what it hits.
    Ref<IEffectObject> triggerEffect;
    bool triggerEffectFaceTarget = true;
    AudioClipFetcher triggerAudio;
    bool triggerEffectsPostDelay = true;
    std::vector<FactionEntityDependantHitEffectData> hitEffects;
    // Carried for content; nothing reads them.
    bool damageOnce = true;
    LayerMask obstacleLayerMask;
    FactionEntityDependantHitEffectData obstacleHitEffect;

    AttackObjectSpawnInput data;
    std::shared_ptr<AttackDamage> damage; ///< Null between two flights.
    Ref<IEntityHealth> sourceHealth;      ///< Watched during the delay.
    TimeModifiedTimer delayTimer;
    bool burnsEveryFrame = false;
    bool didDamage = false;
    Vector3 spawnPos;
    float distToTarget = 0;

    const MovementCurve* nextMvtCurve = &altMvtCurve;
    Vector3 mvtDirection;
    Vector3 lookDirection;
    Vector3 nextPosition; ///< On the straight line.
    float nextHeight = 0;
    float initialDistance = 0; ///< Along the ground.
    float incrementalDistance = 0;

    Ref<Engine::Collider> collider;
    Ref<IAttackManager> attackMgr;
};

} // namespace Warloom
