/*
 * Checks the speed factor of a match and the timers that run by it. The factor is set through the
 * match's service but read globally through TimeModifiedFloat, so it must be restored when a match
 * ends. Timers made by StartTimer register with the match and count down as frames pass. Several
 * tests change timers from inside callbacks or destroy them early, to show that the others are not
 * disturbed.
 */
#include "warloom/match/BareMatchTest.h"
#include "warloom/match/time/GlobalTimeModifiedTimer.h"
#include "warloom/match/time/TimeModifiedFloat.h"

#include <deque>

namespace Warloom {
namespace {

class TimeModifierTest : public Testing::BareMatchTest {
protected:
    ITimeModifier& Speed() { return Service<ITimeModifier>(); }
    // Scaling the value 1 yields the factor itself.
    static float Factor() { return TimeModifiedFloat(1).Value(); }

    GlobalTimeModifiedTimer& StartTimer(float seconds, std::function<void()> callback = {}) {
        GlobalTimeModifiedTimer& timer = timers.emplace_back();
        timer.Init(Match(), &Match(), std::move(callback), seconds);
        timer.SetIsActive(true);
        return timer;
    }

    // A deque keeps its elements in place when one is added at the end, so the references returned
    // by StartTimer stay valid. A vector could move them.
    std::deque<GlobalTimeModifiedTimer> timers;
};

TEST_F(TimeModifierTest, RefusesFactorsThatTheStateForbids) {
    using enum GameStateType;
    struct Case {
        GameStateType state;
        float asked;
        ErrorMessage answer;
        float factor;
    };
    // A running match accepts positive numbers alone: 0, -1 and NaN are refused and leave the
    // factor at 1. A won match may stop time with 0. A frozen one already stands at 0 and refuses
    // 2.
    for (const Case& c :
         {Case{running, 3, ErrorMessage::none, 3}, Case{running, 0, ErrorMessage::invalid, 1},
          Case{running, -1, ErrorMessage::invalid, 1}, Case{running, NAN, ErrorMessage::invalid, 1},
          Case{won, 0, ErrorMessage::none, 0}, Case{frozen, 2, ErrorMessage::invalid, 0}}) {
        SCOPED_TRACE(Format("{0} while {1}", c.asked, c.state));
        StartMatch();
        Match().SetState(c.state);
        EXPECT_EQ(Speed().SetModifierLocal(c.asked, true), c.answer);
        EXPECT_EQ(Factor(), c.factor);
    }
    // Relies on the last case of the loop, whose match is still frozen. This route names the
    // frozen state, where the local one above just answers invalid.
    EXPECT_EQ(Speed().SetModifier(2, false), ErrorMessage::gameFrozen);
}

TEST_F(TimeModifierTest, LeavingAMatchPutsBackTheFactorItFound) {
    using enum GameStateType;
    for (const GameStateType left : {pause, frozen, won, running}) {
        SCOPED_TRACE(Format("left while {0}", left));
        StartMatch();
        Speed().SetOptions({{"fast", 3}}, 0);
        Match().SetState(running);
        Speed().SetModifier(3, false);
        Match().SetState(left);
        // A scene without a match replaces the running one. Whether the match was paused, frozen,
        // won or still at factor 3, the global factor must be back at 1.
        StartScene("children: {Menu: {}}");
        EXPECT_EQ(Factor(), 1);
    }
}

TEST_F(TimeModifierTest, ResumesWithTheChosenOption) {
    const auto pauseAndResume = [&] {
        Match().SetState(GameStateType::pause);
        EXPECT_EQ(Factor(), 0);
        Match().SetState(GameStateType::running);
    };
    StartMatch();
    // Options 2 and 3 share the factor 4, so the search has to settle on one; the first match,
    // index 2, is expected.
    Speed().SetOptions({{"a", 1}, {"b", 2}, {"c", 4}, {"twin", 4}}, 0);
    Speed().SetModifier(4, true);
    // 7 belongs to no option, so the chosen index stays at 2 and a resumed match returns to 4.
    Speed().SetModifier(7, true);
    EXPECT_EQ(Speed().CurrOptionIndex(), 2);
    pauseAndResume();
    EXPECT_EQ(Factor(), 4);

    Speed().SetOptions({{"x", 5}, {"y", 6}}, 1);
    // Index 1 does not exist in a list of one option, so this set is refused and the previous one,
    // x and y, stays.
    Speed().SetOptions({{"refused", 9}}, 1);
    pauseAndResume();
    EXPECT_EQ(Factor(), 6) << "the chosen option is gone, so the initial one holds";
}

TEST_F(TimeModifierTest, ABuilderSetsTheOptionsUnlessTheyAreBroken) {
    Testing::TestBuilder& builder = AddBuilder(1);
    StartMatch();
    Match().SetState(GameStateType::pause);
    // The builder does not allow time to freeze on pause, so the factor stays at its initial
    // option of 2 instead of dropping to 0.
    EXPECT_EQ(Factor(), 2);

    // The two options have the indexes 0 and 1. The set is rejected as a whole and the factor
    // remains 1.
    builder.data.timeModifierOptions.initialValueIndex = 2;
    StartMatch();
    EXPECT_EQ(Factor(), 1);
    EXPECT_EQ(Logged("index of 2 is not a valid index of the provided options array of size 2"), 1);
}

TEST_F(TimeModifierTest, ATimerRunsAtTheMatchsSpeedAndExpiresBelowZero) {
    StartMatch();
    Speed().SetModifier(2, true);
    int calls = 0;
    const GlobalTimeModifiedTimer& timer = StartTimer(0.125F, [&] { ++calls; });

    // At double speed 0.0625 seconds count as 0.125, which brings the timer to exactly 0. These
    // fractions are exact in binary, so the comparison with 0 holds. The callback waits until the
    // value falls below zero.
    GetApp().Frame(0.0625);
    EXPECT_EQ(timer.CurrValue(), 0);
    EXPECT_EQ(calls, 0);
    Step(3);
    // Several more frames have passed, but an expired timer calls back just once.
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeModifierTest, ABurstOfExpiriesIsSpreadOverFrames) {
    StartMatch();
    int calls = 0;
    for (int i = 0; i < 25; ++i) {
        StartTimer(0.01F, [&] { ++calls; });
    }
    Step();
    // At most 20 expiries are handled in a frame. The rest, here 5, follow in the next one.
    EXPECT_EQ(calls, 20);
    // The last timer was not reached, so its value has not been touched by this frame.
    EXPECT_EQ(timers.back().CurrValue(), 0.01F);
    Step();
    EXPECT_EQ(calls, 25);
}

TEST_F(TimeModifierTest, CallbacksMayStopAndRestartTimersWithoutRobbingOthers) {
    StartMatch();
    GlobalTimeModifiedTimer& stopped = StartTimer(5, [] { FAIL(); });
    GlobalTimeModifiedTimer& restarted = StartTimer(5);
    // Expires in the first frame, between timers registered before and after it, and changes the
    // active ones while they are being worked through.
    StartTimer(0, [&] {
        stopped.SetIsActive(false);
        restarted.SetIsActive(true);
    });
    const GlobalTimeModifiedTimer& bystander = StartTimer(5);

    Step();
    EXPECT_FALSE(stopped.IsActive());
    // Restarted during this frame, it begins again at its full 5 seconds and loses nothing until
    // the next frame.
    EXPECT_EQ(restarted.CurrValue(), 5);
    // Registered after the timer with the callback, it must still get exactly one frame's worth,
    // neither skipped nor counted twice.
    EXPECT_FLOAT_EQ(bystander.CurrValue(), 5 - FrameSeconds);
    Step();
    EXPECT_FLOAT_EQ(restarted.CurrValue(), 5 - FrameSeconds);
    // Longer than the 5 seconds of the stopped timer, whose callback would fail the test if it
    // were still running.
    Wait(6);
}

TEST_F(TimeModifierTest, NothingCallsBackIntoWhatIsGone) {
    StartMatch();
    SceneObject& owner = Engine::CreateObject("Owner");
    GlobalTimeModifiedTimer orphan;
    orphan.Init(
        Match(), &owner, [] { FAIL(); }, 0);
    orphan.SetIsActive(true);
    // The timer itself lives on, but its owner is gone, so its expiry must not reach the callback.
    Engine::DestroyNow(&owner);
    StartTimer(0, [] { FAIL(); });
    // Destroys a timer that is still active; the match must not touch it in the following frames.
    timers.clear();
    Step(2);

    LoadScene("empty");
    // The timer has outlived its match, and without one it cannot be activated.
    orphan.SetIsActive(true);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TimeModifierTest, ATimerInitialisesItselfUnlessItIsDisabled) {
    StartMatch();
    GlobalTimeModifiedTimer lazy;
    GlobalTimeModifiedTimer disabled(false);
    // No Init was called, so activation has to set the timer up with its default duration. The
    // checks below place that between 0.9 and 2.1 seconds.
    lazy.SetIsActive(true);
    disabled.SetIsActive(true);

    EXPECT_FALSE(disabled.IsActive());
    Wait(0.9);
    EXPECT_TRUE(lazy.IsActive());
    Wait(1.2);
    EXPECT_FALSE(lazy.IsActive());
}

} // namespace
} // namespace Warloom
