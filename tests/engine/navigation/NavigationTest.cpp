#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavPolygons.h"
#include "support/AppTest.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine {
namespace {

class NavigationTest : public Testing::AppTest {
protected:
    /// Ground from (-40, -40) to (40, 360), with more objects as lines of a scene file.
    void StartField(const std::string& more = "") {
        StartScene(
            "children:\n  Ground: {position: [0, 0, 160], components: {BoxCollider: {size: [80, 1, 400]}, "
            "NavGround: {}}}\n" +
            more);
    }

    static NavAgent& Stand(Vector3 position, float radius = 0.5F) {
        auto& agent = CreateObject("Agent").AddComponent<NavAgent>();
        agent.Object().SetPosition(position);
        agent.SetSpeed(5);
        agent.SetAcceleration(10);
        agent.SetStoppingDistance(0.1F);
        agent.SetRadius(radius);
        return agent;
    }

    NavAgent& Send(Vector3 from, Vector3 to) {
        NavAgent& agent = Stand(from);
        agent.CalculatePath(to, path);
        EXPECT_EQ(path.Status(), NavPathStatus::complete);
        EXPECT_TRUE(agent.SetPath(path));
        trips.emplace_back(&agent, to);
        return agent;
    }

    /// Places on rings 1.5 apart, from the middle outwards.
    static std::vector<Vector3> Rings(Vector3 center, std::size_t count) {
        std::vector<Vector3> places{center};
        for (int ring = 1; places.size() < count; ++ring) {
            for (int i = 0; i < 6 * ring; ++i) {
                const Quaternion turn =
                    AngleAxis(60.0F * static_cast<float>(i) / static_cast<float>(ring), Axis::Up);
                places.push_back(center + turn * Axis::Right * (1.5F * static_cast<float>(ring)));
            }
        }
        places.resize(count);
        return places;
    }

    [[nodiscard]] bool AllArrive(double seconds,
                                 const std::function<void(const NavAgent&)>& check = nullptr) {
        return StepUntil(
            [&] {
                bool arrived = true;
                for (const auto& [agent, to] : trips) {
                    arrived &= !agent->HasPath() && Distance(agent->Object().Position(), to) <= 0.1F;
                    if (check) {
                        check(*agent);
                    }
                }
                return arrived;
            },
            seconds);
    }

    void TearDown() override {
        for (const auto& [agent, to] : trips) {
            EXPECT_FALSE(agent->HasPath()) << "at " << ToText(agent->Object().Position()) << ", steering for "
                                           << ToText(agent->SteeringTarget()) << ", sent to " << ToText(to);
        }
        AppTest::TearDown();
    }

    NavPathStatus StatusOf(Vector3 from, Vector3 to, NavAreaMask areas = AllNavAreas) {
        NavMesh::CalculatePath(from, to, areas, path);
        return path.Status();
    }

    /// Sixty obstacles of all sizes and turns over the first hundred units of the field.
    static std::string ScatteredRocks(Random::Stream& random) {
        std::string rocks;
        for (int i = 0; i < 60; ++i) {
            rocks += Format("  Rock{0}: {{position: [{1}, 0, {2}], rotation: [0, {3}, 0], components: "
                            "{{NavObstacle: {{size: [{4}, 1, 2]}}}}}}\n",
                            i, random.Range(-36, 36), random.Range(-36, 80), 15 * random.Range(0, 12),
                            random.Range(1, 10));
        }
        return rocks;
    }

    NavPath path;
    std::vector<std::pair<NavAgent*, Vector3>> trips;
};

TEST_F(NavigationTest, ACrowdFromThreePointsPartsAndArrives) {
    StartField();
    for (const Vector3& place : Rings({0, 0, 60}, 300)) {
        Send(Axis::Right * (5.0F * static_cast<float>(trips.size() % 3) - 5), place);
    }
    Wait(6);
    int squeezed = 0;
    for (const auto& one : trips) {
        squeezed +=
            std::ranges::count_if(trips, [&](const auto& other) {
                return Distance(one.first->Object().Position(), other.first->Object().Position()) < 0.4F;
            }) > 1;
    }
    EXPECT_LT(squeezed, 30);
    EXPECT_TRUE(AllArrive(24));
}

TEST_F(NavigationTest, TwoGroupsPassThroughEachOtherAndShoveNobodyWhoStands) {
    StartField();
    const NavAgent& bystander = Stand({0.3F, 0, 30});
    for (const Vector3& place : Rings({}, 150)) {
        Send(place, place + Vector3(0, 0, 60));
        Send(place + Vector3(0, 0, 60), place);
    }
    EXPECT_TRUE(AllArrive(30));
    EXPECT_EQ(bystander.Object().Position(), Vector3(0.3F, 0, 30));
}

TEST_F(NavigationTest, AWalkerGoesRoundALargeAgentButReachesAPlaceThatIsTaken) {
    StartField();
    Stand({0, 0, 20}, 4);
    Stand({0, 0, 40});
    Send({}, {0, 0, 40.2F});
    EXPECT_TRUE(AllArrive(15, [](const NavAgent& agent) {
        EXPECT_GT(Distance(agent.Object().Position(), {0, 0, 20}), 3.5F);
    }));
}

TEST_F(NavigationTest, AGroupRoundsAnObstacleAndPassesAGap) {
    StartField("  Rock: {position: [0, 0, 15], components: {NavObstacle: {shape: cylinder, radius: 4}}}\n"
               "  West: {position: [-16, 0, 30], components: {NavObstacle: {size: [48, 2, 2]}}}\n"
               "  East: {position: [36, 0, 30], components: {NavObstacle: {size: [48, 2, 2]}}}\n");
    for (const Vector3& place : Rings({}, 100)) {
        Send(place, place + Vector3(0, 0, 50));
    }
    EXPECT_TRUE(AllArrive(40, [](const NavAgent& agent) {
        const Vector3 at = agent.Object().Position();
        ASSERT_GT(Distance(at, {0, 0, 15}), 4);
        ASSERT_TRUE(std::abs(at.z - 30) > 1 || std::abs(at.x - 10) < 2) << ToText(at);
    }));
}

TEST_F(NavigationTest, AllArriveAmongScatteredObstaclesAtAnySpeed) {
    Random::Stream random(4);
    // Whole numbers fall on the edges and corners of tiles, where a walker is most easily caught.
    const auto anywhere = [&] { return Vector3(random.Range(-9, 10), 0, random.Range(-9, 20)) * 4.0F; };
    StartField(ScatteredRocks(random));
    while (trips.size() < 1000) {
        const Vector3 from = anywhere();
        const Vector3 to = anywhere();
        if (StatusOf(from, to) == NavPathStatus::complete) {
            NavAgent& agent = Send(from, path.End());
            agent.SetSpeed(random.Range(5.0F, 60.0F));
            agent.SetAcceleration(random.Range(5.0F, 200.0F));
        }
    }
    EXPECT_TRUE(AllArrive(60));
}

// Corners and looks are worked out again so that they round alike on every processor; on x86-64, where the
// library does not fuse multiplies and adds, they must be the library's to the bit, or the game would change
// there. Each test compares them among scattered rocks.
class LibraryNavigationTest : public NavigationTest {
protected:
    void SetUp() override {
#if defined(__aarch64__)
        GTEST_SKIP() << "The library's own arithmetic rounds otherwise on Arm";
#endif
        NavigationTest::SetUp();
        StartField(ScatteredRocks(random));
        (void)NavGraph::Current().Revision();
    }

    /// The library's queries, on the mesh with the rocks.
    static const dtNavMeshQuery& Query() {
        return NavGraph::Current().Query();
    }

    Random::Stream random{5};
    const dtQueryFilter filter;
    const Vector3 reach{2, 1, 2}; ///< Of the search for a start polygon.
};

TEST_F(LibraryNavigationTest, APathTurnsWhereTheLibrarysPathTurns) {
    const dtNavMeshQuery& query = Query();
    std::array<std::uint32_t, NavGraph::MaxPathPolygons> polygons{};
    std::vector<Vector3> theirs(polygons.size() + 2);
    std::vector<Vector3> ours;
    int compared = 0;
    for (int trip = 0; trip < 2000; ++trip) {
        // Ends off the mesh, inside a rock, are taken to the nearest wall of the last polygon.
        const Vector3 from(random.Range(-39.0F, 39.0F), 0, random.Range(-39.0F, 100.0F));
        const Vector3 to(random.Range(-39.0F, 39.0F), 0, random.Range(-39.0F, 100.0F));
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        Vector3 start;
        query.findNearestPoly(&from.x, &reach.x, &filter, &first, &start.x);
        query.findNearestPoly(&to.x, &reach.x, &filter, &last, nullptr);
        int count = 0;
        if (first == 0 || last == 0 ||
            dtStatusFailed(query.findPath(first, last, &start.x, &to.x, &filter, polygons.data(), &count,
                                          NavGraph::MaxPathPolygons))) {
            continue;
        }
        int turns = 0;
        query.findStraightPath(&start.x, &to.x, polygons.data(), count, &theirs.front().x, nullptr, nullptr,
                               &turns, static_cast<int>(theirs.size()));
        NavPolygons::Corners(*query.getAttachedNavMesh(), start, to,
                             {polygons.data(), static_cast<std::size_t>(count)}, ours);
        // Ours leaves out a turn that lies on the straight way between its neighbours.
        const auto isStraight = [&](int i) {
            const Vector3 toHere = theirs[i] - theirs[i - 1];
            const Vector3 toNext = theirs[i + 1] - theirs[i - 1];
            return toHere.x * toNext.z - toHere.z * toNext.x == 0;
        };
        bool anyStraight = false;
        for (int i = 1; i + 1 < turns; ++i) {
            anyStraight |= isStraight(i);
        }
        if (anyStraight) {
            continue;
        }
        ASSERT_TRUE(std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.begin() + turns) &&
                    ours.size() == static_cast<std::size_t>(turns))
            << "from " << ToText(start) << " to " << ToText(to) << ": " << ours.size() << " corners, not "
            << turns << ", the second at " << ToText(ours.at(1)) << ", not " << ToText(theirs[1]);
        compared += turns > 2 ? 1 : 0;
    }
    EXPECT_GT(compared, 1000);
}

TEST_F(NavigationTest, ALongWalkIsStraightAndTakesItsTime) {
    StartField();
    NavAgent& agent = Send({-30, 0, 0}, {25, 0, 350});
    EXPECT_EQ(agent.SteeringTarget(), Vector3(25, 0, 350));
    EXPECT_EQ(agent.Destination(), Vector3(25, 0, 350));
    EXPECT_FALSE(AllArrive(70.5));
    EXPECT_TRUE(AllArrive(1.5));
    EXPECT_LT(Angle(agent.Object().Forward(), {55, 0, 350}), 1);
    EXPECT_EQ(agent.Velocity(), Vector3());
}

TEST_F(NavigationTest, ObstaclesChangeTheNextPathAndThoseUnderWay) {
    StartField("  Wall: {position: [0, 0, 20], rotation: [0, 90, 0], active: false, components: "
               "{NavObstacle: {size: [2, 2, 20]}}}\n");
    Send({}, {0, 0, 40});
    EXPECT_EQ(path.Corners().size(), 2U);
    Wait(1);

    Find("Wall").SetActive(true);
    EXPECT_EQ(StatusOf({}, {0, 0, 40}), NavPathStatus::complete);
    EXPECT_GT(std::abs(path.Corners().at(1).x), 10);
    EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 20}, 1));
    EXPECT_NEAR(NavMesh::NearestPoint({0, 0, 19.5F}, 2).value().z, 18.5F, 0.26F);
    EXPECT_TRUE(AllArrive(15, [](const NavAgent& agent) {
        const Vector3 at = agent.Object().Position();
        EXPECT_TRUE(std::abs(at.z - 20) > 1 || std::abs(at.x) > 10);
    }));

    Find("Wall").SetLocalScale({1, 1, 5});
    Step();
    EXPECT_EQ(StatusOf({}, {0, 0, 40}), NavPathStatus::partial);
    EXPECT_NEAR(path.End().z, 18.5F, 0.26F);
    DestroyNow(&Find("Wall"));
    EXPECT_EQ(StatusOf({}, {0, 0, 40}), NavPathStatus::complete);
}

TEST_F(NavigationTest, AreaMasksAndTheEdgeOfTheGroundAreHonoured) {
    StartField("  River: {position: [0, 0, 20], components: {BoxCollider: {size: [80, 1, 6]}, NavGround: "
               "{area: 3}}}\n");
    constexpr NavAreaMask Land = 1;
    EXPECT_EQ(StatusOf({}, {0, 0, 40}, Land), NavPathStatus::partial);
    EXPECT_EQ(StatusOf({}, {0, 0, 40}, Land | 1U << 3U), NavPathStatus::complete);
    EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 20}, 2, Land));
    EXPECT_EQ(NavMesh::NearestPoint({1, 0.5F, 20}, 2), Vector3(1, 0, 20));
    EXPECT_EQ(StatusOf({}, {60, 0, 0}), NavPathStatus::partial);
    EXPECT_EQ(StatusOf({500, 0, 0}, {}), NavPathStatus::none);
    EXPECT_FALSE(Stand({500, 0, 0}).IsOnMesh());
}

TEST_F(NavigationTest, AHaltedAgentKeepsItsPathAndATeleportedOneItsDestination) {
    StartField();
    NavAgent& agent = Send({}, {0, 0, 20});
    Wait(1);
    agent.SetHalted(true);
    const Vector3 haltedAt = agent.Object().Position();
    Wait(1);
    EXPECT_EQ(agent.Object().Position(), haltedAt);
    EXPECT_EQ(agent.Velocity(), Vector3());

    agent.SetHalted(false);
    agent.Object().SetPosition({30, 0, 20});
    Step();
    EXPECT_NEAR(agent.Object().Position().x, 30, 0.2F);
    EXPECT_TRUE(AllArrive(8));
}

TEST_F(NavigationTest, ADisabledAgentBlocksNobodyAndThoseMadeOnOnePointPart) {
    StartField();
    Stand({0, 0, 10}).SetEnabled(false);
    Send({}, {0, 0, 20});
    const NavAgent& first = Stand({20, 0, 0});
    const NavAgent& second = Stand({20, 0, 0});
    EXPECT_TRUE(AllArrive(6, [](const NavAgent& agent) { EXPECT_EQ(agent.Object().Position().x, 0); }));
    EXPECT_EQ(first.Object().Position(), Vector3(20, 0, 0));
    EXPECT_GT(Distance(second.Object().Position(), {20, 0, 0}), 0.9F);
}

TEST_F(LibraryNavigationTest, ALookAlongTheGroundStopsWhereTheLibrarysStops) {
    const dtNavMeshQuery& query = Query();
    std::array<std::uint32_t, 64> theirs{};
    std::array<std::uint32_t, 64> ours{};
    int walls = 0;
    for (int look = 0; look < 3000; ++look) {
        // Whole numbers put some ends on the corners of tiles and polygons; a look from a polygon's wall to
        // its corner runs along the wall. Both graze a wall.
        const auto anywhere = [&] {
            return look % 3 == 0 ? Vector3(random.Range(-39.0F, 39.0F), 0, random.Range(-39.0F, 100.0F))
                                 : Vector3(random.Range(-39, 39), 0, random.Range(-39, 100));
        };
        const Vector3 from = anywhere();
        Vector3 to = anywhere();
        std::uint32_t first = 0;
        Vector3 start;
        query.findNearestPoly(&from.x, &reach.x, &filter, &first, &start.x);
        if (first == 0) {
            continue;
        }
        if (look % 3 == 2) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            query.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(first, &tile, &poly);
            const int edge = random.Range(0, poly->vertCount);
            const float* a = &tile->verts[poly->verts[edge] * 3];
            const float* b = &tile->verts[poly->verts[(edge + 1) % poly->vertCount] * 3];
            const float along = random.Value();
            start = {a[0] + (b[0] - a[0]) * along, 0, a[2] + (b[2] - a[2]) * along};
            to = {b[0], 0, b[2]};
        }
        float reached = 0;
        Vector3 normal;
        int count = 0;
        const dtStatus status = query.raycast(first, &start.x, &to.x, &filter, &reached, &normal.x,
                                              theirs.data(), &count, static_cast<int>(theirs.size()));
        const NavPolygons::Sight sight =
            NavPolygons::Look(*query.getAttachedNavMesh(), filter, first, start, to, ours);
        ASSERT_EQ(sight.reached, reached) << "from " << ToText(start) << " to " << ToText(to);
        ASSERT_EQ(sight.count, count);
        ASSERT_EQ(sight.isComplete, status == DT_SUCCESS);
        ASSERT_TRUE(std::equal(ours.begin(), ours.begin() + count, theirs.begin()));
        walls += reached < 1 ? 1 : 0;
    }
    EXPECT_GT(walls, 500);
}

} // namespace
} // namespace Engine
