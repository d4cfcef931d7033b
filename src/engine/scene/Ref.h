#pragma once

#include "engine/scene/Cast.h"
#include "engine/scene/Tracked.h"

#include <concepts>
#include <functional>
#include <stdexcept>

namespace Engine {

/// Thrown when an absent Ref is used. The frame reports it as a fault and goes on.
class MissingReference final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// What every Ref is, whatever it points at.
class RefBase {
public:
    [[nodiscard]] Identity GetIdentity() const { return identity; }
    /// Whether it was ever given a target, which may be gone by now.
    [[nodiscard]] bool WasSet() const { return target != nullptr; }
    /// Where its target lies or lay, to be read ahead of time and never through.
    [[nodiscard]] const void* Address() const { return target; }

protected:
    friend class Remap;

    RefBase() = default;
    RefBase(void* target, Identity identity) : target(target), identity(identity) {}
    [[noreturn]] void ThrowMissing(const char* accessor) const;

    void* target = nullptr;
    Identity identity;
};

/// A weak handle: it reads as absent once its target is destroyed, and keeps no memory alive.
///
/// It converts to and from a plain pointer, so functions take `T*` or `T&` and only what is stored is a Ref.
/// Two Refs are equal when they name the same object, also after it is gone; a Ref equals nullptr when it is
/// absent. T may be incomplete wherever no Ref is made from a pointer or converted.
template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : RefBase(const_cast<std::remove_const_t<T>*>(pointer), IdentityOf(pointer)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : RefBase(Upcast(other), other.GetIdentity()) {}

    /// Null when absent.
    [[nodiscard]] T* Get() const { return identity.IsAlive() ? static_cast<T*>(target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!identity.IsAlive()) [[unlikely]] {
            ThrowMissing(__PRETTY_FUNCTION__);
        }
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }

    template <class U> bool operator==(const Ref<U>& other) const { return identity == other.GetIdentity(); }
    template <class U> bool operator==(U* pointer) const {
        return pointer ? identity == IdentityOf(pointer) : !identity.IsAlive();
    }
    bool operator==(std::nullptr_t) const { return !identity.IsAlive(); }

private:
    template <class U> static Identity IdentityOf(U* pointer) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): this is how a template asks that U be complete.
        static_assert(sizeof(U) > 0, "Include the header of the class to make a Ref from a pointer to it");
        const Tracked* tracked = Engine::As<const Tracked>(pointer);
        return tracked ? tracked->GetIdentity() : Identity();
    }
    /// The pointer of a Ref whose target is gone is never followed; it only tells that the Ref was set.
    template <class U> static void* Upcast(const Ref<U>& other) {
        T* live = other.Get();
        return live ? const_cast<std::remove_const_t<T>*>(live) : other.target;
    }

    template <class> friend class Ref;
};

/// Null when the Ref is absent or its target is no `To`.
template <class To, class From> [[nodiscard]] auto As(const Ref<From>& from) {
    return As<To>(from.Get());
}

} // namespace Engine

template <class T> struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        const Engine::Identity identity = ref.GetIdentity();
        return identity.slot + std::size_t{identity.generation} * 0x9E3779B1U;
    }
};
