#pragma once

#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/entities/contracts/SetTargetInputData.h"
#include "warloom/match/helpers/Aiming.h"

namespace Warloom {
class EntityComponentTaskUIAsset;
struct EntityComponentLockedTaskUIData;
struct EntityComponentTaskUIAttributes;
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

/// Refills the task panel's lists for a component with one task, and answers whether its tasks may be shown.
bool OnSingleTaskUIRequest(const IEntityComponent& entityComponent,
                           std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                           std::vector<std::string>& disabledTaskCodes,
                           const EntityComponentTaskUIAsset* taskUIAsset, bool requireActiveComponent = true,
                           bool showCondition = true, bool enforceCanLaunchTask = true,
                           bool lockedCondition = false,
                           const EntityComponentLockedTaskUIData* lockedData = nullptr);

} // namespace Warloom::WarloomHelper
