#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/contracts/IPoolableObject.h"

#include <map>

namespace Warloom {

/// Instances to make when the match starts, so that its first seconds need not.
struct PoolableObjectSpawnData {
    static void Describe(Engine::Class<PoolableObjectSpawnData>& type);

    Ref<SceneObject> original; ///< `template` in content.
    int amount = 0;
};

/// The waiting side of an ObjectPool, which does not depend on the kind of object.
class ObjectPoolBase : public virtual IGameService {
public:
    static void Describe(Engine::Class<ObjectPoolBase>& type);

    void Init(IGameManager& manager) override;

protected:
    /// Where a service that is a pool does its own set-up.
    virtual void OnObjectPoolInit() {}

    /// The instance of the template's code that has waited longest, after making one if need be or if forced.
    IPoolableObject* Take(const IPoolableObject* original, bool forceNewInstance);
    /// An instance that is waiting already keeps its place.
    void Park(IPoolableObject& instance);
    static std::size_t& InUseSlot(IPoolableObject& instance) { return instance.inUseSlot; }
    static std::size_t& InUseList(IPoolableObject& instance) { return instance.inUseList; }

    IGameManager* gameMgr = nullptr;
    IGameLoggingService* logger = nullptr;

private:
    /// First in, first out, without allocating once it has grown.
    class Queue {
    public:
        void Push(IPoolableObject& instance);
        /// Skips instances that were destroyed while they waited. Null when none is left.
        IPoolableObject* Pop();

    private:
        std::vector<Ref<IPoolableObject>> instances;
        std::size_t front = 0;
    };

    /// Makes one more waiting instance, if the object carries the pool's kind of component.
    virtual void PreSpawn(const SceneObject& original) = 0;

    std::vector<PoolableObjectSpawnData> preSpawnData;
    std::map<std::string, Queue, std::less<>> waiting;
};

} // namespace Warloom
