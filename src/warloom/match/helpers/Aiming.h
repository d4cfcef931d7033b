#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/TargetData.h"

namespace Warloom {
struct PathDestinationInputData;
}

namespace Warloom::WarloomHelper {

/// Where to aim. Without an instance that is the record's `opPosition`, not its `position`.
[[nodiscard]] Vector3 GetAttackTargetPosition(const IEntity* sourceEntity,
                                              const TargetData<IFactionEntity>& target);
[[nodiscard]] Vector3 GetAttackTargetPosition(const IAttackComponent& source,
                                              const TargetData<IFactionEntity>& target);
[[nodiscard]] float GetAttackTargetRadius(const TargetData<IFactionEntity>& target);

/// `LOSObstacleBlocked` when an attacker at `testPosition` would not see the target, else `none`.
[[nodiscard]] ErrorMessage IsAttackLOSBlocked(IAttackComponent& attackComponent, Vector3 targetPosition,
                                              Vector3 testPosition);
/// The same for the entity that the input moves; `undefined` when there is none, or it cannot attack.
[[nodiscard]] ErrorMessage IsAttackLOSBlocked(const PathDestinationInputData& pathDestinationInput,
                                              Vector3 testPosition);

} // namespace Warloom::WarloomHelper
