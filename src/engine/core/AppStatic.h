#pragma once

#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
void ResetWithApp(void* variable, void (*reset)(void*));
/// Destroys the values of all AppStatic variables, the one first used last.
void ResetAppStatics();
} // namespace Detail

/// A static variable that is one per app: made at first use, kept across scene loads, and back at its
/// initial value when the app restarts. An `AppStatic<Ref<T>>` has the arrow of its target.
///
///     static inline Engine::AppStatic<int> cachedLevel{-1};
template <class T> class AppStatic {
public:
    AppStatic() : make([] { return new T(); }) {}
    explicit AppStatic(T initial) : make([initial = std::move(initial)] { return new T(initial); }) {}
    AppStatic(const AppStatic&) = delete;
    AppStatic& operator=(const AppStatic&) = delete;

    T& operator*() {
        if (!value) [[unlikely]] {
            Make();
        }
        return *value;
    }
    decltype(auto) operator->() {
        if constexpr (requires(T & target) { target.operator->(); }) {
            return **this;
        } else {
            return &**this;
        }
    }
    AppStatic& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

private:
    void Make() {
        value = make();
        Detail::ResetWithApp(this, [](void* variable) {
            delete std::exchange(static_cast<AppStatic*>(variable)->value, nullptr);
        });
    }

    std::function<T*()> make;
    T* value = nullptr;
};

} // namespace Engine
