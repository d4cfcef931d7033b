#include "warloom/movement/MovementTest.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/movement/search/SearchCell.h"
#include "warloom/movement/terrain/CameraBoundariesToTerrainPositions.h"
#include "warloom/selection/contracts/IMainCameraController.h"

namespace Testing {
namespace {

constexpr auto Any = [](const SetTargetInputData&) { return ErrorMessage::none; };

class GridTest : public MovementTest {
protected:
    IUnit* Closest(Vector3 from, FloatRange range) {
        IUnit* found = nullptr;
        Grid().Search(from, range, Any, false, found);
        return found;
    }
    SearchCell* CellAt(Vector3 position) {
        SearchCell* cell = nullptr;
        Grid().TryGetSearchCell(position, cell);
        return cell;
    }
    /// Those of the places that no reservation holds.
    std::vector<Vector3> ClearOf(std::vector<Vector3> places) {
        std::erase_if(places, [&](Vector3 place) { return IsReserved(place, false); });
        return places;
    }
    /// The places of the unit's formation around a point.
    std::vector<Vector3> LayAround(IEntity& unit, Vector3 target) {
        std::vector<Vector3> places;
        Movement().GeneratePathDestination(unit, TargetData<IEntity>(target), Legs(&unit).Formation(), 2, {},
                                           places);
        return places;
    }
};

TEST_F(GridTest, SearchesAgreeWithBruteForce) {
    Engine::Random::Stream random(7);
    const auto anywhere = [&] {
        return Vector3(random.Range(-55.0F, 55.0F), 0, random.Range(-55.0F, 55.0F));
    };
    std::vector<Ref<IUnit>> rivals;
    for (int i = 0; i < 200; ++i) {
        const Ref<Unit> unit = SpawnUnit("Dummy", i % 2 == 0 ? Player : Rival, anywhere());
        if (unit->FactionID() == Rival) {
            rivals.emplace_back(unit);
        }
    }
    // Some leave their cells by dying and others are cleared away without a death, to be dropped from their
    // cell's lists as the next unit arrives there: the lists that a search reads have closed up.
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        if (i % 5 == 0) {
            rivals[i]->Health()->DestroyLocal(false, nullptr);
        } else if (i % 7 == 0) {
            Engine::Destroy(&rivals[i]->Object());
        }
    }
    Step(3);
    for (int i = 0; i < 60; ++i) {
        rivals.emplace_back(SpawnUnit("Dummy", Rival, anywhere()));
    }
    std::erase_if(rivals, [](const Ref<IUnit>& unit) { return !unit || unit->Health()->IsDead(); });
    SpawnBuilding("Building", Rival, {});
    const auto isRival = [](const SetTargetInputData& input) {
        return input.target.instance->FactionID() == Rival ? ErrorMessage::none : ErrorMessage::invalid;
    };
    for (int i = 0; i < 300; ++i) {
        const Vector3 from = anywhere();
        const float radius =
            5.0F * static_cast<float>(1 + i % 4); // Up to the two cells that a repeat covers.
        const auto distance = [&](const IUnit* unit) { return Engine::Distance(At(unit), from); };
        std::vector<Ref<IUnit>> expected = rivals;
        std::erase_if(expected, [&](const IUnit* unit) { return distance(unit) > radius; });
        std::ranges::sort(expected, {}, distance);

        std::vector<Ref<IUnit>> found;
        Grid().Search(from, radius, 0, isRival, false, found);
        ASSERT_EQ(found, expected);
        Grid().Search(from, radius, 3, isRival, false, found, false);
        ASSERT_EQ(found.size(), std::min<std::size_t>(expected.size(), 3));
        Grid().Search(from, radius, 2, isRival, false, found);
        expected.resize(std::min<std::size_t>(expected.size(), 2));
        ASSERT_EQ(found, expected);
    }
}

TEST_F(GridTest, ASearchPassesOverTheFactionItRefusesAsItIsNow) {
    const Ref<Unit> friendly = Walker({5, 0, 5});
    const Ref<Unit> rival = SpawnUnit("Dummy", Rival, {8, 0, 5});
    const auto closest = [&](std::optional<int> refused) {
        IEntity* found = nullptr;
        Grid().Search({4, 0, 5}, 30.0F, Any, false, found, true, refused);
        return Ref(found);
    };
    EXPECT_EQ(closest({}), friendly);
    EXPECT_EQ(closest(Player), rival);
    EXPECT_EQ(closest(Rival), friendly);
    EXPECT_EQ(closest(Rival + 1), friendly);

    // Changing sides, also for one that was put elsewhere without walking and so is listed in another cell.
    friendly->Object().SetPosition({25, 0, 5});
    friendly->SetFactionLocal(nullptr, Rival);
    rival->SetFactionLocal(nullptr, Player);
    EXPECT_EQ(closest(Player), friendly);
    EXPECT_EQ(closest(Rival), rival);
    const Ref<Resource> deposit = SpawnResource("Deposit", {4.5F, 0, 5});
    EXPECT_EQ(closest(Player), deposit); // It belongs to no faction.
}

TEST_F(GridTest, AFactionRefusedUntestedLeavesTheOthersFoundInTheOrderThatTheTestWouldGive) {
    // A unit on every point of a square lattice around the centre, the sides taking turns: many stand at the
    // same distance, and those ties come out in the order in which the search meets them, which the friends
    // among them must not change.
    const Vector3 centre{10, 0, 10};
    int side = 0;
    for (int x = -6; x <= 6; x += 2) {
        for (int z = -6; z <= 6; z += 2) {
            SpawnUnit("Dummy", side++ % 2 == 0 ? Player : Rival,
                      centre + Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
        }
    }
    // And nearer than any tie, a rival between two friends, each at a distance of its own.
    SpawnUnit("Dummy", Rival, centre + Vector3(0.5F, 0, 0));
    SpawnUnit("Dummy", Player, centre + Vector3(0, 0, 0.7F));
    std::vector<IFactionEntity*> asked;
    const auto refusesPlayers = [&](const SetTargetInputData& input) {
        asked.push_back(As<IFactionEntity>(input.target.instance));
        return asked.back()->FactionID() == Player ? ErrorMessage::factionIsFriendly : ErrorMessage::none;
    };
    for (const bool closest : {true, false}) {
        std::vector<Ref<IFactionEntity>> tested;
        Grid().Search(centre, 7.0F, 0, refusesPlayers, false, tested, closest);
        asked.clear();
        std::vector<Ref<IFactionEntity>> untested;
        Grid().Search(centre, 7.0F, 0, refusesPlayers, false, untested, closest, Player);
        EXPECT_EQ(untested, tested) << closest;
        EXPECT_EQ(tested.size(), 17U);
        EXPECT_TRUE(std::ranges::none_of(asked, [](const IFactionEntity* entity) {
            return entity->FactionID() == Player;
        })) << closest;
    }
}

TEST_F(GridTest, ClosestMeansOfTheRingsVisitedAndARepeatLooksOnlyNearby) {
    const Ref<Unit> far = Walker({42, 0, 5});
    EXPECT_EQ(Closest({5, 0, 5}, {0, 50}), far);
    EXPECT_EQ(Closest({5, 0, 5}, {0, 50}), nullptr);

    const Ref<Unit> diagonal = Walker({19, 0, 19});
    const Ref<Unit> nearer = Walker({21, 0, 5});
    EXPECT_EQ(Closest({5, 0, 5}, {0, 50}), diagonal);
    EXPECT_EQ(Closest({5, 0, 5}, {0, 50}), nearer);
    EXPECT_EQ(Closest({5, 0, 5}, {16, 16}), nearer);
    EXPECT_EQ(Closest({5, 0, 5}, {16.01F, 19}), nullptr);
}

// A repeat from a cell looks only nearby until a cell that the search from there visited changes. Each change
// must end it, also one to a cell that changed before and was visited again since, and one to a cell that has
// not changed since the first search listed it.
TEST_F(GridTest, EveryChangeToAVisitedCellEndsTheRepeatHoweverOftenItChanges) {
    const Ref<Unit> far = Walker({42, 0, 5});
    const Vector3 from{5, 0, 5};
    const FloatRange range{0, 50};
    EXPECT_EQ(Closest(from, range), far);
    EXPECT_EQ(Closest(from, range), nullptr);
    // Two in the cell of the nearest, one where nothing had changed, and again beside the nearest.
    for (const Vector3& newcomer :
         {Vector3{48, 0, 5}, Vector3{46, 0, 5}, Vector3{5, 0, 48}, Vector3{44, 0, 5}}) {
        Walker(newcomer);
        EXPECT_EQ(Closest(from, range), far) << "after one came to " << newcomer.x << ", " << newcomer.z;
        EXPECT_EQ(Closest(from, range), nullptr) << "after one came to " << newcomer.x << ", " << newcomer.z;
    }
}

// Of two at the same distance, which one a search takes is a matter of the order that it tests them in; one
// that it passes over, as of another kind or switched off, must leave that order as it was.
TEST_F(GridTest, WhatASearchPassesOverLeavesItsChoiceBetweenTiedTargetsAsItWas) {
    const Vector3 from{5, 0, 5};
    const std::function<Ref<IEntity>()> passedOverKinds[] = {
        [&] {
            return Ref<IEntity>(SpawnResource("Deposit", {6, 0, 5}));
        },
        [&] {
            const Ref<Unit> unit = SpawnUnit("Dummy", Rival, {6, 0, 5});
            unit->Object().SetActive(false);
            return Ref<IEntity>(unit);
        },
    };
    for (const auto& spawnPassedOver : passedOverKinds) {
        // Listed in their cell in this order: a rival nearer than the two tied that the test refuses, one of
        // the two, the one passed over, nearer than both, and the other; the heap of all four gives the two
        // in the other order than the heap without the one passed over.
        const Ref<Unit> refused = SpawnUnit("Dummy", Rival, {5, 0, 4.5F});
        const Ref<Unit> first = SpawnUnit("Dummy", Rival, {8, 0, 5});
        const Ref<IEntity> passedOver = spawnPassedOver();
        const Ref<Unit> second = SpawnUnit("Dummy", Rival, {2, 0, 5});
        ASSERT_EQ(Engine::SqrDistance(At(first), from), Engine::SqrDistance(At(second), from));
        const auto search = [&] {
            IUnit* found = nullptr;
            Grid().Search(
                from, {0, 30},
                [&](const SetTargetInputData& data) {
                    return data.target.instance == refused ? ErrorMessage::disabled : ErrorMessage::none;
                },
                false, found);
            return Ref<IUnit>(found);
        };

        const Ref<IUnit> found = search();
        Engine::Destroy(&passedOver->Object());
        Step(1);
        ASSERT_FALSE(passedOver);
        EXPECT_TRUE(found == first || found == second);
        EXPECT_EQ(search(), found);
        for (const Ref<Unit>& unit : {refused, first, second}) {
            Engine::Destroy(&unit->Object());
        }
        Step(1);
    }
}

TEST_F(GridTest, CellsEndAtTheUpperEdge) {
    EXPECT_EQ(CellAt({9.9F, 0, 20})->Position(), (Int2D{0, 20}));
    EXPECT_EQ(CellAt({-500, 0, -500})->Neighbors().size(), 3U);
    EXPECT_EQ(CellAt({std::nanf(""), 0, 0}), nullptr);
    Walker({});
    EXPECT_NE(Closest({}, {0, 500}), nullptr);
    EXPECT_EQ(Closest({150, 0, 0}, {0, 500}), nullptr);
    EXPECT_EQ(Logged("No search cell has been defined"), 2);
}

TEST_F(GridTest, CellsFollowAWalkerAndForgetTheDestroyed) {
    const Ref<Unit> unit = Walker({5, 0, 5});
    Send(unit, {35, 0, 5});
    ASSERT_TRUE(Arrives(unit, {35, 0, 5}));
    EXPECT_TRUE(CellAt({5, 0, 5})->Entities().empty());
    EXPECT_EQ(Closest({39, 0, 5}, {0, 5}), unit);

    unit->Health()->Destroy2();
    ASSERT_TRUE(StepUntil([&] { return !unit; }, 10));
    EXPECT_FALSE(IsReserved({35, 0, 5}));
    Walker({36, 0, 6});
    EXPECT_EQ(CellAt({35, 0, 5})->Entities().size(), 1U);
}

TEST_F(GridTest, AWalkerThatLeavesTheGridIsReportedAndKept) {
    StartMatch("GridSearchHandler: {upperRightCorner: [10, 80]}");
    const Ref<Unit> unit = Walker({5, 0, 5});
    Legs(unit).OnPathDestination(Vector3(15, 0, 5), {});
    ASSERT_TRUE(Arrives(unit, {15, 0, 5}));
    EXPECT_GT(Logged("Unable to find a new search cell for unit of code dummy"), 0);
    EXPECT_EQ(Closest({5, 0, 5}, {0, 20}), unit);
}

TEST_F(GridTest, AnObstacleReservesItsSphereForPlayersUntilItDies) {
    const Ref<Building> rock =
        SpawnBuilding("Building", Player, {2, 0, 2}, "SearchSphereObstacle: {size: 3}");
    EXPECT_TRUE(IsReserved({5, 0, 2}));
    EXPECT_TRUE(IsReserved({-0.5F, 0, 2}));
    EXPECT_FALSE(IsReserved({5.1F, 0, 2}));
    EXPECT_FALSE(IsReserved({5, 0, 2}, false));
    rock->Health()->Destroy(false, nullptr);
    EXPECT_FALSE(IsReserved({5, 0, 2}));
}

// A spot held by several is answered by the first cell that holds it, its own before those around it, and
// within a cell by a marker before an obstacle; whichever reservation a test found last changes none of that.
TEST_F(GridTest, ASpotHeldBySeveralIsAnsweredByItsOwnCellFirstWhicheverHeldTheLast) {
    const Vector3 spot(10.3F, 0, 5); // In the cell from 10 to 20, beside the one from 0 to 10.
    const auto heldBy = [&](const IMovementTargetPositionMarker* ignored = nullptr) {
        return Grid().IsPositionReserved(spot, 0.5F, {}, true, ignored);
    };
    int sent = 0;
    const auto markerAt = [&](Vector3 place) { // A unit on its way there, whose marker holds it.
        const Ref<Unit> unit = Walker({-40, 0, static_cast<float>(-40 + 2 * sent++)});
        EXPECT_EQ(Send(unit, place), ErrorMessage::none);
        return unit;
    };
    {
        const Ref<Building> rock =
            SpawnBuilding("Building", Player, {7.5F, 0, 5}, "SearchSphereObstacle: {size: 3}");
        const Ref<Unit> near = markerAt({10.7F, 0, 5});
        EXPECT_EQ(heldBy(), ErrorMessage::mvtPositionMarkerReserved);
        EXPECT_EQ(heldBy(Legs(near).TargetPositionMarker()), ErrorMessage::mvtPositionObstacleReserved);
        rock->Health()->Destroy(false, nullptr);
        near->Health()->Destroy2();
        ASSERT_TRUE(StepUntil([&] { return !rock && !near; }, 10));
    }
    const Ref<Building> rock =
        SpawnBuilding("Building", Player, {13, 0, 5}, "SearchSphereObstacle: {size: 3}");
    const Ref<Unit> beside = markerAt({9.8F, 0, 5});
    EXPECT_EQ(heldBy(), ErrorMessage::mvtPositionObstacleReserved);
    rock->Health()->Destroy(false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !rock; }, 10));
    EXPECT_EQ(heldBy(), ErrorMessage::mvtPositionMarkerReserved);

    // Two markers in one cell: the one found last leaves, and the other still holds the spot.
    const Ref<Unit> second = markerAt({10.5F, 0, 5.3F});
    const Ref<Unit> third = markerAt({10.5F, 0, 4.7F});
    EXPECT_EQ(heldBy(), ErrorMessage::mvtPositionMarkerReserved);
    third->Health()->Destroy2();
    ASSERT_TRUE(StepUntil([&] { return !third; }, 10));
    EXPECT_EQ(heldBy(Legs(beside).TargetPositionMarker()), ErrorMessage::mvtPositionMarkerReserved);
    EXPECT_EQ(heldBy(Legs(second).TargetPositionMarker()), ErrorMessage::mvtPositionMarkerReserved);
    second->Health()->Destroy2();
    ASSERT_TRUE(StepUntil([&] { return !second; }, 10));
    EXPECT_EQ(heldBy(Legs(beside).TargetPositionMarker()), ErrorMessage::none);
}

// A formation laid again within a frame is answered from what the first found, and must still leave out the
// places that have been reserved since, and take in those that have been freed; in a later frame a ring with
// a clear place is laid anew, whatever the reservations heard in between.
TEST_F(GridTest, AFormationLaidAgainFollowsTheReservations) {
    const Ref<Unit> unit = Walker({0, 0, 0});
    const Ref<Unit> other = Walker({0, 0, 10});
    const auto lay = [&] { return LayAround(*unit, {20, 0, 20}); };
    const std::vector<Vector3> free = lay();
    ASSERT_GT(free.size(), 3U);
    const auto clearOf = [&] { return ClearOf(free); };

    // The newcomer halts on the place, or beside it near the edge of its reach, where it still holds it.
    for (const auto& [frames, aside] : {std::pair{0, 0.0F}, {1, 0.0F}, {5, 0.0F}, {0, 0.45F}, {1, 0.45F}}) {
        SCOPED_TRACE(testing::Message() << frames << " frames, " << aside << " aside");
        ASSERT_EQ(Send(other, free[1] + Vector3(aside, 0, 0)), ErrorMessage::none);
        Step(frames);
        const std::vector<Vector3> expected = clearOf();
        ASSERT_LT(expected.size(), free.size());
        EXPECT_EQ(lay(), expected);

        Legs(other).Stop();
        Step(frames);
        EXPECT_EQ(lay(), free);
    }
}

// A ring whose every place is held is answered from what was found, within the frame and into the next,
// until a reservation that held one of its places goes: then the freed place is found, whether it went in
// the frame of the refusal or in a later one. One that comes, or a unit that halts where it already holds its
// spot, frees nothing.
TEST_F(GridTest, AFormationWhoseNearestRingIsHeldFindsThePlacesThatItsHoldersLeave) {
    const Ref<Unit> unit = Walker({0, 0, 0});
    const Vector3 target(20, 0, 20);
    const auto lay = [&] { return LayAround(*unit, target); };
    const std::vector<Vector3> ring = lay();
    ASSERT_GT(ring.size(), 5U);
    const auto clearOf = [&] { return ClearOf(ring); };
    // The nearest ring's clear places, or, with none, places beyond it.
    const auto laysAsFound = [&] {
        const std::vector<Vector3> clear = clearOf();
        const std::vector<Vector3> laid = lay();
        return clear.empty()
                   ? !laid.empty() &&
                         std::ranges::none_of(
                             laid, [&](Vector3 place) { return std::ranges::count(ring, place) > 0; })
                   : laid == clear;
    };

    for (const int frames : {0, 1, 3}) {
        SCOPED_TRACE(frames);
        std::vector<Ref<Unit>> holders;
        // Each between two places, so that a place is freed only once both of its holders have gone.
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector3 between = (ring[i] + ring[(i + 1) % ring.size()]) / 2.0F;
            holders.push_back(Walker(between + Vector3(0, 0, -12)));
            ASSERT_EQ(Send(holders.back(), between), ErrorMessage::none);
        }
        ASSERT_TRUE(laysAsFound());
        Step(frames);
        ASSERT_TRUE(laysAsFound());

        // One that comes beside the ring, and holders that halt on the spots that they hold.
        const Ref<Unit> newcomer = Walker(target + Vector3(0, 0, -12));
        ASSERT_EQ(Send(newcomer, target + Vector3(-2.5F, 0, 0)), ErrorMessage::none);
        ASSERT_TRUE(laysAsFound());
        ASSERT_TRUE(StepUntil([&] { return holders.front()->IsIdle() && holders.back()->IsIdle(); }, 20));
        ASSERT_TRUE(laysAsFound());
        for (const Ref<Unit>& holder : holders) {
            Legs(holder).Stop();
        }
        ASSERT_TRUE(laysAsFound());
        Step(frames);
        ASSERT_TRUE(laysAsFound());

        // Whatever halting freed is held again, and then the holders of a quarter of the ring go, one by one.
        for (const Vector3& place : clearOf()) {
            holders.push_back(Walker(place + Vector3(0, 0, -12)));
            ASSERT_EQ(Send(holders.back(), place), ErrorMessage::none);
        }
        ASSERT_TRUE(clearOf().empty());
        ASSERT_TRUE(laysAsFound());
        Step(frames);

        // A place that only two of the first holders hold: one goes far, and then the other moves within its
        // own cell, off the ring, which frees the place without a leaving of the cell.
        std::size_t freed = 1;
        const auto refilled = [&](std::size_t place) {
            return std::ranges::any_of(std::span(holders).subspan(ring.size()), [&](const Ref<Unit>& extra) {
                return Engine::Distance(Legs(extra).Destination(), ring[place]) < 1;
            });
        };
        while (freed < ring.size() && refilled(freed)) {
            ++freed;
        }
        ASSERT_LT(freed, ring.size());
        ASSERT_EQ(Send(holders[freed - 1], {-30, 0, 40}), ErrorMessage::none);
        Step(frames);
        ASSERT_TRUE(laysAsFound());
        const Vector3 out = Legs(holders[freed]).Destination() - target;
        ASSERT_EQ(Send(holders[freed], target + out * (4 / Engine::Length(out))), ErrorMessage::none);
        ASSERT_FALSE(clearOf().empty());
        ASSERT_TRUE(laysAsFound());

        // The place held again, and freed once more a long way back in the journal: more changes came since
        // than it keeps.
        ASSERT_EQ(Send(holders[freed], ring[freed]), ErrorMessage::none);
        ASSERT_TRUE(laysAsFound());
        Step(frames);
        ASSERT_TRUE(laysAsFound());
        ASSERT_EQ(Send(holders[freed], target + out * (4 / Engine::Length(out))), ErrorMessage::none);
        const Ref<Unit> far = Walker({-30, 0, -30});
        for (int change = 0; change < 600; ++change) {
            ASSERT_EQ(Send(far, {-30.0F + static_cast<float>(change % 2), 0, -30}), ErrorMessage::none);
        }
        ASSERT_TRUE(laysAsFound());
        holders.push_back(far);

        for (std::size_t leaving = 0; leaving < ring.size() / 4; ++leaving) {
            ASSERT_EQ(Send(holders[leaving], Vector3(-30, 0, static_cast<float>(2 * leaving))),
                      ErrorMessage::none);
            Step(frames);
            ASSERT_TRUE(laysAsFound()) << leaving;
        }

        holders.push_back(newcomer);
        for (const Ref<Unit>& holder : holders) {
            holder->Health()->Destroy2();
        }
        ASSERT_TRUE(StepUntil(
            [&] { return std::ranges::none_of(holders, [](const auto& held) { return held; }); }, 20));
        EXPECT_EQ(lay(), ring);
    }
}

// An obstacle's ground is held until it is disabled or destroyed, also when it is destroyed without being
// disabled, in the middle of a frame, and also when it held the whole of the nearest ring in the frame
// before.
TEST_F(GridTest, AFormationLaidAgainFollowsTheObstacles) {
    const Ref<Unit> unit = Walker({0, 0, 0});
    const Vector3 target(20, 0, 20);
    const auto lay = [&] { return LayAround(*unit, target); };
    const std::vector<Vector3> free = lay();
    Step();
    ASSERT_EQ(lay(), free);

    const Ref<Building> rock = SpawnBuilding("Building", Player, free[1] + Vector3(0.2F, 0, 0),
                                             "SearchSphereObstacle: {size: 1, playerCommandOnly: false}");
    Step();
    const std::vector<Vector3> held = lay();
    EXPECT_LT(held.size(), free.size());
    EXPECT_EQ(std::ranges::count(held, free[1]), 0);

    Engine::DestroyNow(&rock->Object());
    EXPECT_EQ(lay(), free);

    const Ref<Building> boulder = SpawnBuilding("Building", Player, target,
                                                "SearchSphereObstacle: {size: 3, playerCommandOnly: false}");
    const std::vector<Vector3> beyond = lay();
    ASSERT_FALSE(beyond.empty());
    EXPECT_EQ(std::ranges::count(beyond, free[0]), 0);
    Step();
    EXPECT_EQ(lay(), beyond);
    Step();
    Engine::DestroyNow(&boulder->Object());
    EXPECT_EQ(lay(), free);

    // And one that dies, which disables it, after it held the ring in the frame before.
    const Ref<Building> stone = SpawnBuilding("Building", Player, target,
                                              "SearchSphereObstacle: {size: 3, playerCommandOnly: false}");
    ASSERT_EQ(lay(), beyond);
    Step();
    ASSERT_EQ(lay(), beyond);
    Step();
    stone->Health()->Destroy(false, nullptr);
    EXPECT_EQ(lay(), free);
}

TEST_F(GridTest, OnlyWhatTheCameraLooksAtIsVisible) {
    const Ref<IUnit> seen = Walker({0, 0, 5});
    Walker({0, 0, -55});
    Service<IMainCameraController>().RaiseCameraTransformUpdated();
    std::vector<Ref<IUnit>> found;
    Grid().SearchVisible(Any, true, found);
    EXPECT_EQ(found, std::vector{seen});
}

TEST(ViewPolygonTest, OrdersItsCornersAndSurvivesMissedRays) {
    const TerrainPositionsFromCameraBoundaries view({-9, 0, 20}, {9, 0, 20}, {-2, 0, 0}, {2, 0, 0});
    EXPECT_TRUE(view.IsInsidePolygon({-5, 10}));
    EXPECT_FALSE(view.IsInsidePolygon({-6, 10}));
    EXPECT_TRUE(view.IsInsidePolygon({0, 0}));
    EXPECT_FALSE(view.IsInsidePolygon({0, 20}));
    EXPECT_FALSE(
        TerrainPositionsFromCameraBoundaries({}, {}, {-2, 0, -5}, {2, 0, -5}).IsInsidePolygon({0, 1}));
}

TEST_F(GridTest, TheTerrainFindsItsGround) {
    const auto& terrain = Service<ITerrainManager>();
    Vector3 point;
    EXPECT_TRUE(terrain.GetTerrainAreaPosition({3, 8, 4}, terrain.Areas(), point));
    EXPECT_LT(Engine::Distance(point, {3, 0, 4}), 1e-3F);
    EXPECT_FALSE(terrain.GetTerrainAreaPosition({90, 8, 4}, terrain.Areas(), point));
    EXPECT_EQ(point, Vector3(90, 8, 4));
    EXPECT_TRUE(terrain.GetTerrainAreaPosition({90, 8, 4}, TerrainAreaList(), point));
    EXPECT_EQ(terrain.TerrainAreasToMask(terrain.Areas()), TerrainAreaMask(1));
    EXPECT_TRUE(terrain.IsTerrainArea(Find("Ground")));
    EXPECT_FALSE(terrain.IsTerrainArea(Find("Match/BaseTerrain_Collider_Bottom")));
    EXPECT_FALSE(terrain.IsTerrainArea(Find("Ground"), "lava"));
    EXPECT_EQ(Logged("The input area key: lava has not been registered"), 1);
}

} // namespace
} // namespace Testing
