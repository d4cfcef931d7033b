/*
 * Tests when routines resume, and what ends them: their host, their handle, an outer routine or an
 * exception. Most are made by After(), which waits once and then runs an action, and are started
 * on a Host whose frame hook can act at a chosen moment inside a frame. Time moves only through
 * Step and Wait, so the number of frames a wait lasts can be checked exactly.
 */
#include "engine/scene/RoutineScheduler.h"
#include "support/AppTest.h"

namespace Engine {
namespace {

struct Host final : Component {
    void OnFrame() override {
        ++frames;
        // Emptied before the call, so that the action runs in one frame only and may set another
        // for the next.
        if (const auto once = std::exchange(inFrame, nullptr)) {
            once();
        }
    }

    int frames = 0;
    std::function<void()> inFrame;
};

// Both parameters are taken by value because they have to live in the coroutine's frame while it
// is suspended; a reference to a temporary would dangle by the time it resumes.
Routine After(Wait wait, std::function<void()> then) {
    co_await std::move(wait);
    then();
}

class RoutineTest : public Testing::AppTest {
protected:
    void SetUp() override {
        GetApp();
        host = &CreateObject("Host").AddComponent<Host>();
    }
    // The type is written as Engine::Wait because the fixture has a function called Wait that
    // hides it here.
    RoutineHandle CountAfter(Engine::Wait wait) {
        return host->StartRoutine(After(std::move(wait), [this] { ++count; }));
    }

    Ref<Host> host;
    int count = 0;
};

TEST_F(RoutineTest, AWaitOfNothingOutlastsAWholePassOfFrameHooks) {
    const Host& earlier = *host;
    Host& later = CreateObject("Later").AddComponent<Host>();
    int framesSeen = 0;
    // Earlier's hook has already run once when this starts. Seeing 2 shows that the wait ended
    // after the next frame's hooks; ending in the same frame, or before those hooks, would give 1.
    later.inFrame = [&] { later.StartRoutine(After(Seconds(0), [&] { framesSeen = earlier.frames; })); };
    Step(3);
    EXPECT_EQ(framesSeen, 2);
}

TEST_F(RoutineTest, WaitsEndWhenTheyShould) {
    bool open = false;
    CountAfter(Seconds(1));
    CountAfter(RealSeconds(1));
    CountAfter(Until([&open] { return open; }));
    // At half speed the real second is over after 30 frames and the scaled one after 60, as a
    // frame lasts a thirtieth of a second.
    Time::SetScale(0.5F);
    Step(29);
    EXPECT_EQ(count, 0);
    Step();
    EXPECT_EQ(count, 1);
    Step(30);
    EXPECT_EQ(count, 2);
    open = true;
    // Two waits end in this one step: the Until that is now open, and an EndOfFrame begun during
    // the frame itself. Together they bring the count from 2 to 4.
    host->inFrame = [&] { CountAfter(EndOfFrame()); };
    Step();
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, ItEndsWithDeactivationButNotWithDisabling) {
    CountAfter(NextFrame());
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(count, 1);

    const RoutineHandle stopped = CountAfter(NextFrame());
    host->Object().SetActive(false);
    // Deactivating the object ends what is running, and a routine started on an inactive host
    // isn't running from the outset.
    EXPECT_FALSE(stopped.IsRunning() || CountAfter(NextFrame()).IsRunning());
    host->Object().SetActive(true);
    // Stopping a routine that has already ended does nothing, even after its host has become
    // active again.
    stopped.Stop();
    Step();
    EXPECT_EQ(count, 1);
}

// The shared pointer is copied into the coroutine's frame, so its use count tells whether that
// frame has been freed. After the host is destroyed the code runs on to its next wait and never
// comes back from it.
Routine DestroyHostThenWait(Ref<Host> host, std::shared_ptr<int> steps) {
    co_await NextFrame();
    DestroyNow(&host->Object());
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

Routine Nest(Routine inner, std::shared_ptr<int> steps) {
    co_await std::move(inner);
    *steps += 100;
}

TEST_F(RoutineTest, ANestedRoutineMayDestroyItsHostAndAllFramesAreFreed) {
    const auto steps = std::make_shared<int>();
    host->StartRoutine(Nest(DestroyHostThenWait(host, steps), steps));
    Step(3);
    EXPECT_EQ(*steps, 1);
    // The one owner left is the local variable, so the frames of the inner and the outer routine
    // are both gone. The outer one never added its 100.
    EXPECT_EQ(steps.use_count(), 1);
    EXPECT_EQ(RoutineScheduler::Current().RunningCount(), 0);
}

TEST_F(RoutineTest, AnOuterRoutineWaitsForItsInnerOneAndStopsIt) {
    const auto steps = std::make_shared<int>();
    host->StartRoutine(Nest(After(Seconds(0.5F), [&] { ++count; }), steps));
    // Stopping the outer routine ends the inner one that it waits for, so neither the 10 nor a
    // second 100 is added.
    host->StartRoutine(Nest(After(Seconds(0.5F), [&] { count += 10; }), steps)).Stop();
    Wait(1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(*steps, 100);
}

TEST_F(RoutineTest, ItMayStartItsSuccessorAndAnExceptionEndsOnlyItself) {
    RoutineHandle current;
    const std::function<void()> again = [&] {
        ++count;
        // The first call stops an empty handle. Later calls stop the very routine that is running
        // this function, which must survive until it has started the next.
        current.Stop();
        current = host->StartRoutine(After(NextFrame(), again));
    };
    again();
    host->StartRoutine(After(NextFrame(), [] { throw std::runtime_error("broken"); }));
    Step(100);
    // One direct call and one in each of the 100 frames. The routine still running is the latest
    // successor; the one that threw is gone and left one fault.
    EXPECT_EQ(count, 101);
    EXPECT_EQ(RoutineScheduler::Current().RunningCount(), 1);
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(RoutineTest, ANudgedWaitEndsInTheFrameThatATestInEveryFrameWouldAndIsAskedOnlyWhenNudged) {
    // Each change of `open` nudges, as the owner of a nudged wait must; a plain Until beside it tells when
    // it should end. Routines started and stopped between close up the list that a nudge searches.
    bool open = false;
    int asked = 0;
    std::uint64_t plainEnded = 0;
    std::uint64_t nudgedEnded = 0;
    std::string ends; ///< In the order in which they end, which is the order of their starts within a frame.
    const auto frame = [] { return Time::Frame(); };
    CountAfter(NextFrame()).Stop(); // Before the nudged one, so that closing up the list moves it.
    host->StartRoutine(After(Until([&open] { return open; }), [&] {
        plainEnded = frame();
        ends += 'p';
    }));
    const RoutineHandle nudged = host->StartRoutine(After(UntilNudged([&] {
                                                              ++asked;
                                                              return open;
                                                          }),
                                                          [&] {
                                                              nudgedEnded = frame();
                                                              ends += 'n';
                                                          }));
    host->StartRoutine(After(Until([&open] { return open; }), [&] { ends += 'q'; }));
    // Changes the condition and nudges in one go, so that no change goes untold.
    const auto set = [&](bool value) {
        open = value;
        nudged.Nudge();
    };
    Step(5);
    // The condition was tested once at first and then left alone for the rest of the five frames.
    EXPECT_EQ(asked, 1);
    CountAfter(NextFrame()).Stop();
    CountAfter(NextFrame());
    // Opened and shut before the due pass: neither ends.
    host->inFrame = [&] {
        set(true);
        set(false);
    };
    Step(3);
    // Two nudges before the same due pass lead to one more test, which finds the condition shut
    // again.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(plainEnded, 0U);
    host->inFrame = [&] { set(true); }; // Before the due pass: both end in this frame.
    Step();
    EXPECT_EQ(nudgedEnded, frame());
    EXPECT_EQ(plainEnded, frame());
    EXPECT_EQ(asked, 3);
    // The nudged routine ends between the two plain ones, in the order of their starts, although a
    // nudge brought it to its end.
    EXPECT_EQ(ends, "pnq");

    // Opened after the due pass, by a routine at the end of the frame: both end in the next.
    open = false;
    plainEnded = nudgedEnded = 0;
    host->StartRoutine(After(Until([&open] { return open; }), [&] { plainEnded = frame(); }));
    const RoutineHandle late =
        host->StartRoutine(After(UntilNudged([&open] { return open; }), [&] { nudgedEnded = frame(); }));
    Step(2);
    // This wait ends after the due pass has gone by, so the frame that opens the condition still
    // sees neither routine end.
    host->StartRoutine(After(EndOfFrame(), [&] {
        open = true;
        late.Nudge();
    }));
    Step();
    EXPECT_EQ(plainEnded, 0U);
    Step();
    EXPECT_EQ(nudgedEnded, frame());
    EXPECT_EQ(plainEnded, frame());
    EXPECT_EQ(RoutineScheduler::Current().RunningCount(), 0);
}

} // namespace
} // namespace Engine
