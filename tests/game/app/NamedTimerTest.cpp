/*
 * Tests that a named timer keeps its countdown in the store, across restarts and changes of the
 * clock. Reopen advances the clock, restarts the app and makes the same timer again, which then
 * picks up its stored start. The count of ends belongs to the fixture, so it outlasts each
 * restart.
 */
#include "game/app/ShellTest.h"
#include "game/app/timers/TimerController.h"

namespace {

using namespace Game;

class NamedTimerTest : public Testing::ShellTest {
protected:
    /// Starts the app anew, `away` seconds later, with a timer of an hour whose first countdown is a minute.
    Timer& Reopen(double away, bool startOnInit = true) {
        clock->Advance(away);
        Restart();
        StartScene("children: {Timers: {components: {TimerController: {}}}}");
        Timer& timer = TimerController::Create("Gift", 3600, [this] { ++ends; });
        timer.firstDuration = 60;
        timer.startOnInit = startOnInit;
        timer.init(false, false);
        return timer;
    }

    int ends = 0;
};

TEST_F(NamedTimerTest, GoesOnWhileTheAppIsClosed) {
    Reopen(0);
    const Timer& timer = Reopen(50);
    Wait(8);
    EXPECT_TRUE(timer.ticking);
    Wait(1.5);
    EXPECT_EQ(ends, 1);

    Reopen(0); // Nobody stopped it, so it ends once more.
    EXPECT_EQ(ends, 1);
    Step(2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(Stored().Has("GiftTimer"));
}

TEST_F(NamedTimerTest, AnEndActionAfterTheAppWasClosedMayStartItAgain) {
    Reopen(0);
    Timer& timer = Reopen(4000);
    // Subscribed before the first Step, since an overdue timer ends in a frame and not within
    // init.
    timer.actionEnd.Subscribe(&timer, [&timer] { timer.startTimer(); });
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer.ticking);
    // An end otherwise clears this key, so finding it shows that the start written by the action
    // is kept.
    EXPECT_TRUE(Stored().Has("GiftTimer"));
}

TEST_F(NamedTimerTest, WaitsUntilItIsStartedAndThenFollowsTheClock) {
    Reopen(0, false);
    Timer& timer = Reopen(1e6);
    Step(2);
    EXPECT_FALSE(timer.ticking);
    // Started by hand it runs the full 3600 seconds, not the first 60, and none of the time away
    // counts.
    timer.startTimer();
    clock->Advance(3598);
    Step();
    EXPECT_EQ(ends, 0);
    clock->Advance(2);
    Step();
    EXPECT_EQ(ends, 1);
}

TEST_F(NamedTimerTest, AnUnreadableStartCountsAsNone) {
    Stored().SetString("GiftTimer", "yesterday");
    EXPECT_NEAR(Reopen(0).secondsLeftFromStart(), 60, 0.01);
}

TEST_F(NamedTimerTest, AStartStoredWhileTheClockWasAheadIsTakenAsNow) {
    constexpr double Day = 86'400;
    for (const double ahead : {Day, 365 * Day, 36'525 * Day}) {
        SCOPED_TRACE(ahead);
        clock->Advance(ahead);
        Reopen(0).startTimer();
        clock->Advance(-ahead); // The clock is put right.
        // Read as it stands, a start one day ahead would leave 86400 + 3600 = 90000 seconds.
        EXPECT_NEAR(Reopen(0).secondsLeftFromStart(), 3600, 0.01);
        EXPECT_NEAR(Reopen(100).secondsLeftFromStart(), 3500, 0.01) << "the start taken as now is kept";
    }
    // A first countdown longer than the others begins ahead of now, rightly.
    Timer& longFirst = TimerController::Create("Welcome", 60);
    // To leave 3600 seconds of a 60-second timer, the start lies 3540 ahead; taken as now it would
    // leave only 60.
    longFirst.firstDuration = 3600;
    longFirst.init(false, false);
    clock->Advance(100);
    longFirst.init(false, false);
    EXPECT_NEAR(longFirst.secondsLeftFromStart(), 3500, 0.01);
}

TEST_F(NamedTimerTest, AnEndActionMayChangeTheRegistry) {
    Reopen(0);
    // Both timers are due together, so this action changes the registry while ends are being
    // handled, and Second, once removed, must not run its own.
    TimerController::CreateAndStart("First", 5, 0, [] {
        TimerController::Remove(*TimerController::find("Second"));
        TimerController::CreateAndStart("ChipsSale", 100, 0).stop();
    });
    TimerController::CreateAndStart("Second", 5, 0, [this] { ++ends; });
    Wait(6);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(TimerController::find("ChipsSale")->ticking);
}

} // namespace
