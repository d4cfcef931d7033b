/*
 * Tracks the task inputs of the match's entities and turns their launch counts into plain data.
 * Global events fill and empty the tracker: an input is added once it is initialized, and an
 * entity's inputs go when it dies. Separately, initial data can be stored here and looked up by
 * entity key, component code and task ID.
 */
#include "warloom/entities/tasks/TaskManager.h"

#include "engine/input/Input.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IEntityComponentTaskInput.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map* map, const typename Map::key_type& key) {
    // Passes a null map on as null, so that lookups can be chained through nested maps without a
    // test at each level.
    return map && map->contains(key) ? &map->at(key) : nullptr;
}

} // namespace

void TaskManager::Describe(Engine::Class<TaskManager>& type) {
    type.Base<Engine::Component>();
    type.Field("awaitingTask", &TaskManager::awaitingTask);
    type.Field("tasksQueueKey", &TaskManager::tasksQueueKey);
}

void TaskManager::Init(IGameManager& gameMgr) {
    auto& globalEvent = *gameMgr.GetService<IGlobalEventPublisher>();
    globalEvent.EntityComponentTaskInputInitializedGlobal.Subscribe(this, &TaskManager::Track);
    // Both death events may name the same entity; erasing a key that is already gone does nothing.
    globalEvent.EntityDeadGlobal.Subscribe(this, &TaskManager::Forget);
    // This alone is raised for an entity that is cleared off the field.
    globalEvent.FactionEntityDeadGlobal.Subscribe(this, &TaskManager::Forget);
}

bool TaskManager::IsTaskQueueEnabled() const {
    // Deliberately the default key, whatever the player has bound.
    return tasksQueueKey && Engine::Input::KeyHeld(tasksQueueKey->DefaultKeyCode());
}

void TaskManager::Track(IEntityComponentTaskInput& taskInput) {
    taskInputs[taskInput.GetEntity()].emplace_back(&taskInput);
}

EntityComponentTaskInputDataMap TaskManager::EntityComponentTaskInputTrackerToData() const {
    EntityComponentTaskInputDataMap data;
    for (const auto& [entity, inputs] : taskInputs) {
        for (const IEntityComponentTaskInput* input : inputs) {
            // References that have become empty are left out, as all three keys are read through
            // them.
            if (entity && input && input->SourceComponent()) {
                data[entity->Key()][input->SourceComponent()->Code()][input->ID()] = {input->LaunchTimes()};
            }
        }
    }
    return data;
}

bool TaskManager::TryGetEntityComponentTaskInputInitialData(const IEntityComponent& sourceComponent,
                                                            int taskID,
                                                            EntityComponentTaskInputData& data) const {
    const auto* ofEntity = Find(&initialData, sourceComponent.GetEntity()->Key());
    const auto* ofTask = Find(Find(ofEntity, sourceComponent.Code()), taskID);
    // On a miss the caller's data is overwritten with defaults, so no old values remain. If the
    // entity is known but the component code is not, the inner Find gives null, the outer one
    // passes it on, and the result is false.
    data = ofTask ? *ofTask : EntityComponentTaskInputData();
    return ofTask != nullptr;
}

} // namespace Warloom
