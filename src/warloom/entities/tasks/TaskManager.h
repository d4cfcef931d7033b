/*
 * Declares the service that holds the awaiting task, answers whether the queue key is held and
 * keeps launch data of task inputs. Live inputs and initial data are separate stores: the tracker
 * is read to export data, while lookups of initial data never touch it.
 */
#pragma once

#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"
#include "warloom/entities/contracts/ITaskManager.h"

#include <unordered_map>

namespace Warloom {

class ControlType;
class IEntityComponentTaskInput;

/// The match's task service.
class TaskManager final : public virtual ITaskManager {
public:
    static void Describe(Engine::Class<TaskManager>& type);

    void Init(IGameManager& gameMgr) override;

    EntityComponentAwaitingTask& AwaitingTask() override { return awaitingTask; }
    bool IsTaskQueueEnabled() const override;

    EntityComponentTaskInputDataMap EntityComponentTaskInputTrackerToData() const override;
    const EntityComponentTaskInputDataMap& EntityComponentTaskInputInitialData() const override {
        return initialData;
    }
    void ResetEntityComponentTaskInputInitialData(EntityComponentTaskInputDataMap newInitialData) override {
        initialData = std::move(newInitialData);
    }
    bool TryGetEntityComponentTaskInputInitialData(const IEntityComponent& sourceComponent, int taskID,
                                                   EntityComponentTaskInputData& data) const override;

private:
    void Track(IEntityComponentTaskInput& taskInput);
    void Forget(IEntity& entity) { taskInputs.erase(&entity); }

    EntityComponentAwaitingTask awaitingTask;
    Ref<ControlType> tasksQueueKey;
    // Replaced as a whole by the reset. Events do not change it, so entries stay when their entity
    // dies.
    EntityComponentTaskInputDataMap initialData;
    // Grouped by entity, so that one erase in Forget drops all inputs of a dead one.
    std::unordered_map<Ref<IEntity>, std::vector<Ref<IEntityComponentTaskInput>>> taskInputs;
};

} // namespace Warloom
