#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/SetTargetInputData.h"

namespace Warloom {
class EntityComponentTaskUIAsset;
struct EntityComponentLockedTaskUIData;
struct EntityComponentTaskUIAttributes;
struct PathDestinationInputData;
} // namespace Warloom

namespace Warloom::WarloomHelper {

/// The entity where it stands now; all zero for one that is missing or destroyed.
template <class T> [[nodiscard]] TargetData<T> ToTargetData(T* entity) {
    return entity;
}
template <class T> [[nodiscard]] TargetData<T> ToTargetData(const Ref<T>& entity) {
    return entity.Get();
}
[[nodiscard]] SetTargetInputData ToSetTargetInputData(IEntity* entity, bool playerCommand);
[[nodiscard]] SetTargetInputData ToSetTargetInputData(Vector3 position, bool playerCommand);

// These send the commands that come back into SetActiveLocal and LaunchActionLocal.
ErrorMessage SetEntityComponentActive(const IEntityComponent& entityComponent, bool active,
                                      bool playerCommand);
ErrorMessage LaunchEntityComponentAction(const IEntityComponent& entityComponent, std::uint8_t actionID,
                                         const SetTargetInputData& input);

/// Gives one order to a group: those that attack do so together, and those that move keep a formation.
void SetTargetFirstMany(const std::vector<Ref<IEntity>>& entities, SetTargetInputData input);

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

/// Refills the task panel's lists for a component with one task, and answers whether its tasks may be shown.
bool OnSingleTaskUIRequest(const IEntityComponent& entityComponent,
                           std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                           std::vector<std::string>& disabledTaskCodes,
                           const EntityComponentTaskUIAsset* taskUIAsset, bool requireActiveComponent = true,
                           bool showCondition = true, bool enforceCanLaunchTask = true,
                           bool lockedCondition = false,
                           const EntityComponentLockedTaskUIData* lockedData = nullptr);

} // namespace Warloom::WarloomHelper
