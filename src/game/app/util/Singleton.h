#pragma once

#include "game/app/util/InstanceCreator.h"

namespace Game {

/// The base of a component T of which a scene has one. A second one destroys its own object.
template <class T> class Singleton : public Engine::Component {
public:
    /// Looks through the scene when none has woken yet. Null, with a warning, when there is none.
    [[nodiscard]] static T* Instance() {
        if (!*instance) {
            instance = Engine::Scene::Current().FindComponent<T>();
        }
        if (!*instance) {
            Log::Warning(Format("An instance of {0} is needed in the scene, but there is none.",
                                Engine::TypeName<T>()));
        }
        return *instance;
    }
    [[nodiscard]] static bool IsInstance() { return *instance != nullptr; }

protected:
    void OnWake() override { claimInstance(*instance, static_cast<T&>(*this)); }

private:
    Singleton() = default;
    friend T;

    static inline AppStatic<Ref<T>> instance;
};

} // namespace Game
