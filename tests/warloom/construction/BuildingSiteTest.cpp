/*
 * Runs a live match to check what happens to a building after placement: which builders take the
 * new site, how its health grows and is paid for, and how a tower guards a hall's territory. Most
 * tests create the building directly with PlaceHut, which skips the ghost and the pointer; the
 * first goes through a builder's button and a click instead. SiteOf then tells which building a
 * worker holds. Since walking, building and shooting take match time, the tests advance with Wait
 * or StepUntil and check the result afterwards.
 */
#include "engine/input/Input.h"
#include "warloom/construction/ConstructionTest.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/entities/attack/BuildingAttack.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Testing {
namespace {

using enum ErrorMessage;

/// What entities do with the buildings that construction puts up: builders sent to a new site, health that
/// grows with time, towers that guard a territory.
class BuildingSiteTest : public ConstructionTest {
protected:
    /// A hut of the player's, placed as a finished placement places it.
    Ref<Building> PlaceHut(Vector3 at, std::string_view components = {}, int health = 1) {
        // The copy is not a working building until Init has given it a faction and a starting
        // health, so nothing may use the hut between these two calls.
        auto& hut = Copy<Building>(Template("Hut", components), at);
        InitBuildingParameters parameters;
        parameters.factionID = Player;
        parameters.setInitialHealth = true;
        parameters.initialHealth = health;
        // Health decides whether the hut is a site or a finished building: the default of 1 leaves
        // it unbuilt and in need of builders, while 100 makes it complete from the start.
        parameters.isBuilt = health > 1;
        parameters.playerCommand = true;
        hut.Init(Match(), parameters);
        return &hut;
    }
    // Null means that the builder has no site, which lets tests compare against nullptr for a
    // builder that was left out.
    static IBuilding* SiteOf(const IBuilder& builder) { return builder.BuildingTarget().instance; }
};

TEST_F(BuildingSiteTest, APlacedHutTakesTheSelectedBuildersWhileItHasSlots) {
    Hall({0, 0, 0});
    const Ref<Unit> idler = SpawnUnit("Dummy", Player, {-6, 0, -8});
    std::vector<IBuilder*> builders;
    builders.reserve(5);
    for (int i = 0; i < 5; ++i) {
        // The workers stand in a row at x = -8, -6, -4, -2 and 0, clear of the spot at (5, 0, 3)
        // where the hut will go.
        builders.emplace_back(&Worker({-8.0F + 2 * static_cast<float>(i), 0, -6}));
    }
    // The unit without a builder goes first in the selection. If it used up a slot, the fourth
    // builder would be left without a site and the check below would fail.
    Entities selection{idler.Get()};
    for (IBuilder* builder : builders) {
        selection.emplace_back(builder->GetEntity());
    }
    ASSERT_TRUE(Selection().Add(selection));

    // One builder's button starts the placement; the others get the hut because they are selected,
    // not because they were ordered.
    ASSERT_TRUE(Order(*builders.front()));
    Hover({5, 0, 3});
    Click(OnScreen(Vector3(5, 0, 3)));
    Step();
    ASSERT_EQ(placed.size(), 1U);
    IBuilding* hut = placed.front();
    // The hut has four slots, and the unit without a builder takes none.
    for (int i = 0; i < 5; ++i) {
        // Slots are handed out in the order of the selection, so builders 0 to 3 get the hut and
        // builder 4 keeps no target.
        EXPECT_EQ(SiteOf(*builders[i]), i < 4 ? hut : nullptr) << "builder " << i;
    }
    EXPECT_EQ(hut->GetBuildingWorkerMgr()->Amount(), 4);
    EXPECT_TRUE(StepUntil([&] { return hut->IsBuilt(); }, 10));
}

TEST_F(BuildingSiteTest, WithTheQueueKeyHeldABusyBuilderTakesTheNewHutAfterItsWork) {
    IBuilder& busy = Worker({0, 0, -6}, "EntityTasksQueueHandler: {keepActiveTask: true}");
    IBuilder& idle = Worker({4, 0, -6});
    const Ref<Building> first = PlaceHut({-8, 0, 0});
    ASSERT_EQ(busy.SetTarget(first.Get(), true), none);
    // The first site must be in progress before the next hut appears, or this builder would not
    // count as busy and nothing would be queued.
    ASSERT_TRUE(StepUntil([&] { return busy.InProgress(); }, 5));
    ASSERT_TRUE(Selection().Add({busy.GetEntity(), idle.GetEntity()}));

    // The key has to be down while PlaceHut runs, because the selected builders are given the new
    // hut during that call. No Step is called here before their targets are checked.
    SetKey(Key::LeftShift, true);
    const Ref<Building> second = PlaceHut({8, 0, 0});
    Engine::InputFeed::SetKey(Key::LeftShift, false);
    EXPECT_EQ(SiteOf(idle), second.Get());
    EXPECT_EQ(SiteOf(busy), first.Get());
    // The queue counts what is still waiting: the second hut is in it, while the first remains the
    // active target and is not counted.
    EXPECT_EQ(busy.GetEntity()->TasksQueue()->QueueCount(), 1);

    ASSERT_TRUE(StepUntil([&] { return first->IsBuilt(); }, 15));
    EXPECT_TRUE(StepUntil([&] { return SiteOf(busy) == second.Get(); }, 1));
}

TEST_F(BuildingSiteTest, ABuildingWithoutAPartItNeedsIsStillPlacedAndTheRestSkipped) {
    // Each case strips one component from the hut and names the error it must log. Without the
    // worker manager there are no slots, so the builder stays free; without the placer it still
    // takes the site.
    const struct {
        const char* components;
        const char* complaint;
        bool takesBuilders;
    } cases[] = {
        {"BuildingWorkerManager: remove", "must have a component that extends IEntityWorkerManager", false},
        {"BuildingPlacer: remove", "must have a component that extends IBuildingPlacer", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.components);
        // Each case needs a fresh match, since the hut and worker of the previous one would still
        // stand there. The log and the list of placed buildings belong to the fixture and are
        // cleared by hand, or the counts below would include the earlier case.
        Start();
        log.clear();
        placed.clear();
        IBuilder& builder = Worker({0, 0, -6});
        ASSERT_TRUE(Selection().Add(builder.GetEntity(), SelectionType::single));
        const Ref<Building> hut = PlaceHut({0, 0, 0}, test.components);
        EXPECT_EQ(Logged(test.complaint), 1);
        EXPECT_TRUE(hut->IsInitialized());
        ASSERT_EQ(placed.size(), 1U);
        EXPECT_EQ(SiteOf(builder), test.takesBuilders ? hut.Get() : nullptr);
        // Letting the match run also exercises the updates of a hut that lacks a part, not just
        // its initialisation.
        Wait(1);
        EXPECT_FALSE(hut->IsBuilt());
    }
}

class TimedBuildingSiteTest : public BuildingSiteTest {
protected:
    // Calls Start itself instead of the inherited SetUp, so that the match is started once, with
    // construction measured by time.
    void SetUp() override { Start("test/Hut, test/Well", "BuildingManager: {constructionType: time}"); }
};

TEST_F(TimedBuildingSiteTest, ABuiltHutGrowsBackOnlyUnderItsBuilderAndEveryPointIsPaid) {
    const Ref<Building> hut = PlaceHut({10, 0, 0}, {}, 100);
    ASSERT_TRUE(hut->IsBuilt());
    hut->Health()->Add({-50, nullptr});
    // Fifty points are missing but the gold covers about twenty, so the money must give out before
    // the hut is whole.
    SetGold(20); // At 99 gold for 99 health, one a point.
    Wait(2);
    EXPECT_EQ(HealthOf(hut), 50) << "nobody at work";

    IBuilder& builder = Worker({0, 0, 0});
    ASSERT_EQ(builder.SetTarget(hut.Get(), true), none);
    ASSERT_TRUE(StepUntil([&] { return builder.InProgress(); }, 5));
    EXPECT_EQ(HealthOf(hut), 50) << "nothing while it walks";
    EXPECT_EQ(Gold(Player), 20);

    ASSERT_TRUE(StepUntil([&] { return !builder.HasTarget(); }, 5)) << "the gold runs out";
    EXPECT_GT(HealthOf(hut), 60);
    // Gain and cost must match to the point: if health reached 68, then 18 gold was spent and 2
    // must be left.
    EXPECT_EQ(HealthOf(hut) - 50, 20 - Gold(Player));
    EXPECT_TRUE(hut->GetBuildingWorkerMgr()->Workers().empty());
    // Health is read again after a wait to show that growth ends with the builders' departure and
    // does not run on unpaid.
    const int health = HealthOf(hut);
    Wait(1);
    EXPECT_EQ(HealthOf(hut), health);
}

TEST_F(TimedBuildingSiteTest, AGainThatCannotBePaidStopsEveryBuilderAndAddsNothing) {
    std::vector<std::string> told;
    Bus().ShowPlayerMessageGlobal.Subscribe(
        &listener, [&](Engine::Tracked&, const MessageEventArgs& args) { told.push_back(args.message); });
    const Ref<Building> hut = PlaceHut({10, 0, 0}, {}, 100);
    hut->Health()->Add({-50, nullptr});
    SetGold(5);
    // So fast that one frame grows more than the step the builders were let in for.
    IBuilder& first = Worker({6, 0, 0}, "Builder: {timeMultiplier: 9}");
    IBuilder& second = Worker({14, 0, 0}, "Builder: {timeMultiplier: 9}");
    ASSERT_EQ(first.SetTarget(hut.Get(), true), none);
    ASSERT_EQ(second.SetTarget(hut.Get(), true), none);
    ASSERT_TRUE(StepUntil([&] { return !first.HasTarget() && !second.HasTarget(); }, 5));
    EXPECT_EQ(HealthOf(hut), 50);
    EXPECT_EQ(Gold(Player), 5);
    EXPECT_EQ(told, std::vector<std::string>{"'Hut' Building repair costs are missing!"}) << "told once";
    EXPECT_TRUE(hut->GetBuildingWorkerMgr()->Workers().empty());
}

TEST_F(BuildingSiteTest, ATowerSentToATerritoryShootsWhatIsInsideItAndNothingBeyond) {
    Match().SetPeaceTime(0);
    const Ref<Building> hall = Hall({0, 0, 0}, Rival);
    // It finds nothing by itself, but reaches 10.
    const Ref<Building> tower =
        SpawnBuilding("Tower", Rival, {8, 0, 0},
                      "BuildingAttack: {targetFinderData: {enabled: true, reloadTime: 0.2, range: 1}}");
    auto& attack = Part<BuildingAttack>(*tower);
    // The unit is within the tower's reach of 10, so what spares it later is the edge of the
    // territory and not the weapon's range.
    const Ref<Unit> beyond = SpawnUnit("Dummy", Player, {8, 0, -7}); // 10.6 from the hall, 7 from the tower.
    Wait(1);
    ASSERT_FALSE(attack.HasTarget());

    // From here the tower searches around the hall, not around itself: the centre becomes the
    // hall's object and the range that of its border.
    ASSERT_EQ(attack.SetSearchRangeCenterAction(hall->BorderComponent(), false), none);
    const TargetEntityFinderData search = attack.BorderTargetFinderData();
    EXPECT_TRUE(search.enabled);
    EXPECT_EQ(search.range, 10);
    EXPECT_EQ(search.center.Get(), &hall->Object());
    Wait(2);
    EXPECT_FALSE(attack.HasTarget());
    EXPECT_EQ(HealthOf(beyond), 100);

    // This spot is about 3.6 from the hall and 5.4 from the tower, so it is inside the territory
    // and within reach of a shot.
    const Ref<Unit> inside = SpawnUnit("Dummy", Player, {3, 0, 2});
    // The reference turns false once the unit's object is destroyed, so this waits for its death:
    // 100 health at 20 a shot.
    EXPECT_TRUE(StepUntil([&] { return !inside; }, 8)) << "five shots of 20";
    Wait(2);
    EXPECT_EQ(HealthOf(beyond), 100);

    ASSERT_EQ(attack.SetSearchRangeCenterAction(nullptr, false), none);
    EXPECT_FALSE(attack.BorderTargetFinderData().enabled);
    // The same spot that was deadly before is now harmless, because without a border the tower is
    // left with its own search range of 1.
    const Ref<Unit> later = SpawnUnit("Dummy", Player, {3, 0, 2});
    Wait(2);
    EXPECT_EQ(HealthOf(later), 100);
}

} // namespace
} // namespace Testing
