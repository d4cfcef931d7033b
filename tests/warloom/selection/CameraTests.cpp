/*
 * Checks the main camera's panning, rotation and zoom through simulated keys, mouse and wheel,
 * frame by frame. The expected positions are worked out from the camera's start, where it looks
 * down at 45 degrees along a yaw of 45, and from a simulation of 30 frames a second. Speeds depend
 * on the height, and input is smoothed, so a first frame usually gives a tenth of the full
 * movement. The handlers work on one camera, and several tests check how they affect each other,
 * such as a pan that undoes a rotation.
 */
#include "engine/input/Input.h"
#include "warloom/PlayerTest.h"

namespace Testing {
namespace {

// At the starting height of 15 the zoom ratio is 3/13.
constexpr float PanSpeed = 18 + 2 * 3.0F / 13;
// The ratio runs from 0 at height 18 to 1 at height 5, so height 15 gives (18 - 15) / 13. The turn
// speed is then about 34.6 and the zoom speed about 9.6.
constexpr float TurnSpeed = 30 + 20 * 3.0F / 13;
constexpr float ZoomSpeed = 8 + 7 * 3.0F / 13;
// The sine and cosine of 45 degrees, which split a movement along the yaw evenly between x and z.
constexpr float Diagonal = 0.70710678F;
constexpr Vector3 Start{-15, 15, -15};
/// The base terrain, which the camera asks, is a slab whose top lies at 0.5.
constexpr Vector3 GroundInView{-15 + 14.5F * Diagonal, 0.5F, -15 + 14.5F * Diagonal};

class CameraTest : public PlayerTest {
protected:
    // The arguments become the contents of the three handlers' YAML blocks; an empty one leaves a
    // handler at its defaults. Calling this again starts a new match with a new camera.
    void StartCamera(std::string_view panning = {}, std::string_view rotation = {},
                     std::string_view zoom = {}) {
        Bind({Key::Q, Key::E, Key::LeftAlt});
        StartMatch(Format("MainCameraKeyboardPanningHandler: {{{0}}}, MainCameraKeyboardRotationHandler: "
                          "{{{1}}}, MainCameraKeyboardZoomHandler: {{{2}}}",
                          panning, rotation, zoom));
        // A pointer left near an edge could pan the camera, so it is centred before the first
        // frame.
        MoveMouse(ScreenCenter);
        Step();
    }

    SceneObject& Eye() { return View().MainCamera()->Object(); }
    IMainCameraPanningHandler& Panning() { return *View().PanningHandler(); }
    // Keeps x and z and replaces the height. It moves the object itself, without going through the
    // handlers.
    void SetHeight(float height) {
        Eye().SetPosition(Engine::Flat(Eye().Position()) + Engine::Axis::Up * height);
    }
    // The key stays down after the call, so a test that needs it up again must release it.
    void Hold(Key key, int frames = 1) {
        Engine::InputFeed::SetKey(key, true);
        Step(frames);
    }
};

constexpr std::string_view KeyRotation = "keyRotation: {enabled: true, positive: keys/Q, negative: keys/E}";

TEST_F(CameraTest, SpeedsFollowTheHeightAndTheModifier) {
    StartCamera("panSpeedModifier: {controlType: keys/LeftAlt}");
    const auto speeds = [this] {
        return Vector3(Panning().CurrPanningSpeed(), View().RotationHandler()->CurrRotationSpeed(),
                       View().ZoomHandler()->CurrZoomSpeed());
    };
    SetHeight(5);
    EXPECT_TRUE(IsNear(speeds(), {20, 50, 15}));
    SetHeight(18);
    EXPECT_TRUE(IsNear(speeds(), {18, 30, 8}));
    // The modifier doubles the panning speed from 18 to 36 and leaves turning and zooming as they
    // are.
    Hold(Key::LeftAlt);
    EXPECT_TRUE(IsNear(speeds(), {36, 30, 8}));
}

TEST_F(CameraTest, LookAtStandsBackByTheOffsetsOfItsHeightWithinTheLimits) {
    StartCamera();
    EXPECT_TRUE(IsNear(Eye().Position(), Start));
    Panning().LookAt({30, 4, 10}, false);
    EXPECT_TRUE(IsNear(Eye().Position(), {17, 15, -3}));
    Panning().LookAt({42, 0, 12}, true, 0.1F);
    EXPECT_TRUE(IsNear(Eye().Position(), {18, 15, -3}));
    // Far outside the map on both axes, so the camera stops at the limits of -20 for x and 120 for
    // z.
    Panning().LookAt({-100, 0, 500}, false);
    EXPECT_TRUE(IsNear(Eye().Position(), {-20, 15, 120}));

    SetHeight(6);
    // SetHeight announces nothing, so the event is raised by hand before the next look. That look
    // lifts the camera from 6 to 10 and stands 6 back on each axis: 20 - 6 = 14.
    View().RaiseCameraTransformUpdated();
    Panning().LookAt({20, 0, 20}, false);
    EXPECT_TRUE(IsNear(Eye().Position(), {14, 10, 14}));
}

TEST_F(CameraTest, ScreenPointsMeetTheGroundOrLieAsDeepAsTheCameraIsHigh) {
    StartCamera();
    // The ray through the centre falls 14.5, from 15 to 0.5. At 45 degrees it covers 14.5 along
    // the ground too, about 10.25 on each axis, and lands near x and z of -4.75.
    EXPECT_TRUE(IsNear(View().ScreenToWorldPoint(ScreenCenter, false), GroundInView));
    EXPECT_TRUE(IsNear(View().ScreenToWorldPoint(ScreenCenter, true), GroundInView + Vector3(15, 0, 15)));
    // Looking level, the ray does not meet the ground. The point is then taken 15 ahead, as deep
    // as the camera is high: z goes from -15 to 0.
    Eye().SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(IsNear(View().ScreenToWorldPoint(ScreenCenter, false), {-15, 15, 0}));
}

TEST_F(CameraTest, APanGathersSpeedAlongTheYawAndGlidesToAStop) {
    StartCamera();
    // The movement of one frame at full speed, at 30 frames a second.
    const Vector3 stride = Vector3(Diagonal, 0, Diagonal) * PanSpeed / 30.0F;
    Hold(Key::W, 2);
    // The smoothed input covers a tenth of the gap each frame: 0.1 after the first, then 0.1 + 0.9
    // * 0.1 = 0.19.
    EXPECT_TRUE(IsNear(Eye().Position(), Start + stride * (0.1F + 0.19F)));

    Engine::InputFeed::ReleaseAll();
    Step(120);
    // Smoothing delays movement but loses none: two frames of input add up to two strides, 0.29
    // while the key was held and 1.71 while gliding.
    EXPECT_TRUE(IsNear(Eye().Position(), Start + stride * 2.0F));
    int updates = 0;
    View().CameraTransformUpdated.Subscribe(&listener, [&] { ++updates; });
    Step(5);
    EXPECT_EQ(updates, 0);
}

TEST_F(CameraTest, TheScreensEdgesAndADragPan) {
    StartCamera("screenEdgePanning: {enabled: true}, panningSpeed: {smoothValue: 1}");
    // The border is 25 pixels wide: 25 still pans and 26 does not. A pointer outside the screen,
    // at -1 or 721, pans nowhere.
    const std::pair<Vector2, Vector3> cases[] = {{{0, 360}, {-1, 0, 0}}, {{25, 720}, {-1, 0, 1}},
                                                 {{26, 360}, {}},        {{1255, 0}, {1, 0, -1}},
                                                 {{-1, 360}, {}},        {{640, 721}, {}}};
    for (const auto& [pointer, direction] : cases) {
        MoveMouse(pointer);
        EXPECT_EQ(Panning().LastPanDirection(), direction) << Engine::ToText(pointer);
    }
    MoveMouse(ScreenCenter);
    SetButton(2, true);
    MoveMouse(ScreenCenter + Vector2(30, -10));
    // The drag of 30 and -10 pixels gives 3 and -1, so ten pixels make one unit of direction.
    EXPECT_TRUE(IsNear(Panning().LastPanDirection(), {3, 0, -1}));
    Step(3);
    EXPECT_TRUE(View().IsTransformUpdating());
    SetButton(2, false);
    EXPECT_FALSE(View().IsTransformUpdating());
}

TEST_F(CameraTest, NothingMovesDuringAPause) {
    StartCamera();
    Match().SetState(GameStateType::pause);
    Hold(Key::W, 5);
    EXPECT_TRUE(IsNear(Eye().Position(), Start));
}

TEST_F(CameraTest, FollowingEndsWithInputOrItsTarget) {
    StartCamera({}, KeyRotation);
    SceneObject& target = Engine::CreateObject("Target");
    target.SetPosition({10, 0, 20});
    Panning().SetFollowTarget(&target);
    Step();
    // The camera would stand 15 back from its target on each axis, at x -5 and z 5. One frame
    // covers a tenth of the way: 1 of 10 on x and 2 of 20 on z.
    EXPECT_TRUE(IsNear(Eye().Position(), {-14, 15, -13}));
    // Panning with W and turning with Q must each end the following, so the target is set anew for
    // both.
    for (const Key key : {Key::W, Key::Q}) {
        Panning().SetFollowTarget(&target);
        Press({key});
        EXPECT_FALSE(Panning().IsFollowingTarget());
    }
    Panning().SetFollowTarget(&target);
    // The camera still holds the target at this point, and has to notice in its next frame that it
    // is gone.
    Engine::DestroyNow(&target);
    Step();
    EXPECT_FALSE(Panning().IsFollowingTarget());
}

TEST_F(CameraTest, TheTwoRotationsTurnInOppositeSenses) {
    const float firstTurn = 0.1F * TurnSpeed / 30;
    StartCamera({}, Format("{0}, defaultRotationType: free", KeyRotation));
    Hold(Key::Q);
    EXPECT_TRUE(IsNear(Eye().EulerAngles(), {45, 45 - firstTurn, 0}));
    EXPECT_TRUE(IsNear(Eye().Position(), Start));
    // Without this Q would still be down when the second match starts.
    Engine::InputFeed::ReleaseAll();

    StartCamera({},
                Format("{0}, defaultRotationType: free, altRotationControlType: keys/LeftAlt", KeyRotation));
    Hold(Key::LeftAlt);
    Hold(Key::Q);
    EXPECT_NEAR(Eye().EulerAngles().y, 45 + firstTurn, 0.005F);
    // The free rotation turned the camera on the spot; the other one carries it round the ground
    // point in the centre of the view. Its position therefore moves far while that point stays
    // where it was.
    Step(60);
    EXPECT_GT(Engine::Distance(Eye().Position(), Start), 10);
    EXPECT_TRUE(IsNear(View().ScreenToWorldPoint(ScreenCenter, false), GroundInView));
}

TEST_F(CameraTest, ASlowDragIsIgnoredAndAFastOneStopsAtThePitchLimit) {
    StartCamera({}, "defaultRotationType: free");
    SetButton(1, true);
    Vector2 pointer = ScreenCenter;
    // At 7 pixels a frame the pitch stays at 45 even after 30 frames, since it is the speed that
    // counts and not the distance. At 40 the pitch falls until the limit of 25 holds it.
    for (const float pixels : {7.0F, 40.0F}) {
        for (int frame = 0; frame < 30; ++frame) {
            MoveMouse(pointer += Vector2(0, pixels));
        }
        EXPECT_TRUE(IsNear(Eye().EulerAngles(), {pixels < 8 ? 45 : 25, 45, 0}));
    }
}

TEST_F(CameraTest, ASmoothResetAndAPanBringTheRotationAllTheWayBack) {
    StartCamera({}, KeyRotation);
    Eye().SetEulerAngles({45, 55, 0});
    View().RotationHandler()->ResetRotation(true);
    Step();
    // A fifth of the gap is closed in a frame: from 55 towards 45 that is 2 degrees.
    EXPECT_NEAR(Eye().EulerAngles().y, 53, 0.01F);
    Step(60);
    // The gap shrinks by a constant share and would not quite reach zero that way, so the reset
    // has to finish on the exact rotation.
    EXPECT_TRUE(View().RotationHandler()->HasInitialRotation());

    Press({Key::E}, 20);
    Step(120);
    EXPECT_LT(Eye().EulerAngles().y, 30) << "The reset must have let go";
    Hold(Key::W, 70);
    EXPECT_TRUE(View().RotationHandler()->HasInitialRotation());
}

TEST_F(CameraTest, TheWheelZoomsAlongTheViewAndAStepOverABoundIsDropped) {
    StartCamera();
    Engine::InputFeed::Scroll(1);
    Step();
    // At a pitch and yaw of 45 the view direction is 0.5, -0.7071, 0.5. One notch counts as 2, and
    // the first frame applies a tenth of it.
    const Vector3 afterOneNotch = Start + Vector3(0.5F, -Diagonal, 0.5F) * (0.1F * 2 * ZoomSpeed / 30);
    EXPECT_TRUE(IsNear(Eye().Position(), afterOneNotch));
    // This would take the camera up by about 9, to a height near 24. The step is dropped whole and
    // not cut to the bound, so the position stays as it was.
    Engine::InputFeed::Scroll(-200);
    Step();
    EXPECT_TRUE(IsNear(Eye().Position(), afterOneNotch));

    // Lets the smoothed wheel input fade out before the updates are counted.
    Step(200);
    int updates = 0;
    View().CameraTransformUpdated.Subscribe(&listener, [&] { ++updates; });
    Step(5);
    EXPECT_EQ(updates, 0) << "A zoom that has died away is no move";
}

TEST_F(CameraTest, NearTheGroundItSlidesBackAndFlattensUntilItRisesAgain) {
    StartCamera();
    Step(300);
    SetHeight(6);
    Wait(2);
    // At 6, four below the height of 10 used next, it has slid 4 back on x and z and its pitch is
    // 16 degrees flatter. The height itself is kept.
    EXPECT_TRUE(IsNear(Eye().Position(), {-19, 6, -19}));
    EXPECT_TRUE(IsNear(Eye().EulerAngles(), {29, 45, 0}));
    SetHeight(10);
    Step();
    // Back at 10, a single frame restores the pitch of 45.
    EXPECT_TRUE(IsNear(Eye().EulerAngles(), {45, 45, 0}));
}

TEST_F(CameraTest, FollowingFromNearTheGroundLiftsTheCameraAndTurnsItBack) {
    StartCamera();
    SetHeight(7);
    Eye().SetEulerAngles({30, 60, 0});
    Panning().SetFollowTarget(&Engine::CreateObject("Target"));
    // No frame has run since the target was set, so the lift from 7 to 10 and the turn back happen
    // within the call itself.
    EXPECT_TRUE(IsNear(Eye().Position(), {-15, 10, -15}));
    EXPECT_TRUE(View().RotationHandler()->HasInitialRotation());
}

TEST_F(CameraTest, NativeZoomChangesTheViewAndNeverTheHeight) {
    StartCamera({}, {},
                "useCameraNativeZoom: true, minHeight: 30, initialHeight: 50, maxHeight: 60, keyZoom: "
                "{enabled: true, inKey: keys/Q}");
    // With native zoom the three height settings are read as fields of view: 50 at the start, with
    // 30 as the lower bound that the held key reaches.
    EXPECT_EQ(View().MainCamera()->FieldOfView(), 50);
    Hold(Key::Q, 90);
    EXPECT_EQ(View().MainCamera()->FieldOfView(), 30);
    Panning().SetFollowTarget(&Engine::CreateObject("Target"));
    Step();
    EXPECT_EQ(Eye().Position().y, 15);
}

TEST_F(CameraTest, AFixedHeightPansAtTheLowestSpeed) {
    // With equal bounds the zoom ratio would divide by a range of 0. The lowest speed of 18 is
    // expected instead, and so a first frame of 0.1 * 18 / 30 = 0.06.
    StartCamera({}, {}, "minHeight: 15, maxHeight: 15, pivotNearMinHeight: false");
    Hold(Key::W);
    EXPECT_TRUE(IsNear(Eye().Position(), Start + Vector3(Diagonal, 0, Diagonal) * (0.1F * 18 / 30)));
}

TEST_F(CameraTest, AFailedStartUpIsLoggedAndLeavesTheCameraAlone) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"MainCameraKeyboardZoomHandler: remove",
         "camera zooming that implements the interface 'IMainCameraZoomHandler' must be attached  to"},
        {"MainCameraKeyboardRotationHandler: remove", "'IMainCameraRotationHandler' must be attached"},
        {R"(MainCameraController: {mainCameraUI: "@/Flat"})", "must have the same projection mode!"},
        {"MainCameraKeyboardZoomHandler: {initialHeight: 30}", "The 'Initial Height' value must be between"}};
    for (const auto& [components, message] : cases) {
        // Goes past StartCamera, because each case replaces or removes a component of its own. The
        // second argument supplies the orthographic camera that the third case refers to.
        StartMatch(components, "Flat: {components: {Camera: {orthographic: true}}}");
        const Vector3 before = Eye().Position();
        // Wheel input that a working camera would answer with a zoom. The position is compared
        // exactly, so even a slight movement fails.
        Engine::InputFeed::Scroll(3);
        Step(3);
        EXPECT_EQ(Logged(message), 1) << message;
        EXPECT_EQ(Eye().Position(), before);
    }
}

} // namespace
} // namespace Testing
