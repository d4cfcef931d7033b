/*
 * Feeds touches, clicks, keys and box drags into a running match and checks which units end up
 * selected, walking or attacking. StartField lays out the same units for every test, and
 * GroundTapOrders turns a gesture into a yes or no by looking for a movement target on the dummy.
 * The tests that expect a gesture to give no order also end with one that does, so a refusal can't
 * be mistaken for a broken order path.
 */
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "warloom/PlayerTest.h"
#include "warloom/hud/contracts/IGameUIManager.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/selection/contracts/ISelector.h"
#include "warloom/selection/pointer/BoxSelector.h"

namespace Testing {
namespace {

// Bare ground in StartField's layout. The attack test puts its enemy on this very point, so a
// click here then meets a unit.
constexpr Vector3 OpenGround{-8, 0, 2};

class PointerTest : public PlayerTest {
protected:
    /// Two dummies and a soldier in view, a dummy behind the camera, and a rival's dummy.
    void StartField(std::string_view components = {}, std::string_view objects = {}) {
        StartMatch(components, objects);
        Match().SetPeaceTime(0);
        dummy = SpawnUnit("Dummy", Player, {-4, 0, -4});
        twin = SpawnUnit("Dummy", Player, {-1, 0, -5});
        // With its own target search off, the soldier fights on command, so an enemy that loses
        // health shows that the order arrived.
        soldier =
            SpawnUnit("Soldier", Player, {2, 0, -6}, "UnitAttack: {targetFinderData: {enabled: false}}");
        // This dummy and the next share owner and template with the first two, yet the tests that
        // select everything in view expect neither of them.
        SpawnUnit("Dummy", Player, {-55, 0, -55});
        SpawnUnit("Dummy", Player, {20, 0, -30});
        SpawnUnit("Dummy", Rival, {0, 0, 4});
        Wait(0.5);
    }

    /// Whether a tap on the ground sets a selected unit walking.
    bool GroundTapOrders(const std::function<void()>& tap) {
        Selection().Add(dummy, SelectionType::single);
        // Drops a target left by an earlier call, since several tests call this more than once in
        // a match and HasTarget must speak for this tap alone.
        dummy->SetIdle(true);
        tap();
        return dummy->MovementComponent()->HasTarget();
    }
    bool GroundTapOrders() {
        return GroundTapOrders([this] { Tap(OnScreen(OpenGround)); });
    }

    Ref<IEntity> dummy;
    Ref<IEntity> twin;
    Ref<IEntity> soldier;
};

TEST_F(PointerTest, QuickTapsSelectOneThenItsCodeThenAllInView) {
    StartField();
    Tap(OnScreen(dummy));
    EXPECT_EQ(Selected(), Entities{dummy});
    Tap(OnScreen(dummy));
    // The second quick tap widens the selection to the twin, which has the same code. The soldier
    // has another and joins at the third.
    EXPECT_EQ(Selected(), (Entities{dummy, twin}));
    Tap(OnScreen(dummy));
    EXPECT_EQ(Selected(), (Entities{dummy, twin, soldier}));
}

TEST_F(PointerTest, SlowTapsSelectOneEach) {
    StartField();
    for (const Ref<IEntity>& unit : {dummy, dummy, dummy, soldier}) {
        Tap(OnScreen(unit));
        EXPECT_EQ(Selected(), Entities{unit});
        // A pause of 0.6 is long enough to end a series of quick taps. Without it, the repeated
        // taps on the dummy would bring in the twin.
        Wait(0.6);
    }
}

TEST_F(PointerTest, AHoldSelectsItsCodeAtTwoSecondsAndAllAtFour) {
    StartField();
    Engine::InputFeed::TouchDown(0, OnScreen(twin));
    Wait(1.9);
    EXPECT_TRUE(Selected().empty());
    // The hold has now lasted 1.9 + 0.3 = 2.2 seconds, just past the first stage.
    Wait(0.3);
    EXPECT_EQ(Selected(), (Entities{twin, dummy}));
    // Emptying the selection makes a repeat of the first stage visible: at 3.9 seconds it must
    // still be empty, and at 4.2 the second stage fills it.
    Selection().RemoveAll();
    Wait(1.7);
    EXPECT_TRUE(Selected().empty()) << "A hold acts once";
    Wait(0.3);
    EXPECT_EQ(Selected(), (Entities{twin, dummy, soldier}));

    Selection().RemoveAll();
    Engine::InputFeed::TouchUp(0, OnScreen(twin));
    Step();
    // A plain tap would select the twin alone. Three units show that the release falls back on the
    // last stage the hold had reached.
    EXPECT_EQ(Selection().Count(), 3) << "The release repeats it";
}

TEST_F(PointerTest, TheMultipleSelectionKeyAddsAndToggles) {
    Bind({Key::LeftControl});
    StartField("MouseSelector: {multipleSelectionKey: keys/LeftControl}");
    Engine::InputFeed::SetKey(Key::LeftControl, true);
    // The soldier comes twice: its first tap adds it and its last takes it out again, which leaves
    // the twin and the dummy in the order they were tapped.
    for (const Ref<IEntity>& unit : {soldier, twin, dummy, soldier}) {
        for (IEntity* selected : Selected()) {
            selected->SetIdle(true);
        }
        Wait(0.6);
        Tap(OnScreen(unit));
    }
    EXPECT_EQ(Selected(), (Entities{twin, dummy}));
}

TEST_F(PointerTest, AGroundTapSendsTheSelectionThere) {
    StartField();
    Tap(OnScreen(dummy));
    Tap(OnScreen(OpenGround));
    Wait(3);
    EXPECT_TRUE(IsNear(dummy->Object().Position(), OpenGround, 1));
    // The twin was never selected, so it must stay where it was spawned.
    EXPECT_TRUE(IsNear(twin->Object().Position(), {-1, 0, -5}, 0.2F));
    EXPECT_EQ(Selected(), Entities{dummy});
}

TEST_F(PointerTest, ATapOnAFreeEnemyOrARightClickAttacksAndKeepsTheSelection) {
    for (const int faction : {Free, Rival}) {
        // Each round starts a new field, so the enemy and the orders of the first round can't
        // affect the second.
        StartField();
        const Ref<IEntity> enemy = SpawnUnit("Dummy", faction, OpenGround);
        Tap(OnScreen(soldier));
        // A free enemy is attacked with the left button (0), a rival's with the right (1).
        Click(OnScreen(enemy), faction == Free ? 0 : 1);
        EXPECT_EQ(Selected(), Entities{soldier});
        EXPECT_TRUE(StepUntil([&] { return HealthOf(enemy) < 100; }, 6));
    }
}

TEST_F(PointerTest, TheInterfaceKeepsItsTapsAndLetsGoOfTheNext) {
    StartField({}, "Ui: {rect: fill, canvas: {}, children: {Spawn: {rect: {anchor: bottom, size: [300, "
                   "100]}, image: {}, onClick: []}}}");
    // The button is 300 by 100 at the bottom middle of a 1280 by 720 screen, so a tap at (640, 20)
    // lands on it and must not reach the ground behind.
    EXPECT_FALSE(GroundTapOrders([this] { Tap({640, 20}); }));
    Step(5);
    EXPECT_TRUE(GroundTapOrders());
}

TEST_F(PointerTest, NoOrderIsGivenWhileSomethingElseHasThePointer) {
    StartField();
    // Each obstacle is lifted before the next is set, so each refusal has a single cause. The last
    // tap shows that none of them lingers.
    Host().battleCameraMoving = true;
    EXPECT_FALSE(GroundTapOrders());
    Host().battleCameraMoving = false;

    Match().SetState(GameStateType::won);
    EXPECT_FALSE(GroundTapOrders());
    Match().SetState(GameStateType::running);

    Service<IGameUIManager>().PrioritizeServiceUI(View());
    EXPECT_FALSE(GroundTapOrders());
    Service<IGameUIManager>().DeprioritizeServiceUI(View());
    EXPECT_TRUE(GroundTapOrders());
}

TEST_F(PointerTest, TheReleaseOfARotatingDragIsNoOrder) {
    StartField();
    EXPECT_FALSE(GroundTapOrders([this] {
        MoveMouse({300, 300});
        SetButton(1, true);
        // The pointer travels 90 pixels with the right button down, which makes this a drag. The
        // click that follows ends at the same point without travelling, and does order.
        for (const float x : {330.0F, 360.0F, 390.0F}) {
            MoveMouse({x, 300});
        }
        SetButton(1, false);
    }));
    EXPECT_TRUE(GroundTapOrders([this] { Click({390, 300}, 1); }));
}

TEST_F(PointerTest, TheLockHasOneHolderAndOutlastsItsReleaseByAFrame) {
    StartField();
    auto& selector = Service<ISelector>();
    EXPECT_TRUE(selector.Lock(View()));
    // A second caller can neither take the lock nor release it for its holder.
    EXPECT_FALSE(selector.Lock(Selection()));
    EXPECT_FALSE(selector.Unlock(Selection()));
    EXPECT_FALSE(GroundTapOrders([&] {
        MoveMouse(OnScreen(OpenGround));
        SetButton(0, true);
        // The holder lets go between press and release of one click. That click still gives no
        // order, and the next one does.
        EXPECT_TRUE(selector.Unlock(View()));
        SetButton(0, false);
    }));
    EXPECT_TRUE(GroundTapOrders());
}

TEST_F(PointerTest, ABoxIsDrawnInTheCanvassUnitsAndSelectsOwnUnitsInside) {
    // The canvas is 2560 units wide on a screen of 1280 pixels, so one pixel is two units. A box
    // measured in pixels would come out at half its size.
    StartField(R"(BoxSelector: {canvas: "@/Ui", image: "@/Ui/Box"})",
               "Ui: {rect: fill, canvas: {referenceSize: [2560, 1440]}, children: {Box: {rect: center, "
               "image: {takesHits: false}}}}");
    auto& box = Part<BoxSelector>(Match());
    const auto dragTo = [&](Vector2 point) {
        MoveMouse(point);
        // The test reports the drawing progress itself, because no button is held while the mouse
        // moves.
        box.OnDrawingProgress();
    };
    // The box starts at x = 760, so the twin must appear to the left of that and the soldier to
    // the right, or the result below would mean nothing.
    ASSERT_LT(OnScreen(twin).x, 760);
    ASSERT_GT(OnScreen(soldier).x, 760);
    Selection().Add(soldier, SelectionType::single);

    dragTo({760, 700});
    // A box of 6 by 7 pixels is too small to count: it isn't shown, and the selection stays as it
    // was.
    dragTo({754, 693});
    box.OnDrawingComplete();
    EXPECT_FALSE(Find("Ui/Box").IsActive());
    EXPECT_EQ(Selected(), Entities{soldier});

    dragTo({200, 300});
    // From (760, 700) to (200, 300) is 560 by 400 pixels, or 1120 by 800 units. The middle, (480,
    // 500), lies (-160, 140) pixels from the screen's centre, or (-320, 280) units.
    EXPECT_TRUE(IsNear({Find<Engine::RectTransform>("Ui/Box").Size(), 0}, {1120, 800, 0}));
    EXPECT_TRUE(IsNear(Find("Ui/Box").LocalPosition(), {-320, 280, 0}));
    box.OnDrawingComplete();
    EXPECT_EQ(Selection().Count(), 2);
    EXPECT_TRUE(Selection().IsSelected(dummy) && Selection().IsSelected(twin));

    // A finished box goes on holding back ground orders until it is disabled and frames have
    // passed.
    EXPECT_FALSE(GroundTapOrders());
    box.Disable();
    Step(2);
    EXPECT_FALSE(Find("Ui/Box").IsActive());
    EXPECT_TRUE(GroundTapOrders());
}

TEST_F(PointerTest, ABoxTakesWhatLiesOnItsEdgeAndGivesWayToAPlacement) {
    // A minimum size of zero lets even a box without width or height select.
    StartField(R"(BoxSelector: {canvas: "@/Ui", image: "@/Ui/Box", minSize: 0})",
               "Ui: {rect: fill, canvas: {}, children: {Box: {rect: center, image: {takesHits: false}}}}");
    auto& box = Part<BoxSelector>(Match());
    const Ref<IEntity> rival = SpawnUnit("Dummy", Rival, {-3, 0, -5});
    const Ref<Building> house = SpawnBuilding("Building", Player, {-2, 0, -3});
    Wait(0.5);
    const auto drawBox = [&](Vector2 from, Vector2 to) {
        for (const Vector2& corner : {from, to}) {
            MoveMouse(corner);
            box.OnDrawingProgress();
        }
        box.OnDrawingComplete();
    };
    // A box of one point holds that point.
    drawBox(OnScreen(twin), OnScreen(twin));
    EXPECT_EQ(Selected(), Entities{twin});
    box.Disable();

    // This box covers the whole screen, so what is left out is left out for its owner or its kind,
    // not for its place.
    drawBox({0, 0}, {1280, 720});
    EXPECT_EQ(Selection().Count(), 3) << "The rival's unit and the building are left out";
    EXPECT_TRUE(Selection().IsSelected(dummy) && Selection().IsSelected(soldier));
    EXPECT_FALSE(Selection().IsSelected(rival) || Selection().IsSelected(house));

    EXPECT_FALSE(GroundTapOrders());
    // The start of a placement ends the box without a call to Disable.
    Bus().RaiseBuildingPlacementStartGlobal(*house);
    EXPECT_FALSE(box.IsActive());
    EXPECT_FALSE(Find("Ui/Box").IsActive());
    Step();
    EXPECT_TRUE(GroundTapOrders());
}

} // namespace
} // namespace Testing
