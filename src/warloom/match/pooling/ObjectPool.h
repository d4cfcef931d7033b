#pragma once

#include "warloom/match/pooling/ObjectPoolBase.h"
#include "warloom/match/pooling/PoolableObjectSpawnInput.h"

namespace Warloom {

/// The base of a service that reuses objects of kind T, which come and go too often to be created each time.
/// A subclass adds a Spawn that takes its own spawn input and places the instance.
template <class T> class ObjectPool : public ObjectPoolBase {
public:
    using ActiveInstances = OrderedMap<std::string, std::vector<Ref<T>>>;

    /// The instances in use, by code and in spawn order. It changes with every spawn and despawn.
    [[nodiscard]] const ActiveInstances& ActiveDic() {
        for (auto& entry : active) {
            std::erase(entry.second, nullptr);
        }
        return active;
    }

    /// An instance that is neither waiting nor in use; null without a template.
    T* Get(const T* original, bool forceNewInstance = false) {
        return As<T>(Take(original, forceNewInstance));
    }

    /// An enabled instance at the origin; null without a template.
    T* Spawn(const T* original) {
        T* instance = Get(original);
        if (instance) {
            active[Pooled(*instance).Code()].emplace_back(instance);
            instance->SetEnabled(true);
            instance->Object().SetPosition({});
        }
        return instance;
    }

    /// Takes an instance back, or forgets one that is being `destroyed`.
    virtual void Despawn(T& instance, bool destroyed = false) {
        if (auto* inUse = active.Find(Pooled(instance).Code())) {
            const Ref<T> leaving = &instance;
            std::erase_if(*inUse, [&](const Ref<T>& other) { return other == leaving || !other; });
        }
        if (!destroyed) {
            Park(instance);
        }
    }

private:
    static IPoolableObject& Pooled(T& instance) { return instance; }

    void PreSpawn(const SceneObject& original) final {
        if (T* instance = Get(original.GetComponent<T>(), true)) {
            Despawn(*instance, false);
        }
    }

    ActiveInstances active;
};

} // namespace Warloom
