/*
 * Moves, scales and spins one scene object with tweens, lets time pass, then checks its state and
 * the number of completion callbacks. SlideTo gives the tests a linear move along x that adds one
 * to completed, so position and count together show which tweens finished and which were dropped.
 * The last test samples the ease curves alone.
 */
#include "engine/tween/Tween.h"
#include "support/AppTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::AppTest {
protected:
    void SetUp() override {
        GetApp();
        object = &CreateObject("Object");
    }
    Tween SlideTo(float x, float seconds) {
        return Tweens::MoveAxis(*object, 0, x, seconds).SetEase(Ease::linear).OnComplete(object, [this] {
            ++completed;
        });
    }
    [[nodiscard]] float X() const { return object->Position().x; }

    Ref<SceneObject> object;
    int completed = 0;
};

TEST_F(TweenTest, ItReadsItsStartAfterTheDelayAndEndsExactly) {
    // The delay leaves half of the one-second move done after Wait(1): from 10 to 20 that is 15. A
    // start read at creation, 0, would give 10.
    SlideTo(20, 1).SetDelay(0.5F);
    object->SetPosition({10, 0, 0});
    object->SetActive(false);
    Wait(1);
    EXPECT_NEAR(X(), 15, 1e-3);
    Wait(0.5);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroLengthCompletesAtTheNextStep) {
    SlideTo(3, 0);
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ACompletingKillRunsEachCallbackOnceEvenWhenTheyKillAgain) {
    Tween successor;
    Tweens::Scale(*object, Vector3(2), 1).SetDelay(5).OnComplete(object, [&] {
        Tweens::Kill(*object, true);
        successor = SlideTo(9, 1);
        completed += 10;
    });
    SlideTo(5, 1);
    Tweens::Kill(*object, true);
    // The slide adds 1 and the callback 10, so 11 means neither ran twice; the slide started in
    // the callback must outlive the outer Kill.
    EXPECT_EQ(completed, 11);
    EXPECT_TRUE(X() == 5 && object->LocalScale() == Vector3(2) && successor.IsRunning());

    Tweens::Kill(*object);
    Wait(2);
    EXPECT_EQ(completed, 11);
}

TEST_F(TweenTest, TheNewerOfTwoOnOnePropertyWins) {
    SlideTo(100, 1);
    Wait(0.5);
    SlideTo(0, 1);
    Wait(0.5);
    EXPECT_NEAR(X(), 26.7, 0.1); // Half way back from where the older one was when the newer one began.
    // The older slide still runs out its second and reports, though it no longer moves x.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ALongerOlderOneDoesNotTakeThePropertyBackButADelayedOneHasItsTurn) {
    SlideTo(100, 1);
    SlideTo(7, 0.5F).SetDelay(2);
    Wait(0.2);
    SlideTo(-5, 0.2F);
    Wait(1);
    EXPECT_EQ(X(), -5);
    // These are the first slide and the short one; the delayed one begins only at 2 seconds.
    EXPECT_EQ(completed, 2);
    Wait(2);
    EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, ItFollowsTheTimeScaleAndPausesAndEndsWithItsTarget) {
    Time::SetScale(0);
    SlideTo(10, 1);
    // 180 degrees a second for 2.5 real seconds is 450, which reads as 90.
    Tweens::Spin(*object, {0, 720, 0}, 4).SetEase(Ease::linear).UseRealTime();
    Wait(2.5);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(object->EulerAngles().y, 90, 0.1);

    Time::SetScale(1);
    Tweens::SetPaused(*object, true);
    Wait(2);
    Tweens::SetPaused(*object, false);
    Destroy(object);
    Wait(2);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AYoyoComesBack) {
    SlideTo(10, 1).SetLoops(2, Loop::yoyo);
    Wait(1.2);
    // At 1.2 seconds the way back from 10 has covered 2.
    EXPECT_NEAR(X(), 8, 1e-3);
    Wait(0.8);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completed, 1);
}

TEST(Ease, NoEaseJumps) {
    for (const Enumerator& ease : Enumerators<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) {
                return Eased(static_cast<Ease>(ease.number), static_cast<float>(i) / 1000);
            };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << ease.name << " at " << step;
        }
    }
}

} // namespace
} // namespace Engine
