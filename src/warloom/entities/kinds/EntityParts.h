#pragma once

#include "warloom/entities/contracts/IEntity.h"

namespace Warloom {

/// The parts that every kind of entity may have, found once so that nothing searches the scene per frame.
struct EntityParts {
    PartsByCode<IEntityComponent> components;
    PartsByCode<IEntityTargetComponent> targetComponents;
    PartsByCode<IEntityTargetProgressComponent> progressComponents;
    PartsByCode<IAttackComponent> attackComponentsByCode;
    PartsByCode<IAddableUnit> addableUnitComponents;
    std::vector<Ref<IAttackComponent>> attackComponents;
    std::vector<Ref<IPendingTaskEntityComponent>> pendingTaskComponents;

    Ref<IEntityHealth> health;
    Ref<IMovementComponent> movement;
    Ref<IAnimatorController> animatorController;
    Ref<IEntitySelection> selection;
    Ref<IEntitySelectionMarker> selectionMarker;
    Ref<IEntityWorkerManager> workerMgr;
    Ref<Engine::AudioSource> audioSource;
    Ref<IPendingTasksHandler> pendingTasksHandler;
    Ref<IEntityTasksQueueHandler> tasksQueue;
    Ref<IEntityMinimapIconHandler> minimapIconHandler;
};

} // namespace Warloom
