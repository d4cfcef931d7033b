#pragma once

#include "engine/scene/Tracked.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Names one subscription of a lambda, for unsubscribing.
enum class Subscription : std::uint64_t { none };

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&& other) noexcept
        : handlers(std::move(other.handlers)), objects(std::move(other.objects)),
          retired(std::exchange(other.retired, 0)) {}
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase();

    /// Harmless for a subscription that has ended.
    void Unsubscribe(Subscription subscription);
    void UnsubscribeAll(const Tracked* owner);
    void Clear();

    [[nodiscard]] int SubscriberCount() const;
    [[nodiscard]] bool HasSubscribers() const;

protected:
    using Callee = std::array<std::uintptr_t, 2>; ///< The bytes of a member function pointer, or a token.
    /// `arguments` points at a tuple of references to the arguments of the raise.
    using Thunk = void (*)(void* object, Callee callee, void* arguments);

    struct Handler {
        Identity owner;
        void* object;
        Callee callee;
        Thunk thunk;
        std::shared_ptr<void> closure; ///< Keeps `object` when that is a lambda.
        std::uint64_t removedAt = 0;   ///< Raises that began before this moment still call it.

        [[nodiscard]] bool IsSubscribed() const { return removedAt == 0 && owner.IsAlive(); }
    };

    void Add(Identity owner, void* object, Callee callee, Thunk thunk);
    Subscription AddClosure(Identity owner, std::shared_ptr<void> closure, Thunk thunk);
    void Remove(const void* object, Identity owner, Callee callee);
    bool HandOver(const void* object, Identity owner, Callee callee, void* successor,
                  Identity successorOwner);
    void Dispatch(void* arguments);

    std::vector<Handler> handlers;

private:
    class Raising;

    void Retire(Handler& handler);
    void SweepIfMostlyRetired();
    void Sweep();

    /// The object of each handler, in the same order: a removal looks for its handler among these, as an
    /// event that every unit hears loses one at each death, and its handlers are a line of memory each.
    std::vector<const void*> objects;
    Raising* raising = nullptr; ///< The innermost raise under way.
    std::size_t retired = 0;    ///< Handlers removed outside a raise and not yet swept away.
    bool needsSweep = false;
};

/// A list of handlers that are called in order, on the spot.
///
///     Event<IEntity&, const DeadEventArgs&> EntityDead;
///     health.EntityDead.Subscribe(this, &Entity::HandleEntityDead);
///
/// A handler may take base types, and may leave out trailing arguments. A raise calls the handlers as they
/// were when it began, except those whose owner has been destroyed; it allocates nothing, and the event
/// itself may be destroyed meanwhile. A handler can be subscribed twice; unsubscribing removes the last.
template <class... Arguments> class Event : public EventBase {
public:
    using EventBase::Unsubscribe;

    template <class Owner, class Method, class Class> void Subscribe(Owner* owner, Method Class::*method) {
        Add(owner->GetIdentity(), static_cast<Class*>(owner), Bytes(method), &CallMethod<Method, Class>);
    }
    template <class Owner, class Method, class Class> void Unsubscribe(Owner* owner, Method Class::*method) {
        Remove(static_cast<Class*>(owner), owner->GetIdentity(), Bytes(method));
    }
    /// Where `owner`'s subscription to `method` is the last that a raise would call and no raise is under
    /// way, moves it to `successor`, as an unsubscribe and a subscribe would leave the handlers, and answers
    /// true; otherwise does nothing and answers false, for the caller to make those two calls.
    template <class Owner, class Method, class Class>
    bool HandOver(Owner* owner, Owner* successor, Method Class::*method) {
        return EventBase::HandOver(static_cast<Class*>(owner), owner->GetIdentity(), Bytes(method),
                                   static_cast<Class*>(successor), successor->GetIdentity());
    }

    /// The lambda is called for as long as `owner` exists.
    template <class Lambda>
    requires(!std::is_member_pointer_v<Lambda>) Subscription Subscribe(const Tracked* owner, Lambda lambda) {
        return AddClosure(owner->GetIdentity(), std::make_shared<Lambda>(std::move(lambda)),
                          [](void* object, Callee, void* arguments) {
                              Call(*static_cast<Lambda*>(object), *static_cast<Packed*>(arguments));
                          });
    }

    void Raise(Arguments... arguments) {
        if (!handlers.empty()) {
            Packed packed(arguments...);
            Dispatch(&packed);
        }
    }

private:
    using Packed = std::tuple<Arguments&...>;

    template <class Pointer> static Callee Bytes(Pointer method) {
        static_assert(sizeof method == sizeof(Callee));
        Callee bytes;
        std::memcpy(&bytes, &method, sizeof bytes);
        return bytes;
    }

    template <class Method, class Class> static void CallMethod(void* object, Callee bytes, void* arguments) {
        Method Class::*method = nullptr;
        std::memcpy(&method, &bytes, sizeof method);
        Call(method, *static_cast<Packed*>(arguments), static_cast<Class*>(object));
    }

    /// Passes as many of the leading arguments as the handler takes.
    template <std::size_t Count = sizeof...(Arguments), class Function, class... Self>
    static void Call(Function& function, Packed& packed, Self... self) {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            if constexpr (std::is_invocable_v<Function&, Self..., std::tuple_element_t<Index, Packed>...>) {
                std::invoke(function, self..., std::get<Index>(packed)...);
            } else {
                static_assert(Count > 0, "The handler does not fit the event");
                Call<Count - 1>(function, packed, self...);
            }
        }
        (std::make_index_sequence<Count>());
    }
};

} // namespace Engine
