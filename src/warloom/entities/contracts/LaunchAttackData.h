#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/SetTargetInputData.h"

namespace Warloom {

enum class LaunchAttackTypeMode { firstActive = 0, specific = 1 };

/// The flags of an attack order as a command carries them.
enum class LaunchAttackBooleans {
    none = 0,
    isMoveAttackRequest = 1,
    allowTerrainAttack = 4,
    ignoreLOS = 8,
    all = -1
};

/// An order to attack. Source is Ref<IEntity> for one attacker, or a vector of them for a group.
template <class Source> struct LaunchAttackData {
    Source source;
    LaunchAttackTypeMode mode = LaunchAttackTypeMode::firstActive;
    std::string attackTypeCode;       ///< The attack component, in mode `specific`.
    Ref<IFactionEntity> targetEntity; ///< None for an attack on the ground.
    Vector3 targetPosition;
    bool playerCommand = false;
    bool isMoveAttackRequest = false;
    bool allowTerrainAttack = false;
    bool ignoreLOS = false;

    [[nodiscard]] LaunchAttackBooleans BooleansToMask() const;
    /// The reverse of BooleansToMask.
    void SetBooleans(LaunchAttackBooleans mask);
    [[nodiscard]] SetTargetInputData ToSetTargetInputData() const;
    [[nodiscard]] SetTargetInputData ToSetTargetInputData(const TargetData<IEntity>& target) const;
};

using SingleLaunchAttackData = LaunchAttackData<Ref<IEntity>>;
using GroupLaunchAttackData = LaunchAttackData<std::vector<Ref<IEntity>>>;

} // namespace Warloom
