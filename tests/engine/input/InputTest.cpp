/*
 * These tests feed raw touches, mouse, keys and text through InputFeed, advance the app by frames,
 * and read back what Input reports. Fed events wait for the next Step, so several can be queued
 * before one frame and may be spread over later ones. The hover test goes further and checks which
 * scene object gets the callbacks.
 */
#include "engine/input/Input.h"

#include "engine/input/IColliderHoverHandler.h"
#include "support/AppTest.h"

namespace {

using namespace Engine;

// Appends each hover event to the parent's name, so that siblings share one log that also keeps
// their order.
struct HoverLog final : IColliderHoverHandler {
    void OnHoverEnter() override {
        Object().Parent()->SetName(Object().Parent()->Name() + " +" + Object().Name());
    }
    void OnHoverExit() override {
        Object().Parent()->SetName(Object().Parent()->Name() + " -" + Object().Name());
    }
};

class InputTest : public Testing::AppTest {
protected:
    // Lets the scene text below name HoverLog as a component.
    void Register(ClassRegistry& classes) override { classes.Add<HoverLog>(); }
    void SetUp() override { LoadScene("empty"); }

    /// The primary button over the next frames: Down, Held, Up or nothing.
    std::string Button(int frames) {
        std::string seen;
        for (; frames > 0; --frames) {
            Step();
            // Down is asked first and Held before Up, so a frame in which several are true shows
            // just the first as its letter.
            seen +=
                Input::ButtonDown(0) ? 'D' : (Input::ButtonHeld(0) ? 'H' : (Input::ButtonUp(0) ? 'U' : '.'));
        }
        return seen;
    }
};

TEST_F(InputTest, TapsShorterThanAFrameAreAllSeenWhereTheyHappened) {
    for (const Vector2& place : {Vector2(10, 20), Vector2(300, 400)}) {
        InputFeed::TouchDown(7, place);
        InputFeed::TouchUp(7, place);
    }
    // Both taps were queued before any frame ran, yet each gets a Down and an Up frame of its own,
    // the first at (10, 20) and the second at (300, 400).
    EXPECT_EQ(Button(2), "DU");
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    EXPECT_EQ(Button(3), "DU.");
    EXPECT_EQ(Input::PointerPosition(), Vector2(300, 400));
    EXPECT_EQ(Input::TouchCount(), 0);

    InputFeed::SetButton(0, true);
    InputFeed::SetButton(0, false);
    InputFeed::MoveMouse({1, 1});
    EXPECT_EQ(Button(2), "DU");
    EXPECT_EQ(Input::PointerPosition(), Vector2(300, 400)) << "A move after the release must not shift it";
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    InputFeed::TouchDown(1, {100, 100});
    EXPECT_EQ(Button(1), "D");
    InputFeed::TouchDown(2, {400, 400});
    InputFeed::TouchMove(1, {100, 130});
    EXPECT_EQ(Button(1), "H");
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::moved);
    // The finger went from (100, 100) to (100, 130) since the last frame.
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(0, 30));
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::began);

    InputFeed::TouchUp(1, {100, 130});
    InputFeed::TouchMove(2, {500, 500});
    // The second finger stays down and moves, but does not take over as pointer: the button goes
    // up and the position stays where the first finger left.
    EXPECT_EQ(Button(2), "U.");
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 130));
    ASSERT_EQ(Input::TouchCount(), 1);
    // The move to (500, 500) belonged to the first of the two frames, so in the second the finger
    // rests.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::stationary);
}

TEST_F(InputTest, MotionIsZeroInThePressFrameAndTheSameOnEveryScreen) {
    for (const int width : {540, 1080}) {
        GetApp().SetScreenSize({width, 2 * width});
        InputFeed::TouchDown(0, {50, 50});
        // A tenth of the width is 54 pixels on the narrow screen and 108 on the wide one; both
        // must read as 10.8 on the axis.
        InputFeed::TouchMove(0, {50, 50 + width / 10});
        InputFeed::TouchUp(0, {50, 50 + width / 10});
        Step();
        EXPECT_EQ(Input::PointerMotion(), Vector2());
        Step();
        EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 10.8F);
        // Lets the tap run out before the next width is tried.
        Step(2);
    }
}

TEST_F(InputTest, KeysAxesAndText) {
    InputFeed::SetKey(KeyCode::A, true);
    InputFeed::SetKey(KeyCode::UpArrow, true);
    InputFeed::SetKey(KeyCode::None, true);
    InputFeed::Scroll(-2);
    InputFeed::Type("да");
    Step();
    EXPECT_TRUE(Input::KeyDown(KeyCode::A));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::None));
    // A pulls Horizontal to -1 and UpArrow pushes Vertical to 1.
    EXPECT_EQ(Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")), Vector2(-1, 1));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2F);
    EXPECT_EQ(Input::TypedText(), "да");

    // A second press without a release is a repeat: it counts as typed, but not as a new Down.
    InputFeed::SetKey(KeyCode::A, true);
    Step();
    EXPECT_TRUE(Input::KeyTyped(KeyCode::A) && !Input::KeyDown(KeyCode::A));
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::Scroll(), 0);
    EXPECT_THROW((void)Input::GetAxis("Sideways"), std::invalid_argument);
    EXPECT_EQ(ParseEnum<KeyCode>("MouseMiddle"), KeyCode::MouseMiddle);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::TouchDown(3, {5, 5});
    // Comes before any frame has seen the press, which must still show as Down before the release.
    InputFeed::ReleaseAll();
    EXPECT_EQ(Button(2), "DU");
    EXPECT_TRUE(Input::KeyUp(KeyCode::W));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::canceled);
    // The finger's own late lift finds its touch already ended and must not cause a second Up.
    InputFeed::TouchUp(3, {5, 5});
    EXPECT_EQ(Button(2), "..");
}

TEST_F(InputTest, TheNearestColliderIsHoveredOverUntilTheFingerLifts) {
    StartScene(R"(
        children:
          Camera: {components: {Camera: {}}}
          Log:
            children:
              Near: {position: [0, 0, 5], components: {BoxCollider: {}, HoverLog: {}}}
              Far: {position: [0, 0, 9], components: {BoxCollider: {size: [20, 20, 1]}, HoverLog: {}}})");
    // Taken while the object is still called Log; the reference holds as the handlers rename it.
    const SceneObject& seen = Find("Log");
    Step(2);
    EXPECT_EQ(seen.Name(), "Log");
    InputFeed::TouchDown(0, {270, 480});
    Step(2);
    // Slides off Near to a place where only the wider Far lies under the finger. Far, behind Near
    // until then, must not be entered earlier.
    InputFeed::TouchMove(0, {20, 480});
    Step(2);
    InputFeed::TouchUp(0, {20, 480});
    Step(2);
    EXPECT_EQ(seen.Name(), "Log +Near -Near +Far -Far");
}

} // namespace
