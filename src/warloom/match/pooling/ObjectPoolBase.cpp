/*
 * Fills and serves the queues of waiting instances, one for each template code. Init pre-spawns
 * into them, Take hands out from them and Park puts instances back. The isWaitingInPool flag on
 * each instance, kept by Push and Pop, stops it from being queued twice.
 */
#include "warloom/match/pooling/ObjectPoolBase.h"

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/WarloomOptimizations.h"

namespace Warloom {

using WarloomOptimizations::POOLABLE_OBJECT_INACTIVE_POSITION;

void PoolableObjectSpawnData::Describe(Engine::Class<PoolableObjectSpawnData>& type) {
    type.Field("template", &PoolableObjectSpawnData::original);
    type.Field("amount", &PoolableObjectSpawnData::amount);
}

void ObjectPoolBase::Describe(Engine::Class<ObjectPoolBase>& type) {
    type.Base<Component>();
    type.Field("preSpawnData", &ObjectPoolBase::preSpawnData);
}

void ObjectPoolBase::Init(IGameManager& manager) {
    // Set before the pre-spawning, because Take yields null without it.
    gameMgr = &manager;
    logger = manager.GetService<IGameLoggingService>();
    for (const PoolableObjectSpawnData& row : preSpawnData) {
        for (int i = 0; row.original && i < row.amount; ++i) {
            // Forces a new instance each time. Otherwise the second turn would take out the one
            // that the first had just parked, and an amount of 3 would leave one waiting.
            PreSpawn(*row.original);
        }
    }
    OnObjectPoolInit();
}

IPoolableObject* ObjectPoolBase::Take(const IPoolableObject* original, bool forceNewInstance) {
    if (!Engine::Exists(original) || !gameMgr) {
        return nullptr;
    }
    Queue& queue = waiting[original->Code()];
    if (IPoolableObject* instance = forceNewInstance ? nullptr : queue.Pop()) {
        return instance;
    }
    IPoolableObject& made = Engine::Instantiate(*original, POOLABLE_OBJECT_INACTIVE_POSITION, Quaternion());
    made.Init(*gameMgr);
    // Queued rather than returned directly, so that a forced call still hands out the
    // longest-waiting instance and the new one takes its turn.
    queue.Push(made);
    return queue.Pop();
}

void ObjectPoolBase::Park(IPoolableObject& instance) {
    instance.SetEnabled(false);
    instance.Object().SetParent(nullptr);
    instance.Object().SetPosition(POOLABLE_OBJECT_INACTIVE_POSITION);
    waiting[instance.Code()].Push(instance);
}

void ObjectPoolBase::Queue::Push(IPoolableObject& instance) {
    if (std::exchange(instance.isWaitingInPool, true)) {
        return;
    }
    // Drops the used-up front once it exceeds half the list: with 9 entries and front at 5, five
    // go, four stay and front returns to 0.
    if (front > instances.size() / 2) {
        instances.erase(instances.begin(),
                        instances.begin() + static_cast<std::ptrdiff_t>(std::exchange(front, 0)));
    }
    instances.emplace_back(&instance);
}

IPoolableObject* ObjectPoolBase::Queue::Pop() {
    while (front < instances.size()) {
        // A destroyed instance reads as null; front moves past it all the same.
        if (IPoolableObject* instance = instances[front++]) {
            instance->isWaitingInPool = false;
            return instance;
        }
    }
    return nullptr;
}

} // namespace Warloom
