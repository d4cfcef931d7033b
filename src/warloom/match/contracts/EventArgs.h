#pragma once

#include "warloom/entities/contracts/PendingTask.h"
#include "warloom/entities/contracts/SetTargetInputData.h"
#include "warloom/hud/contracts/MessageType.h"
#include "warloom/selection/contracts/SelectionType.h"

namespace Warloom {

// What events carry beside their sender. Handlers only read a record, and keep nothing that it refers to
// with `const&`: that lasts for the raise alone.

enum class DefeatConditionType;
struct AttackObjectLaunchLog;
struct MovementSource;
struct ResourceInput;
struct ResourceTypeValue;

struct HealthUpdateArgs {
    int value = 0; ///< The change, negative for damage; or the new maximum.
    Ref<IEntity> source;
};

struct DeadEventArgs {
    bool isUpgrade = false; ///< It dies because its upgrade replaces it.
    Ref<IEntity> source;
    float destroyObjectDelay = 0; ///< Seconds.
};

struct MessageEventArgs {
    MessageType type = MessageType::info;
    std::string message;
    bool customDurationEnabled = false;
    float customDuration = 0; ///< Seconds.
};

struct DefeatConditionEventArgs {
    DefeatConditionType type;
};

struct FactionUpdateArgs {
    Ref<IEntity> source; ///< Who ordered the change.
    int targetFactionID = -1;
};

struct EntitySelectionEventArgs {
    SelectionType type = SelectionType::single;
    SelectedType selectedType = SelectedType::notSelected;
    bool isLocalPlayerClickSelection = false;
};

struct EntityDeselectionEventArgs {
    DeselectedType deselectedType = DeselectedType::all;
};

struct TaskUIReloadEventArgs {
    bool reloadAll = false;
};

struct PendingTaskEventArgs {
    PendingTask data;
    PendingTaskState state = PendingTaskState::none;
    int pendingQueueID = -1;
};

struct ResourceEventArgs {
    /// Without a type it takes the resource's own.
    ResourceEventArgs(IResource* resource, ResourceTypeInfo* resourceType = nullptr);

    Ref<IResource> resource;
    ResourceTypeInfo* resourceType;
};

struct ResourceAmountEventArgs {
    const ResourceInput& resourceInput;
};

struct ResourceUpdateEventArgs {
    ResourceTypeInfo* resourceType;
    const ResourceTypeValue& updateValue;
};

struct UnitCarrierEventArgs {
    Ref<IUnit> unit;
    Ref<SceneObject> slot; ///< The seat.
    int slotID = -1;
};

struct EntityComponentUpgradeEventArgs {
    Ref<IEntityComponent> sourceComp;
    Ref<IEntityComponent> targetComp; ///< Replaces the source.
};

template <class T> struct UpgradeEventArgs {
    const UpgradeElement<T>& upgradeElement;
    int factionID = -1;
    Ref<T> upgradedInstance;
};

template <class T> struct EntityEventArgs { Ref<T> entity; };

template <class T> struct EntityComponentEventArgs { Ref<T> component; };

struct VisibilityEventArgs {
    bool isVisible = false;
};

struct MovementEventArgs {
    const MovementSource& source;
};

struct TargetDataEventArgs {
    TargetData<IEntity> data;
};

struct SetTargetInputDataEventArgs {
    SetTargetInputData data;
};

struct AttackLaunchEventArgs {
    const AttackObjectLaunchLog& launchLog;
};

struct AttackObjectTargetEventArgs {
    Ref<SceneObject> targetObject;
    Ref<IFactionEntity> target;
    Vector3 targetPosition;
};

} // namespace Warloom
