#pragma once

#include "warloom/entities/contracts/LaunchAttackData.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/movement/contracts/PathDestinationInputData.h"

namespace Warloom {

class IAttackObject;
class IEffectObject;
struct AttackObjectSpawnInput;

/// Launches every attack order: it tests the target, finds each attacker a place from which to strike, and
/// hands it the target. It is also the pool of the match's projectiles.
class IAttackManager : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IAttackManager); }

    // Templates that mark where the local player has ordered an attack; either may be null.
    [[nodiscard]] virtual IEffectObject* TerrainAttackTargetEffect() const = 0;
    [[nodiscard]] virtual IEffectObject* AttackMoveTargetEffect() const = 0;
    /// Whether the key that turns a move into an attack-move is on.
    [[nodiscard]] virtual bool CanAttackMoveWithKey() const = 0;
    /// For a request with this flag.
    [[nodiscard]] virtual bool CanLaunchTerrainAttack(bool allowTerrainAttack) const = 0;

    virtual ErrorMessage LaunchAttack(SingleLaunchAttackData data) = 0;
    virtual ErrorMessage LaunchAttackLocal(SingleLaunchAttackData data) = 0;
    /// Each member uses its first active attack. What the members answer is not reported.
    virtual ErrorMessage LaunchAttack(GroupLaunchAttackData data) = 0;
    virtual ErrorMessage LaunchAttackLocal(GroupLaunchAttackData data) = 0;

    /// The free place around the target that is nearest to the attacker; infinite when there is none. Within
    /// `reach` only when it is given: for one who needs to know only whether the place found lies within it.
    virtual bool TryGetAttackPosition(IEntity* attacker, IAttackComponent& attackComponent,
                                      IFactionEntity* target, Vector3 targetPosition, bool playerCommand,
                                      Vector3& attackPosition, PlaceReach reach = {}) = 0;

    /// The projectiles under way, by the code of their template.
    [[nodiscard]] virtual const OrderedMap<std::string, std::vector<Ref<IAttackObject>>>&
    ActiveAttackObjects() = 0;
    virtual IAttackObject* SpawnAttackObject(IAttackObject* attackObjectTemplate,
                                             const AttackObjectSpawnInput& input) = 0;
    virtual void Despawn(IAttackObject& instance, bool destroyed = false) = 0;
};

} // namespace Warloom
