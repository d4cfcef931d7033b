/*
 * Sends workers to ore fields and follows their loads from the field to a drop-off building and
 * into the faction's stock. Set-up collects the starting workers, the headquarters' position and
 * the ore fields around it, and the tests then give orders through the same components that the
 * game uses. Progress is awaited with StepUntil and a time limit, so the checks hang on events and
 * not on exact walking times.
 */
#include "game/skirmish/SkirmishTest.h"
#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/construction/contracts/IUpgradeLauncher.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IResourceHealth.h"

namespace Testing {
namespace {

class GatheringTest : public SkirmishTest {
protected:
    void SetUp() override {
        // Has to come first: the lines after it look up units, buildings and resources in the
        // match that it prepares.
        SkirmishTest::SetUp();
        workers = Units("worker");
        home = BuildingOf("headquarters").Object().Position();
        ore = Resources("ore", home);
    }
    static IResourceCollector& Collector(const IUnit* worker) { return *worker->CollectorComponent(); }
    static IDropOffSource& Load(const IUnit* worker) { return *worker->GetDropOffSource(); }
    static int Left(const IResource* field) { return field->GetResourceHealth()->CurrHealth(); }
    // Hands the error back instead of asserting, because the test with full slots is interested
    // only in where the worker ends up.
    static ErrorMessage Send(const IUnit* worker, IResource* field) {
        return Collector(worker).SetTarget(TargetData<IEntity>(field), true);
    }

    // Taken once at set-up. Units trained later are not in it, so tests that train some ask Units
    // again.
    std::vector<Ref<IUnit>> workers;
    Vector3 home;
    std::vector<Ref<IResource>> ore;
};

TEST_F(GatheringTest, AWorkerCarriesItsLoadHomeAndGoesBack) {
    ASSERT_EQ(workers.size(), 3U);
    const IUnit* worker = workers[0];
    const int stock = Stock("ore");
    const int full = Left(ore[0]);
    ASSERT_EQ(Send(worker, ore[0]), ErrorMessage::none);

    ASSERT_TRUE(StepUntil([&] { return Load(worker).State() == DropOffState::active; }, 20));
    EXPECT_EQ(Load(worker).CollectedResourcesSum(), 10);
    // Ore leaves the field while it is gathered but joins the stock only at the drop-off. In
    // between, the 10 exist only in the worker's load.
    EXPECT_EQ(Left(ore[0]), full - 10);
    EXPECT_EQ(Stock("ore"), stock);

    ASSERT_TRUE(StepUntil([&] { return Stock("ore") == stock + 10; }, 20));
    EXPECT_EQ(Load(worker).CollectedResourcesSum(), 0);
    // The field stays the worker's target during the trip home, which is what takes it back
    // without a new order.
    EXPECT_EQ(Collector(worker).ResourceTarget().instance, ore[0]);
    ASSERT_TRUE(StepUntil([&] { return Collector(worker).InProgress(); }, 20));
    EXPECT_EQ(Load(worker).State(), DropOffState::inactive);
    ASSERT_TRUE(StepUntil([&] { return Stock("ore") == stock + 20; }, 30)) << "it must keep going";
}

TEST_F(GatheringTest, AnEmptyFieldSendsItsWorkerToTheNearestOfItsKind) {
    IResource* last = ore[0];
    // Leaves 12 whatever the field holds, one full load of 10 and a rest of 2: with 500 left it
    // adds -488.
    last->GetResourceHealth()->Add({.value = 12 - Left(last)});
    const IUnit* worker = workers[0];
    ASSERT_EQ(Send(worker, last), ErrorMessage::none);
    // Existence is asked first, because an emptied field may already be gone when its health would
    // be read.
    ASSERT_TRUE(StepUntil([&] { return !Engine::Exists(last) || last->GetResourceHealth()->IsDead(); }, 30));
    EXPECT_EQ(Collector(worker).ResourceTarget().instance, ore[1]);
    EXPECT_EQ(Load(worker).CollectedResourcesSum(), 2) << "the last step takes only what is left";
    const int stock = Stock("ore");
    // The rest of 2 goes home on its own, followed by a full 10 from the next field. Had the
    // worker filled up to 10 first, the stock would rise by 10 and then 20 and never show 12.
    ASSERT_TRUE(StepUntil([&] { return Stock("ore") == stock + 12; }, 40));
}

TEST_F(GatheringTest, FullSlotsSendAPlayersWorkerToTheNextField) {
    auto& headquarters = *BuildingOf("headquarters").Object().GetComponent<IUnitCreator>();
    // Two more than the starting three: four to fill the field and one to be turned away.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(headquarters.LaunchTaskAction(0, true), ErrorMessage::none);
    }
    ASSERT_TRUE(StepUntil([&] { return Units("worker").size() == 5; }, 20));
    const std::vector<Ref<IUnit>> crew = Units("worker");
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Send(crew[i], ore[0]), ErrorMessage::none) << i;
    }
    // No frame has passed since the orders, so a slot is taken by the order itself and not on
    // arrival. The fifth worker is therefore refused even while the field still stands empty.
    EXPECT_TRUE(ore[0]->GetResourceWorkerMgr()->HasMaxAmount());

    Send(crew[4], ore[0]);
    ASSERT_TRUE(Collector(crew[4]).HasTarget());
    EXPECT_NE(Collector(crew[4]).ResourceTarget().instance, ore[0]);
    EXPECT_EQ(Collector(crew[4]).ResourceTarget().instance->ResourceType(), Type("ore"));
    EXPECT_EQ(ore[0]->GetResourceWorkerMgr()->Amount(), 4);
}

TEST_F(GatheringTest, LoadsGoToTheCommandCentreOnceTheHeadquartersIsReplaced) {
    // Pays for the upgrade that follows.
    SetStock("crystal", 500);
    for (const Ref<IUnit>& worker : workers) {
        ASSERT_EQ(Send(worker, ore[0]), ErrorMessage::none);
    }
    auto& command = *BuildingOf("headquarters").Object().GetComponent<IUpgradeLauncher>();
    ASSERT_EQ(command.LaunchTaskAction(0, true), ErrorMessage::none);
    // The old headquarters must have left the list as well as the command centre joined it.
    // Otherwise loads could still be sent to a building that is gone.
    ASSERT_TRUE(StepUntil(
        [&] {
            return Faction().DropOffTargets().size() == 1 &&
                   Faction().DropOffTargets()[0]->Code() == "command_centre";
        },
        40));
    // Read only after the replacement, so the 30 that follow, three full loads, arrive at the new
    // building.
    const int stock = Stock("ore");
    ASSERT_TRUE(StepUntil([&] { return Stock("ore") >= stock + 30; }, 40));
    for (const Ref<IUnit>& worker : workers) {
        EXPECT_EQ(Load(worker).TargetInputData().target.instance->Code(), "command_centre");
    }
}

TEST_F(GatheringTest, AWorkerTrainedWithItsRallyPointOnAFieldGoesToWorkThere) {
    IBuilding& headquarters = BuildingOf("headquarters");
    auto& rally = *headquarters.Object().GetComponent<IRallypoint>();
    ASSERT_EQ(rally.SetTarget(TargetData<IEntity>(ore[1]), true), ErrorMessage::none);
    ASSERT_EQ(headquarters.Object().GetComponent<IUnitCreator>()->LaunchTaskAction(0, true),
              ErrorMessage::none);
    ASSERT_TRUE(StepUntil([&] { return Units("worker").size() == 4; }, 10));
    // The three starting workers come first, so the new one is at index 3.
    const IUnit* recruit = Units("worker")[3];
    // Already set when the recruit appears: the rally point hands over the field as a task, not
    // just as a place to walk to.
    EXPECT_EQ(Collector(recruit).ResourceTarget().instance, ore[1]);
    ASSERT_TRUE(StepUntil([&] { return Collector(recruit).InProgress(); }, 15));
}

} // namespace
} // namespace Testing
