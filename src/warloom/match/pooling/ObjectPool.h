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
        Compact();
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
            std::vector<Ref<T>>& inUse = ListFor(*instance);
            InUseSlot(Pooled(*instance)) = inUse.size();
            inUse.emplace_back(instance);
            ++listed;
            instance->SetEnabled(true);
            instance->Object().SetPosition({});
        }
        return instance;
    }

    /// Takes an instance back, or forgets one that is being `destroyed`.
    virtual void Despawn(T& instance, bool destroyed = false) {
        // Its slot is emptied rather than erased, so that a despawn need not walk all those in use (a hover
        // bar's, at each death, walked every unit's); the empty slots go when they are half of all.
        if (const std::size_t list = InUseList(Pooled(instance)); list < active.size()) {
            std::vector<Ref<T>>* inUse = &ListAt(list);
            const std::size_t slot = InUseSlot(Pooled(instance));
            if (slot < inUse->size() && (*inUse)[slot] == Ref<T>(&instance)) {
                (*inUse)[slot] = nullptr;
                if (++vacated * 2 > listed) {
                    Compact();
                }
            }
        }
        if (!destroyed) {
            Park(instance);
        }
    }

private:
    static IPoolableObject& Pooled(T& instance) { return instance; }

    std::vector<Ref<T>>& ListAt(std::size_t list) {
        return (active.begin() + static_cast<std::ptrdiff_t>(list))->second;
    }

    /// The list for the instance's code, looked up by the code only the first time: the lists are never
    /// removed, so the place found stays its own, and a burst of hits need not compare codes at each.
    std::vector<Ref<T>>& ListFor(T& instance) {
        std::size_t& list = InUseList(Pooled(instance));
        if (list >= active.size()) {
            const std::string& code = Pooled(instance).Code();
            list = static_cast<std::size_t>(std::ranges::find(active, code, &ActiveInstances::Entry::first) -
                                            active.begin());
            if (list == active.size()) {
                active[code];
            }
        }
        return ListAt(list);
    }

    /// Drops the empty slots, and those of instances destroyed while in use, keeping the others' order.
    void Compact() {
        listed = 0;
        for (auto& entry : active) {
            std::erase(entry.second, nullptr);
            for (std::size_t slot = 0; slot < entry.second.size(); ++slot) {
                InUseSlot(Pooled(*entry.second[slot])) = slot;
            }
            listed += entry.second.size();
        }
        vacated = 0;
    }

    void PreSpawn(const SceneObject& original) final {
        if (T* instance = Get(original.GetComponent<T>(), true)) {
            Despawn(*instance, false);
        }
    }

    ActiveInstances active;
    std::size_t listed = 0;  ///< Slots in `active`, empty ones included.
    std::size_t vacated = 0; ///< Slots emptied by a despawn since the last compaction.
};

} // namespace Warloom
