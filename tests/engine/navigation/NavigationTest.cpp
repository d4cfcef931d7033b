#include "engine/core/Workers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBlocks.h"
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

TEST_F(NavigationTest, ACrowdWalksAsItWouldAloneBesideAnotherThatSharesItsCellsAndOnOneThread) {
    // 512 apart, the crowd's cells of the one and the other lie under the same slots of its table.
    const auto walk = [&](bool withOther, int threads) {
        StartField(withOther
                       ? "  Far: {position: [512, 0, 160], components: {BoxCollider: {size: [80, 1, 400]}, "
                         "NavGround: {}}}\n"
                       : "");
        Workers::SetCount(threads);
        std::vector<const NavAgent*> near;
        for (const float x : withOther ? std::vector{0.0F, 512.0F} : std::vector{0.0F}) {
            const std::vector<Vector3> places = Rings({x, 0, 20}, 120);
            for (std::size_t i = 0; i < places.size(); ++i) {
                NavAgent& agent = Stand({x + 5.0F * static_cast<float>(i % 3) - 5, 0, 0});
                agent.CalculatePath(places[i], path);
                EXPECT_TRUE(agent.SetPath(path));
                if (x == 0) {
                    near.push_back(&agent);
                }
            }
        }
        Wait(3);
        std::vector<Vector3> positions;
        for (const NavAgent* agent : near) {
            positions.push_back(agent->Object().Position());
        }
        return positions;
    };
    const std::vector<Vector3> alone = walk(false, 1);
    for (const auto& [withOther, threads] : {std::pair{true, 1}, {false, 4}, {true, 4}}) {
        const std::vector<Vector3> other = walk(withOther, threads);
        const auto first = std::ranges::mismatch(alone, other).in1 - alone.begin();
        EXPECT_EQ(first, std::ssize(alone))
            << "walker " << first << " has walked elsewhere "
            << (withOther ? "beside the other crowd" : "alone") << " on " << threads << " threads";
    }
}

TEST_F(NavigationTest, AWalkerTurnedBetweenStepsTurnsOnFromWhereItWasTurned) {
    // The crowd keeps each walker's rotation between steps; a turn by anyone else must be heard.
    for (const bool byParent : {false, true}) {
        StartField();
        SceneObject& holder = CreateObject("Holder");
        NavAgent& agent = Stand({0, 0, 10});
        if (byParent) {
            agent.Object().SetParent(&holder);
        }
        agent.CalculatePath({0, 0, 60}, path);
        ASSERT_TRUE(agent.SetPath(path));
        Wait(1);
        ASSERT_LT(Angle(agent.Object().Forward(), Axis::Forward), 1) << "it faces the way that it walks";

        SceneObject& turned = byParent ? holder : agent.Object();
        turned.SetRotation(Euler({0, 90, 0}) * turned.Rotation());
        const Vector3 facing = agent.Object().Forward();
        ASSERT_GT(Angle(facing, Axis::Forward), 89);
        Step();
        // At most one step's turn, 120 degrees a second, back towards the way.
        EXPECT_LT(Angle(agent.Object().Forward(), facing), 4.1F) << (byParent ? "by its parent" : "itself");
        EXPECT_GT(Angle(agent.Object().Forward(), facing), 3.9F) << (byParent ? "by its parent" : "itself");
    }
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

// Corners and looks are worked out again so that they round alike on every processor. On x86-64, where the
// library does not fuse multiplies and adds, they must be the library's to the bit, or the game would change
// there. On Arm, where it does, they must be the library's within its rounding, but for a few that lie where
// rounding alone decides: a turn on the straight way between its neighbours, which one keeps and the other
// leaves out, and a look that grazes a corner or starts on a wall, which one lets pass and the other stops.
// Each test compares them among scattered rocks.
class LibraryNavigationTest : public NavigationTest {
protected:
#if defined(__aarch64__)
    static constexpr bool LibraryFuses = true;
#else
    static constexpr bool LibraryFuses = false;
#endif
    /// Metres by which the library's points may lie from ours: a few steps of a float at the far side of the
    /// field, where one is 3e-5.
    static constexpr float Rounding = LibraryFuses ? 1e-4F : 0;

    void SetUp() override {
        NavigationTest::SetUp();
        StartField(ScatteredRocks(random));
        (void)NavGraph::Current().Revision();
    }

    /// The library's queries, on the mesh with the rocks.
    static const dtNavMeshQuery& Query() {
        return NavGraph::Current().Query();
    }

    static const dtNavMesh& Mesh() {
        return *Query().getAttachedNavMesh();
    }

    struct Polygon {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;

        [[nodiscard]] Vector3 Corner(int index) const {
            const float* corner = &tile->verts[poly->verts[index % poly->vertCount] * 3];
            return {corner[0], corner[1], corner[2]};
        }
    };

    static Polygon PolygonOf(std::uint32_t polygon) {
        Polygon found;
        Mesh().getTileAndPolyByRefUnsafe(polygon, &found.tile, &found.poly);
        return found;
    }

    /// On the ground.
    static float SqrDistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
        const Vector2 ab = OnGround(b) - OnGround(a);
        const Vector2 ap = OnGround(point) - OnGround(a);
        const float squared = glm::dot(ab, ab);
        const float along = squared > 0 ? Clamp(glm::dot(ab, ap) / squared, 0.0F, 1.0F) : 0;
        const Vector2 off = ap - ab * along;
        return glm::dot(off, off);
    }

    static bool Near(Vector3 a, Vector3 b) {
        return std::abs(a.x - b.x) <= Rounding && std::abs(a.y - b.y) <= Rounding &&
               std::abs(a.z - b.z) <= Rounding;
    }

    static bool Agree(std::span<const Vector3> ours, std::span<const Vector3> theirs) {
        return std::ranges::equal(ours, theirs, Near);
    }

    /// Without the turns that lie, within rounding, on the straight way between their neighbours.
    static std::vector<Vector3> WithoutStraightTurns(std::span<const Vector3> corners) {
        std::vector<Vector3> kept(corners.begin(),
                                  corners.begin() + std::min<std::size_t>(corners.size(), 1));
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (i + 1 == corners.size() ||
                SqrDistanceToSegment(corners[i], kept.back(), corners[i + 1]) > Rounding * Rounding) {
                kept.push_back(corners[i]);
            }
        }
        return kept;
    }

    /// Whether the look from `from` to `to` passes within rounding of a corner of the polygon, or starts on
    /// one of its walls.
    static bool Grazes(std::uint32_t polygon, Vector3 from, Vector3 to) {
        const Polygon shape = PolygonOf(polygon);
        for (int i = 0; i < shape.poly->vertCount; ++i) {
            if (SqrDistanceToSegment(shape.Corner(i), from, to) <= Rounding * Rounding ||
                SqrDistanceToSegment(from, shape.Corner(i), shape.Corner(i + 1)) <= Rounding * Rounding) {
                return true;
            }
        }
        return false;
    }

    /// A point on the edge that the polygon shares with a random one of its neighbours, and that neighbour;
    /// none when it has none.
    std::optional<std::pair<Vector3, std::uint32_t>> OnSharedEdge(std::uint32_t polygon) {
        const Polygon shape = PolygonOf(polygon);
        std::vector<const dtLink*> links;
        for (unsigned int i = shape.poly->firstLink; i != DT_NULL_LINK; i = shape.tile->links[i].next) {
            links.push_back(&shape.tile->links[i]);
        }
        if (links.empty()) {
            return std::nullopt;
        }
        const dtLink& link =
            *links[static_cast<std::size_t>(random.Range(0, static_cast<int>(links.size())))];
        // At the edge of a tile, the neighbour shares only a part of the edge.
        const float along = random.Range(static_cast<float>(link.bmin), static_cast<float>(link.bmax)) / 255;
        const Vector3 a = shape.Corner(link.edge);
        const Vector3 b = shape.Corner(link.edge + 1);
        return std::pair(Vector3(a.x + (b.x - a.x) * along, 0, a.z + (b.z - a.z) * along), link.ref);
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
    int fromFirstEdge = 0; ///< Trips that start on the edge into their second polygon.
    int straightTurns = 0; ///< Trips where one keeps a turn on the straight way that the other leaves out.
    for (int trip = 0; trip < 2000; ++trip) {
        // Ends off the mesh, inside a rock, are taken to the nearest wall of the last polygon.
        const Vector3 from(random.Range(-39.0F, 39.0F), 0, random.Range(-39.0F, 100.0F));
        const Vector3 to(random.Range(-39.0F, 39.0F), 0, random.Range(-39.0F, 100.0F));
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        Vector3 start;
        query.findNearestPoly(&from.x, &reach.x, &filter, &first, &start.x);
        query.findNearestPoly(&to.x, &reach.x, &filter, &last, nullptr);
        // A quarter start on an edge that the first polygon shares, from which the way is pulled as from
        // beyond it.
        std::uint32_t beyond = 0;
        if (first != 0 && trip % 4 == 0) {
            if (const auto onEdge = OnSharedEdge(first)) {
                std::tie(start, beyond) = *onEdge;
            }
        }
        int count = 0;
        if (first == 0 || last == 0 ||
            dtStatusFailed(query.findPath(first, last, &start.x, &to.x, &filter, polygons.data(), &count,
                                          NavGraph::MaxPathPolygons))) {
            continue;
        }
        int turns = 0;
        query.findStraightPath(&start.x, &to.x, polygons.data(), count, &theirs.front().x, nullptr, nullptr,
                               &turns, static_cast<int>(theirs.size()));
        NavPolygons::Corners(Mesh(), start, to, {polygons.data(), static_cast<std::size_t>(count)}, ours);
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
        const std::span<const Vector3> theirTurns(theirs.data(), static_cast<std::size_t>(turns));
        if (!Agree(ours, theirTurns) && LibraryFuses &&
            Agree(WithoutStraightTurns(ours), WithoutStraightTurns(theirTurns))) {
            ++straightTurns;
            continue;
        }
        ASSERT_TRUE(Agree(ours, theirTurns))
            << "from " << ToText(start) << " to " << ToText(to) << ": " << ours.size() << " corners, not "
            << turns << ", the second at " << ToText(ours.at(1)) << ", not " << ToText(theirs[1]);
        compared += turns > 2 ? 1 : 0;
        fromFirstEdge += count > 1 && polygons[1] == beyond ? 1 : 0;
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(fromFirstEdge, 100);
    EXPECT_LE(straightTurns, compared / 100) << "the library rounds otherwise than it may";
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

/// Asks in each fixed step whether its object stands within reach of its agent's destination, as a walking
/// unit asks whether it has arrived, and when it does not, rests until the agent wakes it.
struct NearWatcher final : Component {
    static constexpr float Reach = 2;

    void OnFixedStep() override {
        ++steps;
        near = Distance(OnGround(Object().Position()), OnGround(agent->Destination())) <= Reach;
        if (!near && agent->WakeNearDestination(*this, Reach)) {
            RestInPass(FramePass::fixedStep, false);
        }
    }

    NavAgent* agent = nullptr;
    int steps = 0;
    bool near = false;
};

class NavigationWatchTest : public NavigationTest {
protected:
    void Register(ClassRegistry& classes) override { classes.Add<NearWatcher>(); }

    NearWatcher& Walk(float x, float toZ) {
        NavAgent& agent = Stand({x, 0, 0});
        agent.CalculatePath({x, 0, toZ}, path);
        EXPECT_TRUE(agent.SetPath(path));
        auto& watcher = agent.Object().AddComponent<NearWatcher>();
        watcher.agent = &agent;
        return watcher;
    }
};

TEST_F(NavigationWatchTest, AWatchedWalkRestsUntilItComesNearAndWhateverMayBringItNearWakesIt) {
    StartField();
    NearWatcher& walker = Walk(-30, 60);
    struct Change {
        std::string name;
        std::function<void(NavAgent&)> make;
        bool near; ///< What the watcher finds when woken.
    };
    const std::vector<Change> changes{
        {"put beside its destination",
         [](NavAgent& agent) { agent.Object().SetPosition(agent.Destination() - Vector3(0, 0, 1)); }, true},
        {"sent to a place beside it",
         [&](NavAgent& agent) {
             agent.CalculatePath(agent.Object().Position() + Vector3(0, 0, 1), path);
             EXPECT_TRUE(agent.SetPath(path));
         },
         true},
        {"turned",
         [](NavAgent& agent) {
             agent.Object().SetEulerAngles({0, 90, 0});
         },
         false},
        {"disabled", [](NavAgent& agent) { agent.SetEnabled(false); }, true},
    };
    std::vector<NearWatcher*> watchers;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        watchers.push_back(&Walk(-20 + 10 * static_cast<float>(i), 60));
    }
    Wait(1);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(watchers[i]->steps, 1) << changes[i].name;
        changes[i].make(*watchers[i]->agent);
    }
    Step();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_GE(watchers[i]->steps, 2) << changes[i].name;
        EXPECT_EQ(watchers[i]->near, changes[i].near) << changes[i].name;
    }

    // Left alone, the walker is woken in the first step that finds it near, and in no step before.
    EXPECT_EQ(walker.steps, 1);
    NavAgent& agent = *walker.agent;
    const auto isNear = [&] {
        return Distance(OnGround(agent.Object().Position()), OnGround(agent.Destination())) <=
               NearWatcher::Reach;
    };
    EXPECT_TRUE(StepUntil([&] { return isNear(); }, 20));
    EXPECT_EQ(walker.steps, 1);
    Step();
    EXPECT_GT(walker.steps, 1);
    EXPECT_TRUE(walker.near);
}

// An obstacle that comes on the way makes the crowd find the walker its way again, to the same destination,
// which wakes it, as the way may now end nearer.
TEST_F(NavigationWatchTest, AWatchedWalkIsWokenWhenTheCrowdFindsItItsWayAgain) {
    StartField(
        "  Rock: {position: [0, 0, 30], active: false, components: {NavObstacle: {size: [12, 2, 4]}}}\n");
    NearWatcher& walker = Walk(0, 60);
    Wait(1);
    ASSERT_EQ(walker.steps, 1);
    Find("Rock").SetActive(true);
    Step();
    EXPECT_EQ(walker.steps, 1) << "the crowd steps after the fixed steps";
    Step();
    EXPECT_EQ(walker.steps, 2);
    EXPECT_TRUE(walker.agent->HasPath());
}

/// The crowd reads only the objects that it hears may have moved, so every way of moving one must tell it.
TEST_F(NavigationTest, AnAgentMovedByAnyMeansWalksOnFromWhereItWasPut) {
    StartField();
    // Enough others standing far off that the members work out their intents on more than one thread, while
    // those that were moved find their place again on this one.
    const int threads = Workers::Count();
    Workers::SetCount(4);
    for (int i = 0; i < 320; ++i) {
        Stand({-30 + 1.5F * static_cast<float>(i % 40), 0, 250 + 1.5F * static_cast<float>(i / 40)});
    }
    const Vector3 ahead(0, 0, 95);
    SceneObject& farHolder = CreateObject("FarHolder");
    farHolder.SetPosition(ahead + Vector3(5, 0, 0));
    NavAgent& leaver = Stand({35, 0, 0});
    struct Way {
        std::string name;
        bool held; ///< Its object is put under a holder of its own before it walks.
        std::function<void(NavAgent&)> move;
    };
    const std::vector<Way> ways{
        {"its own position", false,
         [&](NavAgent& agent) { agent.Object().SetPosition(agent.Object().Position() + ahead); }},
        {"its local position", true,
         [&](NavAgent& agent) { agent.Object().SetLocalPosition(agent.Object().LocalPosition() + ahead); }},
        {"its parent's move", true,
         [&](NavAgent& agent) {
             SceneObject& holder = *agent.Object().Parent();
             holder.SetPosition(holder.Position() + ahead);
         }},
        {"another parent", true,
         [&](NavAgent& agent) { agent.Object().SetParent(&farHolder, Keep::localPose); }},
        {"while it was disabled", false,
         [&](NavAgent& agent) {
             agent.SetEnabled(false);
             agent.Object().SetPosition(agent.Object().Position() + ahead);
             agent.SetEnabled(true);
             agent.CalculatePath({agent.Object().Position().x, 0, 40}, path);
             EXPECT_TRUE(agent.SetPath(path));
         }},
        // Moved first, while it is the crowd's last member, which takes the place of one that leaves.
        {"after it took the place of one that left", false,
         [&](NavAgent& agent) {
             leaver.SetEnabled(false);
             agent.Object().SetPosition(agent.Object().Position() + ahead);
         }},
    };
    std::vector<NavAgent*> agents;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const float x = -30 + 10 * static_cast<float>(i);
        NavAgent& agent = Send({x, 0, 0}, {x, 0, 40});
        if (ways[i].held) {
            SceneObject& holder = CreateObject("Holder");
            holder.SetPosition({5, 0, 0});
            agent.Object().SetParent(&holder);
        }
        agents.push_back(&agent);
    }
    Wait(1);
    std::vector<Vector3> putAt(ways.size());
    for (std::size_t i = ways.size(); i-- > 0;) {
        ways[i].move(*agents[i]);
        putAt[i] = agents[i]->Object().Position();
    }
    Step();
    for (std::size_t i = 0; i < ways.size(); ++i) {
        EXPECT_LT(Distance(agents[i]->Object().Position(), putAt[i]), 0.5F) << ways[i].name;
        EXPECT_GT(putAt[i].z, 90) << ways[i].name;
    }
    EXPECT_TRUE(AllArrive(20));
    Workers::SetCount(threads);
}

TEST_F(NavigationTest, AnAgentGivenANegativeRadiusWalksItsOwnWayAndLeavesTheOthersTheirs) {
    // At x 1.9 a radius of -0.2 reaches from 2.1 back to 1.7, across a line between the crowd's cells.
    StartField();
    Send({-6, 0, 0}, {-6, 0, 30});
    Send({1.9F, 0, 0}, {1.9F, 0, 30}).SetRadius(-0.2F);
    Send({6, 0, 0}, {6, 0, 30});
    EXPECT_TRUE(AllArrive(12, [&](const NavAgent& agent) {
        const auto trip = std::ranges::find(trips, &agent, [](const auto& one) { return one.first; });
        EXPECT_NEAR(agent.Object().Position().x, trip->second.x, 0.5F);
    }));
}

TEST_F(NavigationTest, AnAgentWhoseSquareReachesBeyondTheCellsLeavesTheOthersTheirWaysOnFourThreads) {
    // Far off the ground, its square's far side lies beyond the numbers of the crowd's cells.
    StartField();
    const int threads = Workers::Count();
    Workers::SetCount(4);
    Stand({4294967040.0F, 0, 0}, 200);
    for (const float x : {-6.0F, 0.0F, 6.0F}) {
        Send({x, 0, 0}, {x, 0, 30});
    }
    EXPECT_TRUE(AllArrive(12, [&](const NavAgent& agent) {
        const auto trip = std::ranges::find(trips, &agent, [](const auto& one) { return one.first; });
        EXPECT_NEAR(agent.Object().Position().x, trip->second.x, 0.5F);
    }));
    Workers::SetCount(threads);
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
    int grazes = 0; ///< Looks that pass on one and are stopped on the other, where rounding alone decides.
    constexpr int looks = 3000;
    for (int look = 0; look < looks; ++look) {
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
            const Polygon shape = PolygonOf(first);
            const int edge = random.Range(0, shape.poly->vertCount);
            const Vector3 a = shape.Corner(edge);
            const Vector3 b = shape.Corner(edge + 1);
            const float along = random.Value();
            start = {a.x + (b.x - a.x) * along, 0, a.z + (b.z - a.z) * along};
            to = Flat(b);
        }
        float reached = 0;
        Vector3 normal;
        int count = 0;
        const dtStatus status = query.raycast(first, &start.x, &to.x, &filter, &reached, &normal.x,
                                              theirs.data(), &count, static_cast<int>(theirs.size()));
        const NavPolygons::Sight sight =
            NavPolygons::Look(Mesh(), filter.getIncludeFlags(), first, start, to, ours);
        // A share of the way is compared as the distance along it.
        const bool nearReached =
            sight.reached == reached || (std::max(sight.reached, reached) <= 1 &&
                                         std::abs(sight.reached - reached) * Distance(start, to) <= Rounding);
        const bool agree = nearReached && sight.count == count &&
                           sight.isComplete == (status == DT_SUCCESS) &&
                           std::equal(ours.begin(), ours.begin() + count, theirs.begin());
        if (!agree && LibraryFuses) {
            // Where the two part: the last polygon that both walked through, or the first.
            const auto shared =
                std::mismatch(ours.begin(), ours.begin() + std::min(sight.count, count), theirs.begin());
            const std::size_t both = static_cast<std::size_t>(shared.first - ours.begin());
            if (Grazes(both == 0 ? first : ours[both - 1], start, to)) {
                ++grazes;
                continue;
            }
        }
        ASSERT_TRUE(nearReached) << sight.reached << ", not " << reached << ", from " << ToText(start)
                                 << " to " << ToText(to);
        ASSERT_EQ(sight.count, count);
        ASSERT_EQ(sight.isComplete, status == DT_SUCCESS);
        ASSERT_TRUE(std::equal(ours.begin(), ours.begin() + count, theirs.begin()));
        walls += reached < 1 ? 1 : 0;
    }
    EXPECT_GT(walls, 500);
    EXPECT_LE(grazes, looks / 20) << "the library rounds otherwise than it may";
}

// Open ground answers a look without walking it only where the walk is sure to see: the looks start and end
// anywhere, on the lines and corners where tiles meet and a hair beside them, where rounding alone decides.
TEST_F(LibraryNavigationTest, OpenGroundAnswersALookOnlyWhereTheWalkSees) {
    const dtNavMeshQuery& query = Query();
    NavBlocks blocks;
    blocks.Build(Mesh());
    ASSERT_GT(blocks.Count(), 0U);
    const auto anywhere = [&](int look) {
        Vector3 point(random.Range(-40.0F, 40.0F), 0, random.Range(-40.0F, 360.0F));
        if (look % 2 == 0) {
            // Onto a line between tiles, or a corner of four, and off it by nothing, rounding or the margin.
            constexpr std::array<float, 7> Offsets{0, 1e-5F, -1e-5F, 0.01F, -0.01F, 0.02F, -0.02F};
            const auto snapped = [&](float value) {
                return std::round(value / 16) * 16 + Offsets[static_cast<std::size_t>(random.Range(0, 7))];
            };
            point.x = look % 3 == 0 ? point.x : snapped(point.x);
            point.z = look % 5 == 0 ? point.z : snapped(point.z);
        }
        return point;
    };
    int answered = 0;
    constexpr int looks = 40000;
    for (int look = 0; look < looks; ++look) {
        const Vector3 from = anywhere(look);
        Vector3 to = look % 7 == 0 ? from + Vector3(random.Range(-1.0F, 1.0F), 0, random.Range(-1.0F, 1.0F))
                                   : anywhere(look / 2);
        std::uint32_t first = 0;
        Vector3 start;
        query.findNearestPoly(&from.x, &reach.x, &filter, &first, &start.x);
        if (first == 0) {
            continue;
        }
        const auto onEdge = [&](std::uint32_t polygon) {
            const Polygon shape = PolygonOf(polygon);
            const int edge = random.Range(0, shape.poly->vertCount);
            const Vector3 a = shape.Corner(edge);
            const Vector3 b = shape.Corner(edge + 1);
            const float along = look % 4 == 0 ? 0 : random.Value();
            return Vector3(a.x + (b.x - a.x) * along, 0, a.z + (b.z - a.z) * along);
        };
        if (look % 11 == 0) {
            // A hair beside the polygon, where it meets its neighbour.
            start += Vector3(random.Range(-0.001F, 0.001F), 0, random.Range(-0.001F, 0.001F));
        } else if (look % 13 == 0) {
            start = onEdge(first); // On a wall, or where it meets a neighbour.
        }
        if (std::uint32_t last = 0; look % 17 == 0) {
            Vector3 end;
            query.findNearestPoly(&to.x, &reach.x, &filter, &last, &end.x);
            to = last == 0 ? to : onEdge(last);
        }
        if (blocks.SureToSee(Mesh(), filter.getIncludeFlags(), first, start, to)) {
            ++answered;
            ASSERT_FALSE(blocks.SureToSee(Mesh(), 0, first, start, to)) << "through polygons of no area";
            ASSERT_TRUE(NavPolygons::Sees(Mesh(), filter.getIncludeFlags(), first, start, to))
                << "from " << ToText(start) << " to " << ToText(to);
        }
    }
    EXPECT_GT(answered, looks / 10);

    // Looks that pass a corner of four tiles, at (16, 160), are walked, however they come at it.
    struct Case {
        Vector3 from;
        Vector3 to;
        bool answered;
    };
    const float margin = NavBlocks::Margin;
    for (const auto& [from, to, isAnswered] : std::initializer_list<Case>{
             {{8, 0, 152}, {24, 0, 168}, false},
             {{8, 0, 152}, {24, 0, 168.1F}, true},
             {{16, 0, 150}, {16, 0, 170}, false},
             {{16 + margin * 1.1F, 0, 150}, {16 + margin * 1.1F, 0, 170}, true},
             {{15.9F, 0, 130}, {16.1F, 0, 200}, false},
             {{15, 0, 130}, {17, 0, 206}, true},
             {{8, 0, 152}, {16 - margin / 2, 0, 160}, false},
             {{8, 0, 152}, {16 - margin * 2, 0, 160 - margin * 2}, true},
         }) {
        std::uint32_t first = 0;
        Vector3 start;
        query.findNearestPoly(&from.x, &reach.x, &filter, &first, &start.x);
        EXPECT_EQ(blocks.SureToSee(Mesh(), filter.getIncludeFlags(), first, from, to), isAnswered)
            << "from " << ToText(from) << " to " << ToText(to);
    }
}

// The graph's own looks follow its mesh as obstacles come and go.
TEST_F(NavigationTest, ALookAcrossOpenGroundIsStoppedByANewObstacle) {
    StartField("  Wall: {position: [0, 0, 200], rotation: [0, 90, 0], active: false, components: "
               "{NavObstacle: {size: [2, 2, 20]}}}\n");
    NavGraph& graph = NavGraph::Current();
    const auto look = [&] {
        const auto from = graph.Locate({5, 0, 150}, 1, AllNavAreas);
        return from && graph.CanSee(*from, {5, 0, 250}, AllNavAreas);
    };
    EXPECT_TRUE(look());
    Find("Wall").SetActive(true);
    EXPECT_FALSE(look());
    DestroyNow(&Find("Wall"));
    EXPECT_TRUE(look());
}

} // namespace
} // namespace Engine
