/*
 * Declares the match's entry points for attack orders and keeps its projectiles in the pool it
 * inherits. An order comes for one attacker or for a group, in a plain or a Local form, and is
 * answered with an ErrorMessage. While a group is served, a GroupOutcome passed by reference
 * gathers the results. Projectiles are requested through SpawnAttackObject and returned through
 * Despawn, and ActiveAttackObjects exposes the pool's own collection of those in use.
 */
#pragma once

#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IAttackObject.h"
#include "warloom/match/pooling/ObjectPool.h"

namespace Warloom {

class ControlType;
class IGameControlsManager;

/// The match's attack service and pool of projectiles.
class AttackManager final : public ObjectPool<IAttackObject>, public virtual IAttackManager {
public:
    static void Describe(Engine::Class<AttackManager>& type);

    IEffectObject* TerrainAttackTargetEffect() const override { return terrainAttackTargetEffectTemplate; }
    IEffectObject* AttackMoveTargetEffect() const override { return attackMoveTargetEffectTemplate; }
    bool CanAttackMoveWithKey() const override;
    [[nodiscard]] bool IsTerrainAttackKeyDown() const;
    bool CanLaunchTerrainAttack(bool allowTerrainAttack) const override;

    ErrorMessage LaunchAttack(SingleLaunchAttackData data) override;
    ErrorMessage LaunchAttackLocal(SingleLaunchAttackData data) override;
    ErrorMessage LaunchAttack(GroupLaunchAttackData data) override;
    ErrorMessage LaunchAttackLocal(GroupLaunchAttackData data) override;
    // The default for `reach` belongs to this declaration: C++ takes default arguments from the
    // static type, so a call through IAttackManager uses whatever that interface declares.
    bool TryGetAttackPosition(IEntity* attacker, IAttackComponent& attackComponent, IFactionEntity* target,
                              Vector3 targetPosition, bool playerCommand, Vector3& attackPosition,
                              PlaceReach reach = {}) override;

    const ActiveInstances& ActiveAttackObjects() override { return ActiveDic(); }
    IAttackObject* SpawnAttackObject(IAttackObject* attackObjectTemplate,
                                     const AttackObjectSpawnInput& input) override;
    void Despawn(IAttackObject& instance, bool destroyed = false) override {
        // The qualified name is needed, as a plain Despawn would find this override again and
        // recurse without end.
        ObjectPool::Despawn(instance, destroyed);
    }

private:
    using Attackers = std::vector<Ref<IEntity>>;

    /// What a group order gathers while it serves its attackers.
    struct GroupOutcome {
        Attackers standing;     ///< Those that attack from where they are.
        Ref<IEntity> spokesman; ///< Whose order sound the player hears.
    };

    void OnObjectPoolInit() override;
    // The outcome is added to rather than returned, so one GroupOutcome can span several calls.
    void OrderSameKind(const Attackers& attackers, const GroupLaunchAttackData& data, GroupOutcome& outcome);
    void Acknowledge(IAttackComponent& attack, const IFactionEntity* target, Vector3 targetPosition);

    bool terrainAttackEnabled = true;
    Ref<ControlType> terrainAttackKey;
    Ref<IEffectObject> terrainAttackTargetEffectTemplate;
    bool attackMoveWithKeyEnabled = true; ///< Deliberately only clears the enabled flag: the key still works.
    Ref<ControlType> attackMoveKey;
    Ref<IEffectObject> attackMoveTargetEffectTemplate;

    // A vector keeps its capacity when it is cleared, so sharing one saves allocations, but a
    // nested use would overwrite the outer candidates.
    std::vector<Vector3> pathDestinations; ///< Storage for one attacker's candidates; never held over a call.
    IMovementManager* mvtMgr = nullptr;
    IGameAudioManager* audioMgr = nullptr;
    IInputManager* inputMgr = nullptr;
    IEffectObjectPool* effectObjPool = nullptr;
    IPlayerMessageHandler* playerMsgHandler = nullptr;
    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
