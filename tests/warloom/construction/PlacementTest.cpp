/*
 * Follows a building from the button that orders it to the spot where it is placed, refused or
 * cancelled. Order creates a ghost and reserves its cost, Hover moves it, and its placer reports
 * whether the spot will do; a click then turns the reservation into payment, while a secondary
 * click drops both. Ghost and GhostPlacer use the newest entry of `ghosts`, so an order must have
 * succeeded before they are called. Other tests address the handlers directly, along with the
 * place-around rules and the grid footprint.
 */
#include "warloom/construction/ConstructionTest.h"
#include "warloom/construction/placement/BuildingPlaceAroundHandler.h"
#include "warloom/construction/placement/BuildingPlacementGridData.h"
#include "warloom/construction/placement/BuildingPlacementHandlerBase.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IEntityComponentTaskInput.h"

namespace Testing {
namespace {

using enum ErrorMessage;

using PlacementTest = ConstructionTest;

TEST_F(PlacementTest, AHutIsPlacedInTerritoryAndPaidForOnce) {
    const Ref<Building> hall = Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    ASSERT_TRUE(hall->BorderComponent()->IsActive());

    ASSERT_TRUE(Order(builder));
    EXPECT_TRUE(Placement().IsLocalPlayerPlacingBuilding());
    // The cost is set aside but not yet taken: 10 reserved with the stock still at 100. Placing
    // turns this into 90 in stock and nothing reserved.
    EXPECT_EQ(Reserved(), 10);
    EXPECT_EQ(Gold(Player), 100);

    Hover({5, 0, 3});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), none);
    // The ghost hovers 0.01 above the ground, not exactly on it.
    EXPECT_TRUE(IsNear(Ghost().Object().Position(), {5, 0.01F, 3}, 0.05F));
    Click(OnScreen(Vector3(5, 0, 3)));

    // The ghost's object disappears at the end of a frame, so the check that it is gone needs this
    // Step.
    Step();
    ASSERT_EQ(placed.size(), 1U);
    const IBuilding& hut = *placed.front();
    EXPECT_EQ(hut.Code(), "hut");
    EXPECT_FALSE(hut.IsBuilt());
    EXPECT_EQ(hut.CurrentCenter(), hall->BorderComponent());
    // The hall counts among the buildings in its own territory, so one hut makes two.
    EXPECT_EQ(hall->BorderComponent()->BuildingsInRange().size(), 2U);
    EXPECT_EQ(Gold(Player), 90);
    EXPECT_EQ(Reserved(), 0);
    EXPECT_FALSE(Placement().IsLocalPlayerPlacingBuilding());
    EXPECT_FALSE(ghosts.back()) << "the ghost is gone";
    EXPECT_EQ(builder.CreationTasks().front()->LaunchTimes(), 1);
}

TEST_F(PlacementTest, EachRefusedSpotHasItsCodeAndAClickThereChangesNothing) {
    Hall({0, 0, 18}, Rival); // Older than the player's, so it prevails.
    Hall({0, 0, 0});
    // This hall carries the player's territory up to the edge of the ground at x = 20. Without it,
    // the spot at 19.5 would be refused for lying outside the border and the map check would not
    // be seen.
    Hall({14, 0, 4});
    IBuilder& builder = Worker({-6, 0, -6});
    ASSERT_TRUE(Order(builder));

    const struct {
        const char* spot;
        Vector3 position;
        ErrorMessage expected;
    } cases[] = {
        {"in the player's territory", {4, 0, 4}, none},
        {"outside every territory", {-14, 0, 4}, placementNotInBorder},
        {"where the rival's older territory overlaps", {0, 0, 9}, placementNotInBorder},
        {"half over the edge of the ground", {19.5F, 0, 4}, placementNotOnMap},
        {"on a rock", {-4, 0, 4.5F}, placementOverlapColliders},
        {"clear of the rock again", {-4, 0, 7.5F}, none},
    };
    for (const auto& test : cases) {
        // The pointer cannot reach a spot outside the view, so that one position is handed
        // straight to the placer. It is recognised by its coordinates, which must be changed here
        // too if the case above changes.
        if (Engine::Distance(test.position, Vector3(19.5F, 0, 4)) < 0.1F) {
            GhostPlacer().OnPlacementUpdate(test.position); // Beyond the camera's view.
        } else {
            Hover(test.position);
        }
        EXPECT_EQ(GhostPlacer().CanPlaceError(), test.expected) << test.spot;
        EXPECT_EQ(GhostPlacer().CanPlace(), test.expected == none) << test.spot;
    }

    // The last case was an allowed spot, so the ghost must go back to a refused one before the
    // click. At (0, 0, 9) it is 9 from both halls, and the older one prevails.
    Hover({0, 0, 9});
    Click(OnScreen(Vector3(0, 0, 9)));
    EXPECT_TRUE(placed.empty());
    // A refused click does not end the placement: the ghost stays with the pointer and its 10 gold
    // remains reserved.
    EXPECT_TRUE(Placement().IsLocalPlayerPlacingBuilding());
    EXPECT_EQ(Gold(Player), 100);
    EXPECT_EQ(Reserved(), 10);
}

TEST_F(PlacementTest, ACancelledOrRefusedPlacementLeavesStockAndReservationsAsTheyWere) {
    Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    // The same task is read after the cancel and again after the refusal. A cancelled order must
    // leave no pending entry behind, or it would still count against the task.
    const IEntityComponentTaskInput& hutTask = *builder.CreationTasks().front();

    ASSERT_TRUE(Order(builder));
    Hover({4, 0, 4});
    Click(OnScreen(Vector3(4, 0, 4)), 1); // A secondary click cancels.
    Step();
    EXPECT_FALSE(Placement().IsLocalPlayerPlacingBuilding());
    EXPECT_FALSE(ghosts.back());
    EXPECT_EQ(Gold(Player), 100);
    EXPECT_EQ(Reserved(), 0);
    EXPECT_EQ(hutTask.LaunchTimes(), 0);
    EXPECT_EQ(hutTask.PendingAmount(), 0);

    // Five gold cannot cover the price of 10, so the order fails before there is a ghost, and
    // nothing is reserved that would have to be given back.
    SetGold(5);
    EXPECT_FALSE(Order(builder));
    EXPECT_EQ(Reserved(), 0);
    EXPECT_EQ(Gold(Player), 5);
    EXPECT_EQ(hutTask.LaunchTimes(), 0);
    EXPECT_FALSE(Placement().IsLocalPlayerPlacingBuilding());
}

TEST_F(PlacementTest, RequestsThatNoHandlerTakesAreRefusedAndLeaveTheTaskAsItWas) {
    Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    BuildingCreationTask& hutTask = *builder.CreationTasks().front();
    IBuildingPlacementHandler& handler = *Placement().LocalFactionHandler();

    // The player already has a handler and Free is not a valid faction. Both attempts log the same
    // message, hence the count of two, and the first handler must stay in place.
    EXPECT_FALSE(Placement().RegisterFactionPlacementHandler(Player, handler));
    EXPECT_FALSE(Placement().RegisterFactionPlacementHandler(Free, handler));
    EXPECT_EQ(Logged("while it already has one assigned or is an invalid faction ID!"), 2);
    EXPECT_EQ(Placement().LocalFactionHandler(), &handler);
    // These fail for different reasons under one message: Free is no valid faction, while Rival is
    // valid but has no handler registered.
    for (const int faction : {Free, Rival}) {
        EXPECT_FALSE(Placement().Add(faction, hutTask, {})) << faction;
        EXPECT_EQ(Logged(Format("'{0}' is an invalid faction ID or one that does not have a valid placement "
                                "handler!",
                                faction)),
                  1);
    }
    // A handler serves its own faction alone, so a rival worker's task is turned away with a code
    // and does not enter the queue.
    EXPECT_EQ(handler.Add(*Worker({6, 0, 6}, {}, Rival).CreationTasks()[1], {}), factionMismatch);

    // A template that is not spawnable gives no ghost.
    IBuilder& misled = Worker({-6, 0, 6}, "Builder: {creationTasks: [{taskUI: test/BuildHut, templateObject: "
                                          "test/Building, requiredResources: [{type: test/Gold, value: "
                                          "{amount: 10}}]}]}");
    // The task has a template and a price the player can pay, but test/Building is not among the
    // spawnable templates passed to Start. The launch and pending counts and the reservation must
    // all return to zero.
    EXPECT_FALSE(Order(misled));
    EXPECT_EQ(Logged("Unable to create placement instance for building with code 'building'!"), 1);
    const IEntityComponentTaskInput& misledTask = *misled.CreationTasks().front();
    EXPECT_EQ(misledTask.LaunchTimes(), 0);
    EXPECT_EQ(misledTask.PendingAmount(), 0);
    EXPECT_EQ(hutTask.LaunchTimes(), 0);
    EXPECT_EQ(Reserved(), 0);
    EXPECT_EQ(handler.Count(), 0);
    EXPECT_FALSE(handler.Complete()) << "there is nothing to complete";
}

TEST_F(PlacementTest, AQueueWhoseCurrentGhostIsGoneCanStillBeEmptied) {
    Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    const IEntityComponentTaskInput& hutTask = *builder.CreationTasks().front();
    auto& handler = *As<BuildingPlacementHandlerBase>(Placement().LocalFactionHandler());
    int stopped = 0;
    int resets = 0;
    Bus().BuildingPlacementStopGlobal.Subscribe(&listener, [&](IBuilding&) { ++stopped; });
    Bus().BuildingPlacementResetGlobal.Subscribe(&listener, [&](IBuildingPlacementHandler&) { ++resets; });

    // Two orders make a queue, each with its own ghost and 10 gold reserved. The first one is
    // current.
    ASSERT_TRUE(Order(builder));
    ASSERT_TRUE(Order(builder));
    EXPECT_EQ(Reserved(), 20);
    // DestroyNow removes the object at once instead of at the end of the frame, so the handler
    // meets a queue whose current entry is gone.
    Engine::DestroyNow(&ghosts.front()->Object());
    EXPECT_FALSE(Placement().IsLocalPlayerPlacingBuilding());
    // Stop and Complete both work on the current ghost and refuse without it, leaving the two
    // entries in the queue. StopAll is the way out of that state.
    EXPECT_FALSE(handler.Stop());
    EXPECT_FALSE(handler.Complete());
    EXPECT_EQ(handler.Count(), 2);

    EXPECT_TRUE(handler.StopAll());
    EXPECT_EQ(handler.Count(), 0);
    // The lost ghost gets no stop event, since there is no building to pass along, yet its
    // reservation is released like the other one: 20 goes back to 0.
    EXPECT_EQ(stopped, 1) << "only the ghost that was still there";
    EXPECT_EQ(resets, 1);
    Step();
    EXPECT_FALSE(ghosts.back());
    EXPECT_EQ(Reserved(), 0);
    EXPECT_EQ(hutTask.LaunchTimes(), 0);
    EXPECT_EQ(hutTask.PendingAmount(), 0);
    EXPECT_EQ(Gold(Player), 100);
}

TEST_F(PlacementTest, OwnUnitsOnTheSpotNeverBlockAndAreMovedAside) {
    Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    const Ref<Unit> bystander = SpawnUnit("Dummy", Player, {4, 0, 4});
    // The rival's unit is the counterpart of the bystander: same template, same kind of spot,
    // different faction, so the owner alone explains the different verdicts.
    SpawnUnit("Dummy", Rival, {-6, 0, 6});
    ASSERT_TRUE(Order(builder));

    Hover({4, 0, 4});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), none);
    Hover({-6, 0, 6});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), placementOverlapColliders) << "another faction's unit blocks";
    Hover({4, 0, 4});
    Click(OnScreen(Vector3(4, 0, 4)));
    ASSERT_EQ(placed.size(), 1U);
    // The bystander stood exactly at the centre of the hut, so a distance above 1.4 shows that
    // placing it pushed the unit away.
    EXPECT_GT(Engine::Distance(bystander->Object().Position(), Vector3(4, 0, 4)), 1.4F);
}

TEST_F(PlacementTest, AnotherFactionsGhostBlocksUntilItIsGone) {
    // A bare subclass is enough to act as the rival's handler. It has to be registered by the
    // test, because a faction other than the local player has none here.
    struct RivalHandler final : BuildingPlacementHandlerBase {
    } rivalHandler;
    Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    ASSERT_TRUE(Placement().RegisterFactionPlacementHandler(Rival, rivalHandler));
    ASSERT_EQ(rivalHandler.Add(*Worker({6, 0, 6}, {}, Rival).CreationTasks()[1], {}), none);
    // At this point the newest ghost is the rival's, so this call moves that one. After the Order
    // below, the same helper refers to the player's ghost.
    GhostPlacer().OnPlacementUpdate({4, 0.01F, 4});

    ASSERT_TRUE(Order(builder));
    Hover({4, 0, 4});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), placementOverlapColliders);
    ASSERT_TRUE(rivalHandler.Stop());
    // Going elsewhere and back gives the rival's ghost a frame to disappear and makes the placer
    // judge the spot again.
    Hover({-4, 0, -4});
    Hover({4, 0, 4});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), none);
}

TEST_F(PlacementTest, AWellMustStandNearADeposit) {
    Hall({0, 0, 0});
    IBuilder& builder = Worker({-6, 0, -6});
    ASSERT_TRUE(Order(builder, "build_well"));
    // This spot is 11 from the deposit at (4, 0, -6), well outside the rule; the next one is about
    // 2.8 away.
    Hover({4, 0, 5});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), placementAroundInvalid);
    Hover({6, 0, -4}); // Within 4 of the deposit's centre, though closer than the rule's lower bound.
    EXPECT_EQ(GhostPlacer().CanPlaceError(), none);
}

TEST_F(PlacementTest, ABuildingCreatorOffersADockWhoseRallyPointMustLandOnItsOwnGround) {
    Write("data/test/Water.yaml", "{class: TerrainAreaType, key: water, layers: Obstacle}");
    Write("templates/test/Dock.yaml",
          "{base: test/Hut, components: {Building: {_name: Dock, code: dock}, "
          "BuildingPlacerRallypointCondition: {},"
          " Rallypoint: {code: rally, gotoTransform: '@Slots/East', forcedTerrainAreas: [test/Water]}}}");
    // SetUp has already started a match without these files, so a second start is needed for the
    // dock template and the water area to be part of it.
    Start("test/Hut, test/Dock", "TerrainManager: {areas: [test/Ground, test/Water]}");
    // The hall does the offering here, in place of a worker. The codes belong to the buttons, not
    // to the buildings: build_hut yields the dock and build_well the hut.
    const Ref<Building> hall = SpawnBuilding(
        "Hall", Player, {0, 0, 0},
        "BuildingCreator: {code: creator, creationTasks: [{taskUI: test/BuildHut, templateObject: "
        "test/Dock}, {taskUI: test/BuildWell, templateObject: test/Hut}]}");
    auto& creator = Part<IBuildingCreator>(*hall);
    EXPECT_EQ(creator.CreationTasks().size(), 2U);
    ASSERT_TRUE(Order(creator, "build_hut"));
    Hover({4, 0, 4});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), rallypointTerrainAreaMismatch)
        << "its flag would stand on dry land";
    // The dock's ghost must be cancelled first, since the next order would otherwise queue behind
    // it.
    Click(OnScreen(Vector3(4, 0, 4)), 1);

    // Where the cancelled ghost stood to the end of its frame, the next may stand.
    ASSERT_TRUE(Order(creator, "build_well")); // The second offers a hut, which has no rally point.
    Hover({4, 0, 4});
    EXPECT_EQ(GhostPlacer().CanPlaceError(), none);
}

TEST_F(PlacementTest, APlaceAroundHandlerYieldsItsRulesInTheOrderGiven) {
    const Ref<Building> hall = Hall({0, 0, 0});
    std::vector<BuildingPlaceAroundData> rules(3);
    // The upper bounds 1, 2 and 3 serve as labels that show which rule is current.
    for (int i = 0; i < 3; ++i) {
        rules[i].range = {0, static_cast<float>(i + 1)};
    }
    BuildingPlaceAroundHandler handler(Match(), *hall, rules);
    for (const float expected : {1.0F, 2.0F, 3.0F}) {
        // No rule is current after construction, so TrySetNextData has to be called before
        // CurrData, the first time included.
        ASSERT_TRUE(handler.TrySetNextData());
        EXPECT_EQ(handler.CurrData().range.Max(), expected);
        EXPECT_FALSE(handler.IsPlaceAroundValid()) << "a rule that names nothing matches nothing";
    }
    // After the last rule the call returns false, which is how a caller's loop over the rules
    // ends.
    EXPECT_FALSE(handler.TrySetNextData());
}

TEST_F(PlacementTest, AGridFootprintTurnedByAQuarterSwapsItsSides) {
    const Ref<Building> hall = Hall({0, 0, 0});
    BuildingPlacementGridData grid{.area = {4, 2}, .pivotPoint = GridAreaPivotPoint::topLeft};
    grid.Init(hall.Get());
    EXPECT_TRUE(grid.IsHorizontal());
    // With the pivot at the top left, the centre is half the area away: 4 / 2 = 2 to the right and
    // 2 / 2 = 1 down, which is negative z. The reverse call undoes exactly this shift.
    EXPECT_EQ(grid.ApplyPivotPoint({0, 0, 0}), Vector3(2, 0, -1));
    EXPECT_EQ(grid.ApplyPivotPointReverse({0, 0, 0}), Vector3(-2, 0, 1));
    // Angles of 270 and -90 are the same turn written in two ways, and both must count as a
    // quarter. The sides swap, so the x offset is half of 2 instead of half of 4.
    for (const float yaw : {90.0F, 270.0F, -90.0F}) {
        hall->Object().SetEulerAngles({0, yaw, 0});
        EXPECT_FALSE(grid.IsHorizontal()) << yaw;
        EXPECT_EQ(grid.xOffset(), 1) << yaw;
    }
    // A turn just short of a quarter keeps the original orientation, so any tolerance around 90
    // degrees must be smaller than 0.1.
    hall->Object().SetEulerAngles({0, 89.9F, 0});
    EXPECT_TRUE(grid.IsHorizontal());
}

TEST_F(PlacementTest, APlacerWithoutItsBoxColliderRefusesEverySpot) {
    // One has no collider at all: the error is logged, and the placer never initialises. The other's round
    // collider gives no footprint to look for ground under.
    Write("templates/test/Shed.yaml",
          "{base: test/Hut, components: {Building: {_name: Shed, code: shed}, BoxCollider: remove}}");
    // The dome is based on the shed and so inherits the missing box collider; the sphere is the
    // one collider it has.
    Write("templates/test/Dome.yaml", "{base: test/Shed, components: {Building: {_name: Dome, code: dome}, "
                                      "SphereCollider: {radius: 1}}}");
    Start("test/Shed, test/Dome");
    Hall({0, 0, 0});
    IBuilder& builder =
        Worker({-6, 0, -6}, "Builder: {creationTasks: [{taskUI: test/BuildHut, templateObject: "
                            "test/Shed}, {taskUI: test/BuildWell, templateObject: test/Dome}]}");
    for (const char* code : {"build_hut", "build_well"}) {
        // The order itself succeeds and a ghost appears, although its placer cannot approve a
        // spot. The defect shows in the verdict, not in the order.
        ASSERT_TRUE(Order(builder, code)) << code;
        Hover({4, 0, 4});
        EXPECT_EQ(GhostPlacer().CanPlaceError(), placementNotOnMap) << code;
        Click(OnScreen(Vector3(4, 0, 4)));
        EXPECT_TRUE(placed.empty()) << code;
        // Cancelling clears the ghost before the next round, whose order would otherwise wait
        // behind this one.
        Click(OnScreen(Vector3(4, 0, 4)), 1);
    }
    // The shed alone logs this error. The dome has a collider, though not a box, and is refused
    // for lack of a footprint without this message.
    EXPECT_EQ(Logged("Building object must have a Collider component attached to it"), 1);
    EXPECT_EQ(Gold(Player), 100);
}

} // namespace
} // namespace Testing
