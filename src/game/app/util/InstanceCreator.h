#pragma once

#include "game/Forward.h"

namespace Game {

namespace InstanceCreator {

/// A new component on an object of its own, which stays across scene changes.
template <class T> T& Create() {
    SceneObject& object = Engine::CreateObject("T");
    Engine::Scene::KeepAcrossLoads(object);
    return object.AddComponent<T>();
}

/// The single T that is made at first use.
template <class T> T& Shared() {
    static AppStatic<Ref<T>> instance;
    if (!*instance) {
        instance = &Create<T>();
    }
    return **instance;
}

} // namespace InstanceCreator

/// Makes `candidate` the single instance, unless there is another: then its object is destroyed.
template <class T> bool claimInstance(Ref<T>& instance, T& candidate) {
    if (instance && instance != &candidate) {
        Engine::Destroy(&candidate.Object());
        return false;
    }
    instance = &candidate;
    return true;
}

} // namespace Game
