/*
 * Exercises the order in which an event calls its subscribers, and what happens when the list, an
 * owner or the event itself changes during a raise. Listeners append their letter to one shared
 * string, and Raise() returns that string and empties it, so a result such as "aba" is the exact
 * order of calls in one raise. A listener's `then` action makes changes from inside a handler.
 */
#include "engine/scene/Event.h"

#include <gtest/gtest.h>

#include <cctype>

namespace Engine {
namespace {

// The event passes a Cat and an int, while the listeners' methods take a const Animal and nothing
// more: a handler may accept a base class and leave out trailing arguments.
struct Animal {};
struct Cat : Animal {};

// Deriving from Tracked lets the event notice that a listener has been destroyed without
// unsubscribing.
struct Listener : Tracked {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear(const Animal& /*sender*/) {
        heard += name;
        // The action is taken out before it is called, so a raise nested inside it reaches this
        // listener again without running it twice.
        if (const auto once = std::exchange(then, nullptr)) {
            once();
        }
    }
    void HearLoudly(const Animal& /*sender*/) { heard += static_cast<char>(std::toupper(name)); }

    std::string& heard;
    char name;
    std::function<void()> then;
};

class EventTest : public ::testing::Test {
protected:
    void Add(Listener& listener) { event->Subscribe(&listener, &Listener::Hear); }
    void Remove(Listener& listener) { event->Unsubscribe(&listener, &Listener::Hear); }
    // The string belongs to the fixture and not to the event, so it can still be returned when a
    // handler has destroyed the event.
    std::string Raise() {
        event->Raise(cat, 1);
        return std::exchange(heard, {});
    }

    // Held by pointer so that a handler can destroy it in the middle of a raise.
    std::unique_ptr<Event<Cat&, int>> event = std::make_unique<Event<Cat&, int>>();
    Cat cat;
    // Must stand before the listeners, which are constructed with a reference to it.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Listener c{heard, 'c'};
};

TEST_F(EventTest, DuplicatesAreCalledAndRemovedLastFirst) {
    Add(a), Add(b), Add(a);
    EXPECT_EQ(Raise(), "aba");
    // Of a's two subscriptions the later one goes, leaving "ab" and not "ba". Removing c, which
    // was never added, changes nothing.
    Remove(a), Remove(c);
    EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventTest, ManyRemovedOneByOneLeaveTheRestInOrderAndLetTheirLambdasGo) {
    std::vector<std::unique_ptr<Listener>> listeners;
    std::string expected;
    // 'A' to 'z' are 58 neighbouring ASCII codes, so there are 58 listeners with a letter or sign
    // of their own.
    for (char name = 'A'; name <= 'z'; ++name) {
        listeners.push_back(std::make_unique<Listener>(heard, name));
        Add(*listeners.back());
        expected += name;
    }
    auto kept = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = kept;
    // The lambda is given the sole ownership of the number, so `watched` expires as soon as the
    // event lets the lambda go.
    const Subscription lambda = event->Subscribe(&a, [kept = std::move(kept)](Cat&) { ++*kept; });
    event->Unsubscribe(lambda);
    EXPECT_TRUE(watched.expired()) << "a removed lambda is kept";

    // Removals with and without raises between, a re-subscription among them, until the removed are most.
    for (std::size_t i = 0; i < listeners.size(); i += 2) {
        Remove(*listeners[i]);
        std::erase(expected, listeners[i]->name);
        // The one at index 20 is subscribed again right after its removal and must now be heard at
        // the end, not in its old place.
        if (i == 20) {
            Add(*listeners[i]);
            expected += listeners[i]->name;
        }
        if (i % 6 == 0) {
            EXPECT_EQ(Raise(), expected) << "after " << listeners[i]->name << " left";
        }
    }
    EXPECT_EQ(Raise(), expected);
    EXPECT_EQ(event->SubscriberCount(), static_cast<int>(expected.size()));
    // Past half of them removed, so that they are swept away: a removal still finds its own among those
    // that moved up.
    for (const std::size_t i : {1, 3, 5, 7, 57, 20}) {
        // Index 57 is the last of the first round and 20 the one that was subscribed again behind
        // it, so the list's tail is tried as well as its front.
        Remove(*listeners[i]);
        std::erase(expected, listeners[i]->name);
        EXPECT_EQ(Raise(), expected) << "after " << listeners[i]->name << " left";
    }
    event->Clear();
    EXPECT_FALSE(event->HasSubscribers());
    EXPECT_EQ(Raise(), "");
}

// A handover must leave every later raise as an unsubscribe and a subscribe would, or do nothing.
TEST_F(EventTest, AHandoverIsMadeOnlyWhereItIsTheSameAsAnUnsubscribeAndASubscribe) {
    // True means that the last subscription now calls `to` in the same place; false means that
    // nothing was changed.
    const auto handOver = [&](Listener& from, Listener& to) {
        return event->HandOver(&from, &to, &Listener::Hear);
    };
    Add(a), Add(b);
    EXPECT_TRUE(handOver(b, c));
    EXPECT_EQ(Raise(), "ac");
    Remove(c);
    EXPECT_EQ(Raise(), "a") << "the successor's subscription is its own";

    // The order is now a, b, a. Moving b's subscription to c in place would give "aca", while
    // unsubscribing and subscribing would give "aac".
    Add(b), Add(a);
    EXPECT_FALSE(handOver(b, c)) << "one heard after it";
    EXPECT_EQ(Raise(), "aba");
    {
        Listener gone{heard, 'g'};
        Add(gone);
    }
    EXPECT_TRUE(handOver(a, c)) << "past one whose owner is gone";
    EXPECT_EQ(Raise(), "abc");
    Add(b), Remove(b);
    EXPECT_TRUE(handOver(c, a)) << "past one unsubscribed";
    EXPECT_EQ(Raise(), "aba");

    // Outside a raise this handover would be made, as a is the last in the list.
    a.then = [&] { EXPECT_FALSE(handOver(a, c)) << "within a raise"; };
    EXPECT_EQ(Raise(), "aba");

    event->Subscribe(&a, &Listener::HearLoudly);
    EXPECT_FALSE(handOver(a, c)) << "the last is the same listener's other method";
    EXPECT_EQ(Raise(), "abaA");
}

TEST_F(EventTest, EditsDuringARaiseChangeOnlyLaterRaises) {
    Add(a), Add(b);
    // The outer raise still calls b, which was there when it began, and doesn't call c. The nested
    // raise begins after the edits and calls a and c, hence "a(ac)b".
    a.then = [&] {
        Remove(b), Add(c);
        heard += '(';
        event->Raise(cat, 2);
        heard += ')';
    };
    EXPECT_EQ(Raise(), "a(ac)b");
    EXPECT_EQ(Raise(), "ac");
}

TEST_F(EventTest, AHandlerEndsWithItsOwnerEvenInTheMiddleOfARaise) {
    auto owner = std::make_unique<Listener>(heard, 'x');
    Add(a), Add(*owner);
    event->Subscribe(owner.get(), [&](Cat&, int) { heard += 'y'; });
    const Subscription kept = event->Subscribe(&b, [&](Cat&, int value) { heard += std::to_string(value); });
    // The owner dies while a is being called, so neither its method nor its lambda runs, but b's
    // lambda behind them still gets the 1.
    a.then = [&] { owner.reset(); };
    EXPECT_EQ(Raise(), "a1");
    event->Unsubscribe(kept);
    EXPECT_EQ(event->SubscriberCount(), 1);
}

TEST_F(EventTest, TheEventMayBeDestroyedInsideNestedRaises) {
    Add(a), Add(b), Add(c);
    // The nested raise calls a and then b, which destroys the event, and still reaches c: "a" and
    // "abc". The outer raise then finishes with its own b and c.
    a.then = [&] { event->Raise(cat, 2); };
    b.then = [&] { event.reset(); };
    EXPECT_EQ(Raise(), "aabcbc");
}

} // namespace
} // namespace Engine
