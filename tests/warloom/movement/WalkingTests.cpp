/*
 * Exercises orders to walk from the command to the halt: which places a formation hands out, how a
 * unit gets to its place, and what it holds on the way and afterwards. The group tests send many
 * units to one goal, the formation tests ask the movement manager for places without walking, and
 * the rest follow one or two units through stops, pauses, teleports, failed paths and death.
 * Orders take effect over simulated frames, so a test has to step the match before it looks at
 * positions.
 */
#include "engine/audio/AudioSource.h"
#include "warloom/movement/MovementTest.h"
#include "warloom/movement/contracts/MovementFormationSelector.h"
#include "warloom/movement/formations/Ring.h"

namespace Testing {
namespace {

using Engine::Distance;

// The parameters are the number of units and whether one group order sends them all or each gets
// an order of its own.
class GroupMoveTest : public MovementTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// Both ways of ordering must give the same guarantees: the first unit gets the goal itself, and no
// two places lie within 0.45 of each other.
TEST_P(GroupMoveTest, AllGetPlacesOfTheirOwnAndComeToRest) {
    const auto [count, together] = GetParam();
    std::vector<Ref<IEntity>> units;
    units.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Only three spawn points are used, at x = 0, 5 and 10, so 300 units start stacked a
        // hundred to a point and have to come apart on the way.
        units.emplace_back(Walker(Vector3(i % 3 * 5, 0, -30)));
    }
    const Vector3 goal(0, 0, 30);
    if (together) {
        ASSERT_EQ(Movement().SetPathDestination(GroupMoveData{units, goal}), ErrorMessage::none);
    }
    std::vector<Vector3> places;
    for (const Ref<IEntity>& unit : units) {
        // Sent singly, a unit gets its order just before its place is read, so it must avoid the
        // places that the earlier ones already hold.
        if (!together) {
            Send(unit, goal);
        }
        ASSERT_FALSE(unit->IsIdle());
        const Vector3 place = Legs(unit).Destination();
        ASSERT_TRUE(
            std::ranges::all_of(places, [&](Vector3 other) { return Distance(place, other) > 0.45F; }));
        places.push_back(place);
    }
    EXPECT_EQ(places.front(), goal);
    // The places were read before anyone walked; the units must end on those very places, not on
    // others chosen later.
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(units, &IEntity::IsIdle); }, 35));
    for (int i = 0; i < count; ++i) {
        EXPECT_LE(Distance(At(units[i]), places[i]), 0.1F);
    }
}
// Three sizes, each ordered singly and together, make six runs.
INSTANTIATE_TEST_SUITE_P(Sizes, GroupMoveTest,
                         ::testing::Combine(::testing::Values(1, 5, 300), ::testing::Bool()));

// Lays formations around the origin and looks at the places alone. Rows and rings name each other
// as fallback, so a search that finds nothing in one type goes on to the other and has to notice
// when both have been tried.
class FormationTest : public MovementTest {
protected:
    void SetUp() override {
        // The row type has to be written before the match starts, since the match's handlers refer
        // to it as test/Row.
        Write(
            "data/test/Row.yaml",
            "{class: MovementFormationType, code: row, intProperties: [{name: amountPerRow, value: 4}],"
            " floatProperties: [{name: horizontal-spacing, value: 1}, {name: vertical-spacing, value: 2}]}");
        StartMatch(
            "RowMovementFormationHandler: {formationType: test/Row, fallbackFormationType: test/Circle},"
            "CircularMovementFormationHandler: {fallbackFormationType: test/Row, maxEmptyAttempts: 3}");
    }

    // Returns the places laid around the origin, facing forward, for a fresh unit with the given
    // formation. The unit stands 40 behind the origin, so that the spot it holds itself takes none
    // of the places away.
    std::vector<Vector3> Places(std::string_view formation, int amount, float offset,
                                PathDestinationCondition condition = {}, PlaceReach reach = {}) {
        const Ref<Unit> unit =
            Walker({0, 0, -40}, "UnitMovement: {formation: " + std::string(formation) + "}");
        std::vector<Vector3> places;
        Movement().GeneratePathDestination(*unit, amount, Engine::Axis::Forward, Vector3(),
                                           Legs(unit).Formation(), offset, {}, places, condition, reach);
        return places;
    }
};

TEST_F(FormationTest, RingsAreWholeAndStartTowardsTheRight) {
    // One place is asked for, yet the whole ring of radius 3 comes back. Its 37 places are 360 /
    // 37 = 9.73 degrees apart, which puts the second at 3 * (cos, sin) = (2.9568, 0.5070).
    const std::vector<Vector3> ring = Places("{type: test/Circle}", 1, 3);
    ASSERT_EQ(ring.size(), 37U);
    EXPECT_EQ(ring[0], Vector3(3, 0, 0));
    EXPECT_LT(Distance(ring[1], {2.9568F, 0, 0.5070F}), 1e-3F);
    // With no offset the first ring is the single place at the centre. That is too few for two
    // units, so the next ring of 12 is added whole, giving 13.
    EXPECT_EQ(Places("{type: test/Circle}", 2, 0).size(), 1U + 12U);
}

// The ring of five is made first and read only after rings of larger, smaller and zero counts, so
// directions that a later ring overwrote or moved would show in its places.
TEST_F(FormationTest, ARingKeepsTheDirectionsOfItsCountWhileRingsOfOtherCountsAreLaid) {
    const Vector3 center(1, 0, 2);
    const Ring five(center, 2, 5);
    std::vector<Ring> others;
    for (const int count : {400, 3, 1000, 0, 7}) {
        others.emplace_back(Vector3(), 1, count);
    }
    // The place worked out independently: index / count of a full turn, starting at +x and going
    // towards +z.
    const auto expected = [](Vector3 at, float radius, int count, int index) {
        const float angle = 2 * Engine::Pi * static_cast<float>(index) / static_cast<float>(count);
        return at + Vector3(Engine::Cos(angle), 0, Engine::Sin(angle)) * radius;
    };
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(five.Place(index), expected(center, 2, 5, index)) << index;
    }
    EXPECT_EQ(others[1].Place(2), expected(Vector3(), 1, 3, 2));
    EXPECT_EQ(others[2].Place(999), expected(Vector3(), 1, 1000, 999));
    EXPECT_EQ(others[4].Place(6), expected(Vector3(), 1, 7, 6));
}

TEST_F(FormationTest, RowsAlternateSidesAndOverridesComeFirst) {
    // Five places need two rows of four, so eight come back. Each row goes out in pairs, right
    // before left, and the second lies 2.5 behind the first: the vertical spacing of 2 plus the
    // unit's radius of 0.5.
    EXPECT_EQ(Places("{type: test/Row}", 5, 0), (std::vector<Vector3>{{1.5F, 0, 0},
                                                                      {-1.5F, 0, 0},
                                                                      {4.5F, 0, 0},
                                                                      {-4.5F, 0, 0},
                                                                      {1.5F, 0, -2.5F},
                                                                      {-1.5F, 0, -2.5F},
                                                                      {4.5F, 0, -2.5F},
                                                                      {-4.5F, 0, -2.5F}}));
    // The unit's own spacing of 3.5 replaces both spacings of the type. The first place of the
    // second row is then 3.5 + 0.5 = 4 to the side and 4 behind.
    EXPECT_EQ(
        Places("{type: test/Row, properties: {floatProperties: [{name: spacing, value: 3.5}]}}", 5, 0).at(4),
        Vector3(4, 0, -4));
}

TEST_F(FormationTest, FourEmptyPassesLeadToTheFallbackAndNoTypeIsTriedTwice) {
    int refusedRowPlaces = 0;
    // Refuses every row place and counts it, so that the number of passes over the rows can be
    // read off afterwards.
    const auto onlyCircles = [&](const PathDestinationInputData& input, Vector3) {
        const bool isRow = input.formationSelector->type->Key() == "row";
        refusedRowPlaces += isRow ? 1 : 0;
        return isRow ? ErrorMessage::invalid : ErrorMessage::none;
    };
    EXPECT_EQ(Places("{type: test/Row}", 1, 0, onlyCircles), std::vector{Vector3()});
    // Four passes of four places each before the rings get their turn.
    EXPECT_EQ(refusedRowPlaces, 4 * 4);
    // With both types refused, the fallbacks point back at each other; the search must end empty
    // instead of going round.
    const auto nothing = [](const PathDestinationInputData&, Vector3) { return ErrorMessage::invalid; };
    EXPECT_TRUE(Places("{type: test/Row}", 1, 0, nothing).empty());
}

// Rows fall back to rings here, and rings to rows, which are then tried already: the rings come last.
TEST_F(FormationTest, AReachLeavesOutOnlyTheRingsOfTheLastTypeThatLieWhollyBeyondIt) {
    float farthestAsked = 0;
    // Refuses all rows, so that the rings are the last type, and accepts only places at least 4
    // from the centre. It also records how far out the search has asked.
    const auto ringsFromFour = [&](const PathDestinationInputData& input, Vector3 place) {
        if (input.formationSelector->type->Key() == "row") {
            return ErrorMessage::invalid;
        }
        farthestAsked = std::max(farthestAsked, Engine::Length(place));
        return Engine::Length(place) >= 4 ? ErrorMessage::none : ErrorMessage::invalid;
    };
    const std::vector<Vector3> unlimited = Places("{type: test/Row}", 1, 3, ringsFromFour);
    ASSERT_FALSE(unlimited.empty());
    const float ring = Engine::Length(unlimited[0]);
    const float radius = 0.5F;

    // A reach that a place of the ring, moved up to a radius onto the mesh, could still meet keeps it.
    farthestAsked = 0;
    // Were the ring at 4, a reach of 3.5 would just keep it, as 3.5 + 0.5 = 4, while 3.4 would
    // leave it out.
    EXPECT_EQ(Places("{type: test/Row}", 1, 3, ringsFromFour, {Vector3(), ring - radius}), unlimited);
    // One short of that lays no ring beyond it, and finds nothing.
    farthestAsked = 0;
    EXPECT_TRUE(Places("{type: test/Row}", 1, 3, ringsFromFour, {Vector3(), ring - radius - 0.1F}).empty());
    // Nearer rings were still asked about, but none from the accepted ring outwards.
    EXPECT_GT(farthestAsked, 0);
    EXPECT_LT(farthestAsked, ring);
    // It is measured from its own point, which may lie off the rings' centre.
    EXPECT_EQ(Places("{type: test/Row}", 1, 3, ringsFromFour, {Vector3(0, 0, -2), ring - radius - 0.1F}),
              unlimited);

    // Rings that a later type follows are laid whole, for that type might have found nearer places.
    const std::vector<Vector3> rings = Places("{type: test/Circle}", 1, 3);
    ASSERT_FALSE(rings.empty());
    // The ring of radius 3 lies beyond 1 + 0.5, and is returned all the same because the rows have
    // not been tried yet.
    EXPECT_EQ(Places("{type: test/Circle}", 1, 3, {}, {Vector3(), 1}), rings);

    // A spacing below minus the radius draws each ring inside the last: a far first ring tells nothing.
    const std::string_view inwards =
        "{type: test/Row, properties: {floatProperties: [{name: spacing, value: -2.5}]}}";
    // Accepts only ring places within 2.5 of the centre, which rings starting at 8 reach after
    // several empty ones.
    const auto ringsWithin = [](const PathDestinationInputData& input, Vector3 place) {
        return input.formationSelector->type->Key() == "circle" && Engine::Length(place) <= 2.5F
                   ? ErrorMessage::none
                   : ErrorMessage::invalid;
    };
    const std::vector<Vector3> nearRing = Places(inwards, 1, 8, ringsWithin);
    ASSERT_FALSE(nearRing.empty());
    // The first ring, at 8, is far beyond 3 + 0.5; a search that gave up there would miss the
    // accepted ring further in.
    EXPECT_EQ(Places(inwards, 1, 8, ringsWithin, {Vector3(), 3}), nearRing);
}

TEST_F(MovementTest, AUnitSentToAnEntityStopsShortOnItsOwnSideAndKeepsFacingIt) {
    const Ref<Unit> unit = Walker({20, 0, 0});
    const Ref<Unit> leader = Walker({});
    // The stopping distance of 3 is measured towards the unit's starting side, so it halts at x =
    // 3 and not at the leader's position.
    Legs(unit).SetTarget(TargetData<IEntity>(leader), 3, {});
    ASSERT_TRUE(Arrives(unit, {3, 0, 0}));
    Send(leader, {3, 0, 10});
    Wait(4);
    // The unit has arrived and has no target left, yet it must go on turning after the leader as
    // that one walks away.
    EXPECT_LT(Engine::Angle(unit->Object().Forward(), At(leader) - At(unit)), 1);
    EXPECT_FALSE(Legs(unit).HasTarget());
}

TEST_F(MovementTest, AStandingUnitTurnsToEachRotationItIsGivenAndBackWhenTurnedByHand) {
    const Ref<Unit> unit = Walker({});
    const auto faces = [&](float degrees) {
        return Engine::Angle(unit->Object().Forward(),
                             Engine::AngleAxis(degrees, Engine::Axis::Up) * Engine::Axis::Forward) < 0.5F;
    };
    // Each turn is left long enough to come to a stop, when the steps no longer change it.
    Legs(unit).UpdateRotationTarget(Engine::AngleAxis(90, Engine::Axis::Up), false);
    Wait(12);
    EXPECT_TRUE(faces(90));
    // Turning the object directly does not replace the rotation it was given, so it has to swing
    // back to 90 degrees.
    unit->Object().SetRotation(Engine::AngleAxis(-60, Engine::Axis::Up));
    Wait(12);
    EXPECT_TRUE(faces(90));
    Legs(unit).UpdateRotationTarget(Engine::AngleAxis(180, Engine::Axis::Up), false);
    Wait(12);
    EXPECT_TRUE(faces(180));
}

TEST_F(MovementTest, APauseFreezesAWalkAndDoesNotRestartOneThatWasStopped) {
    const Ref<Unit> walking = Walker({});
    const Ref<Unit> stopped = Walker({10, 0, 0});
    Send(walking, {0, 0, 20});
    Send(stopped, {10, 0, 20});
    Wait(1);
    // Stopped before the pause, so resuming the match must not take up its old order again.
    Legs(stopped).Stop();
    Match().SetState(GameStateType::pause);
    const Vector3 frozenAt = At(walking);
    const Vector3 stoppedAt = At(stopped);
    Wait(1);
    EXPECT_EQ(At(walking), frozenAt);

    Match().SetState(GameStateType::running);
    Step();
    // The first frame after the pause moves it a full frame's way at speed 5: it neither speeds up
    // from rest nor makes up for the time paused.
    EXPECT_NEAR(At(walking).z - frozenAt.z, 5 * FrameSeconds, 1e-3);
    EXPECT_TRUE(Arrives(walking, {0, 0, 20}));
    EXPECT_EQ(At(stopped), stoppedAt);
    // Stopping moved the reservation from the old goal to the spot where the unit halted.
    EXPECT_TRUE(IsReserved(stoppedAt));
    EXPECT_FALSE(IsReserved({10, 0, 20}));
}

TEST_F(MovementTest, AWalkThatBeginsWithinAStopIsCompleted) {
    const Ref<Unit> unit = Walker({});
    bool sentOn = false;
    Legs(unit).MovementStop.Subscribe(&listener, [&] {
        // Only the first stop sends the unit on; the stop at the second goal must leave it
        // standing.
        if (!std::exchange(sentOn, true)) {
            Send(unit, {45, 0, 15});
        }
    });
    Send(unit, {5, 0, 15}); // The cell that it enters hears of the stop after the listener.
    EXPECT_TRUE(Arrives(unit, {45, 0, 15}));

    IUnit* found = nullptr;
    // The grid must list the unit where it ended, although its second order came while the first
    // stop was still being announced.
    Grid().Search(
        At(unit), 1.0F, [](const SetTargetInputData&) { return ErrorMessage::none; }, false, found);
    EXPECT_EQ(found, unit.Get());
}

TEST_F(MovementTest, ATeleportEndsTheWalkButNeedsAClearPlace) {
    const Ref<Unit> unit = Walker({});
    // This walker is still on its way, but its goal is already held by its marker, which is what
    // refuses the first teleport.
    Send(Walker({30, 0, 0}), {30, 0, 9});
    Send(unit, {0, 0, 20});
    Wait(1);
    EXPECT_EQ(Legs(unit).SetPosition({30, 0, 9}), ErrorMessage::mvtPositionMarkerReserved);
    EXPECT_EQ(Legs(unit).SetPosition({70, 0, 0}), ErrorMessage::mvtPositionNavigationOccupied);
    EXPECT_EQ(Legs(unit).SetPosition({-20, 0, 0}), ErrorMessage::none);
    Wait(1);
    // Had the old walk to (0, 0, 20) survived the teleport, the unit would have moved off by now.
    EXPECT_EQ(At(unit), Vector3(-20, 0, 0));
    EXPECT_TRUE(unit->IsIdle() && IsReserved({-20, 0, 0}));
    Send(unit, {-20, 0, 5});
    EXPECT_TRUE(Arrives(unit, {-20, 0, 5}));
}

TEST_F(MovementTest, AFailedPathLeavesTheUnitIdleAndPending) {
    // The wall is 200 wide and crosses the ground at z = 10, so no path leads to the goal behind
    // it.
    StartMatch({}, "Wall: {position: [0, 0, 10], components: {NavObstacle: {size: [200, 2, 2]}}}");
    const Ref<Unit> unit = Walker({}, "UnitMovement: {invalidMvtPathAudio: {items: [order.wav]}}");
    const auto& effects = Find<Engine::AudioSource>("Match/Effects");
    // Only a failed order from the player is heard; the same order given otherwise stays silent.
    Send(unit, {0, 0, 20}, false);
    EXPECT_FALSE(effects.IsPlaying());
    EXPECT_EQ(Send(unit, {0, 0, 20}), ErrorMessage::none);
    EXPECT_TRUE(effects.IsPlaying());
    Wait(1);
    EXPECT_EQ(At(unit), Vector3());
    // Idle and with a target at once: the unit keeps the order it could not follow, but holds its
    // own spot and not the goal.
    EXPECT_TRUE(unit->IsIdle() && Legs(unit).HasTarget());
    EXPECT_TRUE(IsReserved({}));
    EXPECT_FALSE(IsReserved({0, 0, 20}));
}

TEST_F(MovementTest, AUnitThatCannotTurnOnTheMoveTurnsFirst) {
    // The slow idle turn spreads the 90 degrees to the right over many frames, so a unit that set
    // off too early would be caught still facing forward.
    const Ref<Unit> unit = Walker({}, "UnitMovement: {canMoveAndRotate: false, idleAngularSpeed: 1}");
    Send(unit, {10, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return At(unit) != Vector3(); }, 5));
    EXPECT_LE(Engine::Angle(unit->Object().Forward(), Engine::Axis::Right), 40);
    EXPECT_TRUE(Arrives(unit, {10, 0, 0}));
}

TEST_F(MovementTest, AUnitThatDiesWalkingReservesNothing) {
    // The delay keeps the dead unit's object around, so its position can still be read after the
    // wait.
    const Ref<Unit> unit = Walker({}, "UnitHealth: {destroyObjectDelay: 5}");
    Send(unit, {0, 0, 20});
    Wait(1);
    unit->Health()->Destroy(false, nullptr);
    Wait(1);
    EXPECT_FALSE(IsReserved(At(unit)) || IsReserved({0, 0, 20}));
}

TEST_F(MovementTest, AUnitWhoseMovementIsBrokenRefusesOrdersAndCanDie) {
    // Each flaw takes away one component that the movement relies on. Orders must then be refused
    // with an error, and death must still go through.
    for (const char* flaw : {"NavAgent: remove", "NavigationAgentController: remove"}) {
        const Ref<Unit> unit = Walker({}, flaw);
        EXPECT_EQ(Legs(unit).SetTargetLocal(TargetData<IEntity>(Vector3(0, 0, 5)), true),
                  ErrorMessage::mvtDisabled);
        unit->Health()->Destroy(false, nullptr);
        EXPECT_TRUE(unit->Health()->IsDead());
    }
    EXPECT_EQ(Logged("must be attached to the"), 2);
}

TEST_F(MovementTest, MissingPiecesAreNoFault) {
    Vector3 position;
    EXPECT_FALSE(Movement().GetRandomMovablePosition(nullptr, {}, 5, position, false));
    EXPECT_EQ(Movement().SetPathDestinationLocal(SingleMoveData{}), ErrorMessage::invalid);
    // One null unit makes the whole group order invalid, even though the other unit could walk.
    EXPECT_EQ(Movement().SetPathDestinationLocal(GroupMoveData{{Walker({}), nullptr}}),
              ErrorMessage::invalid);
    // A unit without an animator has to walk all the same; getting through the wait is the check.
    Send(Walker({5, 0, 0}, "UnitAnimatorController: remove"), {5, 0, 2});
    Wait(1);
}

} // namespace
} // namespace Testing
