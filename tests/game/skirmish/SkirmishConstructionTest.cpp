/*
 * Drives construction the way a player does: select a worker, press a building button, click a
 * spot on the ground. Order starts a ghost, Click turns a world position into a mouse click, and
 * PutUp joins both and waits for the finished building. Listen records placed buildings, ghosts
 * and player messages from the global events, and the tests compare these lists with the resource
 * ledger. They cover payment and refunds, repair, construction by time, territory borders, refused
 * spots and the upgrade to command centres.
 */
#include "engine/render/Camera.h"
#include "game/skirmish/SkirmishTest.h"
#include "warloom/construction/builders/BuildingCreationTask.h"
#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/kinds/Building.h"
#include "warloom/entities/kinds/Resource.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/IMainCameraController.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace {

using namespace Warloom;
using enum ErrorMessage;

/// The skirmish map as its player meets it, through a screen of 1280 x 720 and a mouse. The local player,
/// Colony, holds the south-west; its headquarters stands at (-62, 0, -62).
class SkirmishConstructionTest : public Testing::SkirmishTest {
protected:
    static constexpr int Colony = Player;
    static constexpr int Crimson = 1;
    static constexpr Vector3 Home{-62, 0, -62};

    // Set in the constructor because that runs before SetUp, so the size is known when the scene
    // starts.
    SkirmishConstructionTest() { options.size = {1280, 720}; }

    void SetUp() override {
        SkirmishTest::SetUp();
        Listen();
    }
    /// Starts again on the scene that `yaml` builds on the map.
    void Restart(std::string_view yaml) {
        // A new scene brings a new match and event publisher, so the subscriptions have to be made
        // again. The recorded lists are not emptied, which is why this belongs at the start of a
        // test.
        StartSkirmish(yaml);
        Listen();
    }
    void Listen() {
        // The step comes before the subscriptions, so events raised during it are not recorded.
        Step();
        Bus().BuildingPlacedGlobal.Subscribe(&listener,
                                             [this](IBuilding& building) { placed.emplace_back(&building); });
        Bus().BuildingPlacementStartGlobal.Subscribe(
            &listener, [this](IBuilding& ghost) { ghosts.emplace_back(&ghost); });
        Bus().ShowPlayerMessageGlobal.Subscribe(
            &listener,
            [this](Engine::Tracked&, const MessageEventArgs& args) { messages.push_back(args.message); });
    }
    IGlobalEventPublisher& Bus() { return Service<IGlobalEventPublisher>(); }
    IBuildingPlacement& Placement() { return Service<IBuildingPlacement>(); }

    IBuilding& Headquarters(int faction = Colony) { return BuildingOf("headquarters", faction); }
    IUnit& AWorker() { return *Units("worker").front(); }
    IBuilder& BuilderOf(IUnit& unit) { return *unit.BuilderComponent(); }
    // Index 2 of the ledger array is the reserved amount.
    int Reserved(std::string_view key, int faction = Colony) { return Ledger(key, faction)[2]; }
    /// Places a building of the worker's button at the spot and waits until the worker has put it up.
    IBuilding& PutUp(IUnit& worker, std::string_view code, Vector3 spot) {
        // The count from before the click shows that exactly one building was added, which makes
        // the last entry the new one.
        const std::size_t before = placed.size();
        EXPECT_TRUE(Order(worker, code)) << code;
        Click(spot);
        EXPECT_EQ(placed.size(), before + 1) << code;
        IBuilding& building = *placed.back();
        // The limit has to cover the worker's walk to the spot as well as the construction itself.
        EXPECT_TRUE(StepUntil([&] { return building.IsBuilt(); }, 90)) << code;
        return building;
    }

    Vector2 OnScreen(Vector3 point) {
        return Match().GetService<IMainCameraController>()->MainCamera()->WorldToScreenPoint(point);
    }
    void Click(Vector3 spot, int button = 0) { AppTest::Click(OnScreen(spot), button); }
    /// Selects the worker and clicks its button, as the task panel would: false when no placement started.
    bool Order(IUnit& worker, std::string_view code) {
        Match().GetService<ISelectionManager>()->Add(&worker, SelectionType::single);
        // OnTaskUIClick gives no answer that is used here, so success is read from the list of
        // ghosts: it must be longer after the step than before the click.
        const std::size_t before = ghosts.size();
        EntityComponentTaskUIAttributes button;
        button.data.code = std::string(code);
        BuilderOf(worker).OnTaskUIClick(button);
        Step();
        return ghosts.size() > before;
    }
    IBuildingPlacer& GhostPlacer() { return *ghosts.back()->PlacerComponent(); }

    Engine::Tracked listener;
    std::vector<Ref<IBuilding>> placed;
    std::vector<Ref<IBuilding>> ghosts;
    std::vector<std::string> messages; ///< What the player was told.
};

TEST_F(SkirmishConstructionTest, AWorkerPlacesADepotInItsTerritoryBuildsItAndRepairsIt) {
    IUnit& worker = AWorker();
    const int ore = Stock("ore");
    ASSERT_TRUE(Order(worker, "build_depot"));
    // Ordering only reserves the price. Placing turns the reservation into a payment, so with 250
    // ore in stock the ledger goes from 250 with 100 reserved to 150 with none reserved.
    EXPECT_EQ(Reserved("ore"), 100);
    const Vector3 spot = Home + Vector3(12, 0, 0);
    Click(spot);
    ASSERT_EQ(placed.size(), 1U);
    IBuilding& depot = *placed.front();
    EXPECT_EQ(depot.Code(), "depot");
    EXPECT_FALSE(depot.IsBuilt());
    EXPECT_EQ(Stock("ore"), ore - 100);
    EXPECT_EQ(Reserved("ore"), 0);

    // The selected worker goes to work at once.
    ASSERT_TRUE(StepUntil([&] { return BuilderOf(worker).InProgress(); }, 10));
    ASSERT_TRUE(StepUntil([&] { return depot.IsBuilt(); }, 25));
    EXPECT_TRUE(depot.Health()->HasMaxHealth());
    Step(); // The worker sees it whole.
    EXPECT_TRUE(depot.GetBuildingWorkerMgr()->Workers().empty());
    EXPECT_EQ(Headquarters().BorderComponent()->BuildingsInRange().size(), 2U);

    // A repair costs ore: 100 for the whole of the depot's health.
    depot.Health()->Add({-300, nullptr});
    const int oreBeforeRepair = Stock("ore");
    ASSERT_EQ(BuilderOf(worker).SetTarget(&depot, true), none);
    ASSERT_TRUE(StepUntil([&] { return depot.Health()->HasMaxHealth(); }, 20));
    EXPECT_LT(Stock("ore"), oreBeforeRepair - 30);
    EXPECT_GT(Stock("ore"), oreBeforeRepair - 50);
    // A whole building is no longer a valid target, so the worker cannot spend ore on it.
    EXPECT_EQ(BuilderOf(worker).IsTargetValid({.target = &depot}), targetHealthtMaxReached);
}

TEST_F(SkirmishConstructionTest, WhereBuildingsGrowWithTimeAWorkerSpeedsUpTheBarracks) {
    // Overrides a single field of the building manager and takes the rest of the map from the base
    // scene.
    Restart("{base: scenes/skirmish, children: {Match: {components: {BuildingManager: "
            "{constructionType: time}}}}}");
    IUnit& worker = AWorker();
    ASSERT_TRUE(Order(worker, "build_barracks"));
    Click(Home + Vector3(12, 0, 4));
    ASSERT_EQ(placed.size(), 1U);
    IBuilding& barracks = *placed.front();
    // Its 24 seconds, a half faster while the worker is at work.
    Wait(12);
    EXPECT_TRUE(BuilderOf(worker).InProgress());
    EXPECT_FALSE(barracks.IsBuilt());
    EXPECT_TRUE(StepUntil([&] { return barracks.IsBuilt(); }, 8));
    EXPECT_TRUE(barracks.Health()->HasMaxHealth());
}

TEST_F(SkirmishConstructionTest, EachCentreClaimsItsFieldsAndReleasesThemWhenItFalls) {
    // Kept as a reference on purpose: the size is read again after the fall and has to show the
    // manager's current list.
    const auto& borders = Match().GetService<IBuildingManager>()->AllBorders();
    ASSERT_EQ(borders.size(), 2U);
    IBorder& home = *Headquarters().BorderComponent();
    IBorder& rivals = *Headquarters(Crimson).BorderComponent();
    EXPECT_EQ(home.ResourcesInRange().size(), 7U) << "four ore fields, two crystal fields and a farm";
    // Copied before the headquarters falls, because the border that owns the list goes with it and
    // the fields are still needed afterwards.
    std::vector<Ref<IResource>> claimed(rivals.ResourcesInRange().begin(), rivals.ResourcesInRange().end());
    ASSERT_EQ(claimed.size(), 7U);
    for (const IResource* field : claimed) {
        EXPECT_EQ(field->FactionID(), Crimson);
    }
    Headquarters(Crimson).Health()->Add({-1'000'000, nullptr});
    Step();
    EXPECT_EQ(borders.size(), 1U);
    for (const IResource* field : claimed) {
        // A faction of -1 means that the field belongs to nobody and can be claimed again.
        EXPECT_EQ(field->FactionID(), -1);
    }
    EXPECT_EQ(home.ResourcesInRange().size(), 7U);
}

TEST_F(SkirmishConstructionTest, RefusedPlacementsAreExplainedAndCostNothing) {
    IUnit& worker = AWorker();
    const int ore = Stock("ore");
    ASSERT_TRUE(Order(worker, "build_turret"));
    EXPECT_EQ(Reserved("ore"), 100);
    EXPECT_EQ(Reserved("crystal"), 50);

    // The first spot lies 30 from home, past the territory's radius of 22. The second is well
    // inside it, so the border check passes and the overlap is what refuses it.
    const struct {
        const char* spot;
        Vector3 position;
        ErrorMessage expected;
        const char* message;
    } cases[] = {
        {"beyond the territory", Home + Vector3(30, 0, 0), placementNotInBorder,
         "Building not inside border!"},
        {"on the headquarters", Home + Vector3(1, 0, 1), placementOverlapColliders,
         "Building overlaps with obstacles!"},
    };
    for (const auto& test : cases) {
        // Emptied for each case, so the comparison below also proves that one click gives exactly
        // one message.
        messages.clear();
        Click(test.position);
        EXPECT_EQ(GhostPlacer().CanPlaceError(), test.expected) << test.spot;
        EXPECT_EQ(messages, std::vector<std::string>{test.message}) << test.spot;
        EXPECT_TRUE(placed.empty()) << test.spot;
        // A refused click keeps the ghost and its reservation, so the player can try another spot.
        // Only cancelling gives the 100 ore back.
        EXPECT_EQ(Reserved("ore"), 100) << test.spot;
    }
    Click(Home + Vector3(12, 0, 0), 1); // Cancelled.
    Step();
    EXPECT_FALSE(Placement().IsLocalPlayerPlacingBuilding());
    EXPECT_EQ(Reserved("ore"), 0);
    EXPECT_EQ(Reserved("crystal"), 0);
    EXPECT_EQ(Stock("ore"), ore);
    // A cancelled placement must not count as a launch of the creation task.
    EXPECT_EQ(BuilderOf(worker).CreationTasks()[3]->LaunchTimes(), 0);

    // Crystal for one turret only: the second is refused before its ghost appears.
    messages.clear();
    ASSERT_TRUE(Order(worker, "build_turret"));
    Click(Home + Vector3(12, 0, 0));
    ASSERT_EQ(placed.size(), 1U);
    // The first turret used the last 50 crystal. The refusal comes before a ghost exists, so
    // nothing may stay reserved either.
    EXPECT_FALSE(Order(worker, "build_turret"));
    EXPECT_EQ(messages, std::vector<std::string>{"Task required resources are missing!"});
    EXPECT_EQ(Reserved("crystal"), 0);
    EXPECT_EQ(Stock("crystal"), 0);
}

TEST_F(SkirmishConstructionTest, AWorkerFoundsACentreBeyondItsTerritoryAndCommandCentresOnceUpgraded) {
    // Ample stock keeps prices out of this test, which is about where centres may stand and which
    // kind is offered.
    SetStock("ore", 5000);
    SetStock("crystal", 500);
    IUnit& worker = AWorker();
    const Vector3 outpost = Home + Vector3(40, 0, 0); // Outside the home territory, which has a radius of 22.

    // This building is replaced by the upgrade further down, so the reference must not be used
    // after that point.
    IBuilding& second = PutUp(worker, "build_headquarters", outpost);
    EXPECT_EQ(second.Code(), "headquarters");
    ASSERT_TRUE(second.BorderComponent());
    // The two starting headquarters have one border each and the outpost adds the third.
    EXPECT_EQ(Match().GetService<IBuildingManager>()->AllBorders().size(), 3U)
        << "it claims its own territory";

    // The upgrade turns both standing headquarters into command centres, and the worker's next centre is one.
    auto* command = Headquarters().Object().GetComponent<IUpgradeLauncher>();
    ASSERT_TRUE(command);
    ASSERT_EQ(command->LaunchTaskAction(0, true), none);
    ASSERT_TRUE(StepUntil([&] { return Owned("command_centre").size() == 2; }, 40));
    // One more step lets the replaced headquarters leave the faction's list before it is checked
    // for being empty.
    Step();
    EXPECT_TRUE(Owned("headquarters").empty());
    EXPECT_FALSE(Order(worker, "build_headquarters")) << "the old centre is no longer offered";
    // The spot is 44 from home and about 59 from the outpost, so it is outside the home radius of
    // 22 and clear of the second centre.
    IBuilding& third = PutUp(worker, "build_command_centre", Home + Vector3(0, 0, 44));
    EXPECT_EQ(third.Code(), "command_centre");
}

} // namespace
