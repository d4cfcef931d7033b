/*
 * Keeps an event's handlers in two parallel vectors and calls them in order of subscription, while
 * letting them subscribe, unsubscribe, raise again or even destroy the event. Dispatch puts a
 * Raising on the stack, which links the nested raises of one event, and the counter moment tells
 * it which removals came after it began. A removal only marks its handler; Sweep compacts both
 * vectors once no raise is under way, so that the indices of a running loop hold.
 */
#include "engine/scene/Event.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Engine {

namespace {
/// Orders raises and removals, and numbers the subscriptions of lambdas.
std::uint64_t moment = 0;
} // namespace

/// One raise under way. While there is any, handlers are only marked and appended, never moved.
class EventBase::Raising {
public:
    explicit Raising(EventBase& raised) : event(&raised), handlers(&raised.handlers), outer(raised.raising) {
        raised.raising = this;
    }
    Raising(const Raising&) = delete;
    Raising& operator=(const Raising&) = delete;
    // Only the outermost raise sweeps, as compacting would shift the indices that an outer loop
    // still counts by. This runs also when a handler throws.
    ~Raising() {
        if (event) {
            event->raising = outer;
            if (!outer && event->needsSweep) {
                event->Sweep();
            }
        }
    }

    /// The event is being destroyed: the outermost raise keeps its handlers for all of them.
    std::vector<Handler>* Orphan() {
        // Moving the vector leaves its elements where they are, so the handler that is running
        // stays intact, and the nested raises all read on from this one list.
        if (!outer) {
            orphans = std::move(*handlers);
        }
        event = nullptr;
        handlers = outer ? outer->Orphan() : &orphans;
        return handlers;
    }

    EventBase* event;
    std::vector<Handler>* handlers;

private:
    Raising* outer;
    std::vector<Handler> orphans;
};

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    if (raising) {
        std::exchange(raising, nullptr)->Orphan();
    }
    handlers = std::move(other.handlers);
    objects = std::move(other.objects);
    retired = std::exchange(other.retired, 0);
    return *this;
}

EventBase::~EventBase() {
    if (raising) {
        raising->Orphan();
    }
}

void EventBase::Add(Identity owner, void* object, Callee callee, Thunk thunk) {
    // An event that is seldom raised must not collect the handlers of dead owners without end.
    if (!raising && handlers.size() == handlers.capacity()) {
        // With 8 handlers at capacity 8 of which 3 are live, the sweep leaves 3 and reserve(6)
        // changes nothing, so 5 more fit before the next sweep; with all 8 live, the room grows to
        // at least 16.
        Sweep();
        handlers.reserve(handlers.size() * 2);
        objects.reserve(handlers.capacity());
    }
    handlers.push_back({owner, object, callee, thunk, nullptr});
    objects.push_back(object);
}

Subscription EventBase::AddClosure(Identity owner, std::shared_ptr<void> closure, Thunk thunk) {
    const std::uint64_t token = ++moment;
    Add(owner, closure.get(), {token, 0}, thunk);
    handlers.back().closure = std::move(closure);
    return Subscription{token};
}

void EventBase::Remove(const void* object, Identity owner, Callee callee) {
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (objects[i] != object) {
            continue;
        }
        if (Handler& handler = handlers[i];
            handler.callee == callee && handler.owner == owner && !handler.removedAt) {
            Retire(handler);
            SweepIfMostlyRetired();
            return;
        }
    }
}

bool EventBase::HandOver(const void* object, Identity owner, Callee callee, void* successor,
                         Identity successorOwner) {
    if (raising) {
        return false;
    }
    // Only the last live handler can change hands in place, since a new subscription would stand
    // last too. Of two live handlers followed by a retired one, the second can be handed over and
    // the first cannot.
    for (std::size_t i = handlers.size(); i-- > 0;) {
        Handler& handler = handlers[i];
        if (!handler.IsSubscribed()) {
            continue;
        }
        if (objects[i] != object || handler.callee != callee || handler.owner != owner) {
            return false;
        }
        handler.owner = successorOwner;
        handler.object = successor;
        objects[i] = successor;
        return true;
    }
    return false;
}

void EventBase::Unsubscribe(Subscription subscription) {
    for (Handler& handler : handlers) {
        // A member function has no closure, so its bytes are not compared with a token.
        if (handler.closure && Subscription{handler.callee[0]} == subscription && !handler.removedAt) {
            Retire(handler);
            SweepIfMostlyRetired();
            return;
        }
    }
}

void EventBase::UnsubscribeAll(const Tracked* owner) {
    for (std::size_t i = handlers.size(); i-- > 0;) {
        if (handlers[i].owner == owner->GetIdentity() && !handlers[i].removedAt) {
            Retire(handlers[i]);
        }
    }
    SweepIfMostlyRetired();
}

void EventBase::Clear() {
    for (std::size_t i = handlers.size(); i-- > 0;) {
        if (!handlers[i].removedAt) {
            Retire(handlers[i]);
        }
    }
    SweepIfMostlyRetired();
}

void EventBase::Retire(Handler& handler) {
    // A raise that began at moment 7 still calls a handler removed at 8, while a nested raise that
    // begins at 8 skips it. During a raise the closure is kept, as it may be the one running.
    handler.removedAt = ++moment;
    if (raising) {
        needsSweep = true;
    } else {
        // Left in its place, so that a removal need not move all the handlers after it: an event that every
        // unit hears loses one at each death. No raise calls it, and its lambda, which none is running, goes.
        handler.closure.reset();
        ++retired;
    }
}

void EventBase::SweepIfMostlyRetired() {
    // 5 retired of 9 cause a sweep, 4 of 8 do not, so a sweep from here drops more handlers than
    // it keeps.
    if (!raising && retired * 2 > handlers.size()) {
        Sweep();
    }
}

void EventBase::Sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i].IsSubscribed()) {
            if (kept != i) {
                handlers[kept] = std::move(handlers[i]);
                objects[kept] = objects[i];
            }
            ++kept;
        }
    }
    handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(kept), handlers.end());
    objects.resize(kept);
    needsSweep = false;
    retired = 0;
}

int EventBase::SubscriberCount() const {
    return static_cast<int>(std::ranges::count_if(handlers, &Handler::IsSubscribed));
}

bool EventBase::HasSubscribers() const {
    return std::ranges::any_of(handlers, &Handler::IsSubscribed);
}

void EventBase::Dispatch(void* arguments) {
    Raising raise(*this);
    const std::uint64_t began = moment;
    // Handlers appended during the raise lie beyond this count and wait for the next one. Each
    // turn looks the list up again, as a subscription may reallocate it and Orphan may replace it.
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Handler& handler = (*raise.handlers)[i];
        if (!handler.owner.IsAlive()) {
            if (raise.event) {
                raise.event->needsSweep = true;
            }
        } else if (handler.removedAt == 0 || handler.removedAt > began) {
            handler.thunk(handler.object, handler.callee, arguments);
        }
    }
}

} // namespace Engine
