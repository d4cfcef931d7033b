/*
 * Checks where a building sends its new units: to a flag, a point or an entity. The tests build
 * one rallypoint on the shared match, set its target or move its flag, and then read the goto
 * position, the target key or what a unit sent there does. Range and terrain decide whether a
 * target is accepted, at the start as well as later, and a target that dies or leaves the range
 * changes where the next unit goes. The building has to be initialised before its rallypoint is
 * used.
 */
#include "support/Near.h"
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Testing {
namespace {

class RallypointTest : public MatchTest {
protected:
    /// A built building at the origin, whose flag starts at (0, 0, 8).
    IRallypoint& Rally(std::string_view fields = "", std::string_view components = "") {
        // The first argument adds fields inside the Rallypoint, the second adds sibling components
        // or overrides those of the base building. Flag and Door are child objects that '@./'
        // paths can name.
        const std::string all =
            Format("Rallypoint: {{code: rally, gotoTransform: '@./Flag', {0}}}, {1}", fields, components);
        auto& building = Copy<Building>(
            Template("Building", all, "Flag: {position: [0, 0, 8]}, Door: {position: [0, 0, 2]}"));
        building.Init(Match(), InitBuildingParameters());
        return Part<IRallypoint>(building);
    }
    static void Point(IRallypoint& rally, IEntity* target) {
        rally.SetTarget(TargetData<IEntity>(target), true);
    }
    static int TargetKey(const IRallypoint& rally) { return rally.GetTargetData().targetKey; }
    static void Kill(IEntity* entity) { entity->Health()->Destroy(false, nullptr); }
};

TEST_F(RallypointTest, NewUnitsWalkToTheFlagWhichShowsWhileSelected) {
    Write("data/a.yaml", "{class: EntityComponentTaskUIAsset, data: {code: a}}");
    IRallypoint& rally = Rally("", "PendingTasksHandler: {}, UnitCreator: {spawnTransform: '@./Door', "
                                   "creationTasks: [{taskUI: a, templateObject: test/Dummy}]}");
    const SceneObject& flag = *rally.Object().Find("Flag");
    EXPECT_FALSE(flag.IsActive());
    Service<ISelectionManager>().Add(rally.GetEntity(), SelectionType::single);
    EXPECT_TRUE(flag.IsActive());

    rally.SetTarget(Vector3(10, 0, 5), true);
    Part<IUnitCreator>(rally).LaunchTaskAction(0, true);
    // The wait covers the production and a walk of about 10.4 from the door at (0, 0, 2) to (10,
    // 0, 5).
    Wait(4);
    EXPECT_TRUE(Near(As<IFactionEntity>(rally.GetEntity())->FactionMgr()->Units().at(0)->Object().Position(),
                     {10, 0, 5}, 0.3F));

    Point(rally, SpawnResource("Deposit", {-9, 0, 0}));
    // The building is still selected, but an entity as target needs no flag, so it is hidden.
    EXPECT_FALSE(flag.IsActive());
}

TEST_F(RallypointTest, RefusesTargetsOutOfReachOrOnTheWrongGround) {
    IRallypoint& rally =
        Rally("maxDistanceEnabled: true, maxDistance: 70, forcedTerrainAreas: [test/Ground]");
    // A position and an entity both convert to TargetData, so one helper serves all four cases.
    const auto test = [&](TargetData<IEntity> target) { return rally.IsTargetValid({.target = target}); };

    // The range is inclusive: (42, 0, 56) lies exactly 70 away, while 56.2 makes it about 70.2.
    // The point at 65 is within range and fails on its terrain alone.
    EXPECT_EQ(test(Vector3(42, 0, 56)), ErrorMessage::none);
    EXPECT_EQ(test(Vector3(42, 0, 56.2F)), ErrorMessage::rallypointTargetNotInRange);
    EXPECT_EQ(test(Vector3(0, 0, 65)), ErrorMessage::rallypointTerrainAreaMismatch);
    EXPECT_EQ(test(rally.GetEntity()), ErrorMessage::invalid);
}

TEST_F(RallypointTest, AnInvalidStartMovesToTheNearestPlaceOnTheRimOrIsReported) {
    // Nine places, 40 degrees apart, starting at 90.
    EXPECT_TRUE(
        Near(Rally("maxDistanceEnabled: true, maxDistance: 4", "Building: {radius: 3}").GotoPosition(),
             {0, 0, 3}));

    // Three ways to leave no valid place: the ground is forbidden, there are no places to try, or
    // the search is switched off. The flag then stays where it was.
    for (const char* fields :
         {"forbiddenTerrainAreas: [test/Ground]",
          "maxDistanceEnabled: true, maxDistance: 4, repositionSize: 0",
          "maxDistanceEnabled: true, maxDistance: 4, repositionToValidTerrainArea: false"}) {
        // The log is shared by the cases, so it is emptied to let each one count its own message.
        log.clear();
        EXPECT_EQ(Rally(fields).GotoPosition(), Vector3(0, 0, 8)) << fields;
        EXPECT_EQ(Logged("Unable to update the goto transform position"), 1) << fields;
    }
}

// The enemy is accepted at 25, within the range of 30. After it moves to 40, the next unit gets
// the flag's place at (0, 0, 8), while the unit sent earlier keeps its target.
TEST_F(RallypointTest, UnitsFollowATargetOnlyWhileItIsInReach) {
    IRallypoint& rally = Rally("maxDistanceEnabled: true, maxDistance: 30");
    const auto enemy = SpawnUnit("Dummy", Free, {25, 0, 0});
    const auto early = SpawnUnit("Soldier", Player, {0, 0, 3});
    const auto late = SpawnUnit("Soldier", Player, {0, 0, -3});
    Point(rally, enemy);

    rally.SendAction(early, false);
    enemy->Object().SetPosition({40, 0, 0});
    rally.SendAction(late, false);

    EXPECT_EQ(early->FirstActiveAttackComponent()->Target().instance, enemy);
    EXPECT_TRUE(Near(late->MovementComponent()->Destination(), {0, 0, 8}, 0.2F));
}

TEST_F(RallypointTest, MovesOnOnceFromAnEmptyDepositButNotFromAFormerTarget) {
    IRallypoint& rally = Rally();
    std::vector<Ref<Resource>> deposits;
    for (const float x : {-40, 10, 15, 22}) {
        deposits.push_back(SpawnResource("Deposit", {x, 0, 10}));
    }
    Point(rally, deposits[1]);
    Kill(deposits[1]);
    // From x = 10 the nearest deposit is the one at 15. When that dies too, the one at 22 is not
    // taken, since the rallypoint moves on only once.
    EXPECT_EQ(TargetKey(rally), deposits[2]->Key());
    Kill(deposits[2]);
    EXPECT_NE(TargetKey(rally), deposits[3]->Key());

    // This deposit stands 3 away from the one at 22, so a replacement is near at hand. The death
    // of that former target must still not pull the rallypoint away from the one at -40.
    SpawnResource("Deposit", {25, 0, 10});
    Point(rally, deposits[3]);
    Point(rally, deposits[0]);
    Kill(deposits[3]);
    EXPECT_EQ(TargetKey(rally), deposits[0]->Key());
}

TEST_F(RallypointTest, AnUpgradeKeepsAPlaceThatWasNeverConfirmed) {
    // With a health of 1 the building is not completed, and its flag is moved directly, without
    // SetTarget. The successor therefore has to take the position from the flag itself.
    IRallypoint& unbuilt = Rally("", "BuildingHealth: {initialHealth: 1}");
    unbuilt.Object().Find("Flag")->SetPosition({3, 0, 4});
    IRallypoint& successor = Rally();

    successor.HandleComponentUpgrade(unbuilt);
    EXPECT_EQ(successor.GotoPosition(), Vector3(3, 0, 4));
}

TEST_F(RallypointTest, WithoutAFlagItDoesNothing) {
    auto& rally = Part<IRallypoint>(*SpawnBuilding("Building", Player, {5, 0, 0}, "Rallypoint: {}"));
    rally.SetGotoTransformActive(true);
    rally.SetTarget(Vector3(9, 0, 9), true);

    EXPECT_EQ(Logged("The 'Goto Transform' field must be assigned!"), 1);
    // Without a flag the position falls back to the building's own, and the earlier SetTarget to
    // (9, 0, 9) leaves no trace.
    EXPECT_EQ(rally.GotoPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(rally.SendAction(SpawnUnit("Dummy", Player, {}), false), ErrorMessage::inactive);
}

} // namespace
} // namespace Testing
