/*
 * Turns requests into target data, input commands and group orders. SetTargetFirstMany sorts
 * entities by how each would take the order, then Serve hands every group to the attack manager,
 * the movement manager or the entities themselves. Changes to a single component go through Send
 * as commands for the input manager. OnSingleTaskUIRequest stands apart and fills the lists that
 * describe a component's task in the interface.
 */
#include "warloom/match/helpers/Orders.h"

#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom::WarloomHelper {

namespace {

/// How one entity of a group takes an order.
enum class SetTargetFirstManyType { toQueue, attack, mvt, targetFirst };

SetTargetFirstManyType Classify(const IEntity& entity, const SetTargetInputData& input) {
    // The order of these tests is the priority: an entity whose queue accepts the task is queued
    // even if it could attack at once, and attacking comes before moving.
    if (entity.TasksQueue() && entity.TasksQueue()->CanAdd(input)) {
        return SetTargetFirstManyType::toQueue;
    }
    // CanAttack guards the dereference of the active attack component on the next line.
    if (entity.CanAttack() &&
        entity.FirstActiveAttackComponent()->IsTargetValid(input) == ErrorMessage::none) {
        return SetTargetFirstManyType::attack;
    }
    return input.includeMovement && entity.CanMove(input.playerCommand) ? SetTargetFirstManyType::mvt
                                                                        : SetTargetFirstManyType::targetFirst;
}

void Serve(SetTargetFirstManyType type, std::vector<Ref<IEntity>> group, const SetTargetInputData& input) {
    // Serving an earlier group may have removed entities from this one. The empty check that
    // follows is needed for group.front().
    std::erase(group, nullptr);
    if (group.empty()) {
        return;
    }
    if (type == SetTargetFirstManyType::attack && AttackMgr()) {
        // The group attacks through one call, with its first remaining entity passed along
        // separately.
        AttackMgr()->LaunchAttack(input.ToLaunchAttackData(group, group.front()));
    } else if (type == SetTargetFirstManyType::mvt && MvtMgr()) {
        MvtMgr()->SetPathDestination(ToSetPathDestinationData(input, std::move(group)));
    } else {
        // Takes the toQueue and targetFirst groups, and also attack or mvt groups when their
        // manager is absent. Each entity is tested again because the order given to one may remove
        // another further on.
        for (const Ref<IEntity>& entity : group) {
            if (entity) {
                entity->SetTargetFirst(input);
            }
        }
    }
}

ErrorMessage Send(CommandInput command, const IEntityComponent& component, IEntity* target) {
    // The source mode and code are set here for both callers, overwriting whatever the command
    // held.
    command.sourceMode = InputMode::entity;
    command.code = component.Code();
    IInputManager* inputMgr = InputMgr();
    return inputMgr ? inputMgr->SendInput(std::move(command), component.GetEntity(), target)
                    : ErrorMessage::inactive;
}

} // namespace

SetTargetInputData ToSetTargetInputData(IEntity* entity, bool playerCommand) {
    return {.target = entity, .playerCommand = playerCommand};
}

SetTargetInputData ToSetTargetInputData(Vector3 position, bool playerCommand) {
    return {.target = position, .playerCommand = playerCommand};
}

ErrorMessage SetEntityComponentActive(const IEntityComponent& entityComponent, bool active,
                                      bool playerCommand) {
    // The flag travels as an integer, 1 for active and 0 for inactive.
    return Send({.targetMode = InputMode::setComponentActive,
                 .intValues = {active ? 1 : 0},
                 .playerCommand = playerCommand},
                entityComponent, nullptr);
}

ErrorMessage LaunchEntityComponentAction(const IEntityComponent& entityComponent, std::uint8_t actionID,
                                         const SetTargetInputData& input) {
    // The order of the integers matters to whoever reads the command: the action ID comes first,
    // the mask of the input's flags second. The input's component code goes into opCode because
    // Send fills code with that of the component being launched.
    return Send({.targetMode = InputMode::launchComponentAction,
                 .sourcePosition = ToTargetData(entityComponent.GetEntity()).position,
                 .targetPosition = input.target.position,
                 .opPosition = input.target.opPosition,
                 .intValues = {actionID, static_cast<int>(input.BooleansToMask())},
                 .opCode = input.componentCode,
                 .playerCommand = input.playerCommand},
                entityComponent, input.target.instance);
}

void SetTargetFirstMany(const std::vector<Ref<IEntity>>& entities, SetTargetInputData input) {
    // A request that already asks for attack-move keeps it. Otherwise the key counts only for a
    // player command on a list that belongs wholly to the local player, so a single missing entry
    // rules it out. The input is a copy, and the change reaches every group but not the caller.
    if (!input.isMoveAttackRequest && IsLocalPlayerFaction(entities)) {
        input.isMoveAttackRequest = input.playerCommand && AttackMgr() && AttackMgr()->CanAttackMoveWithKey();
    }
    // All are classified before any is served, since serving one may change what another would answer.
    OrderedMap<SetTargetFirstManyType, std::vector<Ref<IEntity>>> groups;
    for (const Ref<IEntity>& entity : entities) {
        if (entity) {
            groups[Classify(*entity, input)].push_back(entity);
        }
    }
    // Of five units, two that can attack the target and three that can only move make two calls:
    // one attack for the pair and one path for the three. The groups are moved out, so the map is
    // of no use after this loop.
    for (auto& [type, group] : groups) {
        Serve(type, std::move(group), input);
    }
}

bool OnSingleTaskUIRequest(const IEntityComponent& entityComponent,
                           std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                           std::vector<std::string>& disabledTaskCodes,
                           const EntityComponentTaskUIAsset* taskUIAsset, bool requireActiveComponent,
                           bool showCondition, bool enforceCanLaunchTask, bool lockedCondition,
                           const EntityComponentLockedTaskUIData* lockedData) {
    // Cleared before any check, so a refused request leaves no tasks from an earlier one.
    taskUIAttributes.clear();
    disabledTaskCodes.clear();
    const IEntity* entity = entityComponent.GetEntity();
    // The faction test has to come first, as it also turns away a null entity before CanLaunchTask
    // is called on it.
    if (!IsLocalPlayerFaction(entity) || (enforceCanLaunchTask && !entity->CanLaunchTask()) ||
        (requireActiveComponent && !entityComponent.IsActive())) {
        return false;
    }
    if (taskUIAsset && showCondition) {
        // A locked task is still listed, only marked as locked. Missing lock data is replaced by a
        // default value.
        taskUIAttributes.push_back(
            {.data = taskUIAsset->Data(),
             .locked = lockedCondition,
             .lockedData = lockedData ? *lockedData : EntityComponentLockedTaskUIData()});
    } else if (taskUIAsset) {
        disabledTaskCodes.push_back(taskUIAsset->Key());
    }
    // True means the request was accepted, not that there is a task: without an asset both lists
    // are empty here.
    return true;
}

} // namespace Warloom::WarloomHelper
