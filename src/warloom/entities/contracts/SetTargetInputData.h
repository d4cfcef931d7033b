#pragma once

#include "warloom/entities/contracts/TargetData.h"

namespace Warloom {

/// The flags of a request as a command carries them.
enum class SetTargetInputDataBooleans {
    none = 0,
    includeMovement = 1,
    isMoveAttackRequest = 2,
    fromTasksQueue = 4,
    fromRallypoint = 8,
    ignoreLOS = 16,
    allowTerrainAttack = 32,
    all = -1,
};

template <class Source> struct LaunchAttackData;

/// One request to aim a component at a target.
struct SetTargetInputData {
    std::string componentCode; ///< The component meant to carry it out; empty for any.
    TargetData<IEntity> target;
    bool playerCommand = false;
    bool includeMovement = false; ///< The entity may walk to the target in place of acting on it.
    bool isMoveAttackRequest = false;
    bool fromTasksQueue = false;
    bool fromRallypoint = false;
    bool ignoreLOS = false;
    bool allowTerrainAttack = false;

    [[nodiscard]] SetTargetInputDataBooleans BooleansToMask() const;
    /// The reverse of BooleansToMask.
    void SetBooleans(SetTargetInputDataBooleans mask);

    /// Source is Ref<IEntity> or a vector of them. The aim point is the one that `sourceEntityRef` sees.
    template <class Source>
    [[nodiscard]] LaunchAttackData<Source> ToLaunchAttackData(Source source, IEntity* sourceEntityRef) const;
};

} // namespace Warloom
