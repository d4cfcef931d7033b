#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/OpponentTest.h"
#include "warloom/opponent/contracts/INPCResourceManager.h"

namespace Testing {
namespace {

class OpponentProductionTest : public OpponentTest {
protected:
    void SetUp() override {
        OpponentTest::SetUp();
        StartOpponent(Production);
    }
    int Reserved() { return Stock("gold").ReservedAmount(); }
};

TEST_F(OpponentProductionTest, MakesUnitsUpToAShareOfThePopulationAndPaysForEachOnce) {
    // There is no population yet to take a share of, so the minimum of 1 holds.
    EXPECT_EQ(Regulator().TargetCount(), 1);
    Castle({0, 0, 0});
    EXPECT_EQ(Regulator().TargetCount(), 3) << "20 slots times 0.15";
    Barracks({8, 0, 0});
    SetGold(100);

    // One unit is pending at a time and takes a second, so three are done well within the wait;
    // the time left over shows that production stops at the target.
    Wait(6);
    EXPECT_EQ(Units(), 3);
    EXPECT_EQ(Stock("gold").Amount(), 70);
    EXPECT_EQ(Reserved(), 0);
    EXPECT_EQ(Regulator().CurrPendingAmount(), 0);
    EXPECT_EQ(Stock("population").Amount(), 3);

    // The target never falls with the capacity, and a loss is made good.
    Stock("population").UpdateAmount({0, -10});
    // Of the 20 slots 10 remain, and 10 times 0.15 is 1.5, yet the target stays at 3.
    EXPECT_EQ(Regulator().TargetCount(), 3);
    Match().GetFactionSlot(Rival)->FactionMgr()->GetFactionEntitiesListByCode("grunt")[0]->Health()->Destroy(
        false, nullptr);
    Wait(3);
    EXPECT_EQ(Units(), 3);
    // The replacement costs 10 of the 70 gold that were left.
    EXPECT_EQ(Stock("gold").Amount(), 60);
}

TEST_F(OpponentProductionTest, WithoutGoldItAsksNobodyAndWaits) {
    Castle({0, 0, 0});
    Barracks({8, 0, 0});
    Wait(2);
    EXPECT_EQ(Units(), 0);
    // The regulator tries every half second, so several attempts fall within the wait, but the
    // absence is logged a single time.
    EXPECT_EQ(Logged("does not have an active instance of type 'INPCResourceManager'"), 1)
        << "the regulator goes on without a resource manager";
    SetGold(10);
    Wait(2);
    EXPECT_EQ(Units(), 1);
}

// Each case ends a counted task in its own way; no reservation or pending count may outlive it, and
// production must go on afterwards.
TEST_F(OpponentProductionTest, EveryCountedTaskIsSettledOnceHoweverItEnds) {
    // `barracks` holds further components for the producer, and `end` is run on it once a task is
    // pending.
    struct Case {
        const char* name;
        const char* barracks;
        std::function<void(Building&)> end;
    };
    const Case cases[] = {
        {"a full queue drops the second launch", "PendingTasksHandler: {maxCount: 1}", [](Building&) {}},
        {"completion is refused and the task cancelled", "", [this](Building&) { SetGold(0); }},
        {"the producer is destroyed", "",
         [](Building& barracks) { barracks.Health()->Destroy(false, nullptr); }},
        {"the producer changes sides", "", [](Building& barracks) { barracks.SetFaction(nullptr, Player); }},
    };
    // Allows two pending tasks where test/Steady allows one, so that a barracks with room for a
    // single task has a second launch to drop.
    Write("data/test/Eager.yaml",
          "{class: NPCUnitRegulatorData, minAmountRange: 1, maxAmountRange: 10, maxPendingAmount: 2, "
          "ratioRange: 0.15, startCreatingAfter: 0, spawnReloadRange: 0.5}");
    std::string Eager(Production);
    // 11 is the length of "test/Steady". If the name were no longer in Production, find would
    // return npos and replace would throw.
    Eager.replace(Eager.find("test/Steady"), 11, "test/Eager");
    for (const Case& c : cases) {
        StartOpponent(Eager);
        Castle({0, 0, 0});
        const Ref<Building> barracks = Barracks({8, 0, 0}, c.barracks);
        SetGold(30);
        ASSERT_TRUE(StepUntil([&] { return Regulator().CurrPendingAmount() > 0; }, 2)) << c.name;
        EXPECT_EQ(Regulator().CurrPendingAmount(), barracks->GetPendingTasksHandler()->QueueCount())
            << c.name;
        EXPECT_EQ(Reserved(), 10 * Regulator().CurrPendingAmount()) << c.name;
        c.end(*barracks);
        // Longer than the second that a unit takes, so a task under way has had time to complete
        // or to be refused.
        Wait(1.5);
        // A barracks that is gone or has gone over to the player works on nothing for the rival,
        // so 0 is expected. Exists is asked first, because the faction and the queue can be read
        // only from a barracks that is still there.
        const int queued = Exists(barracks) && barracks->FactionID() == Rival
                               ? barracks->GetPendingTasksHandler()->QueueCount()
                               : 0;
        EXPECT_EQ(Regulator().CurrPendingAmount(), queued) << c.name;
        EXPECT_EQ(Reserved(), 10 * queued) << c.name;

        // A second producer finishes the job from scratch.
        SetGold(100);
        Barracks({-8, 0, 0});
        Wait(6);
        EXPECT_GE(Units(), 3) << c.name << " (those under way are not subtracted from the target)";
        EXPECT_EQ(Reserved(), 0) << c.name;
        EXPECT_EQ(Regulator().CurrPendingAmount(), 0) << c.name;
    }
}

TEST_F(OpponentProductionTest, ARequestLaunchesNoMoreThanThePendingLimitAllows) {
    Castle({0, 0, 0});
    Barracks({8, 0, 0});
    Barracks({-8, 0, 0});
    SetGold(100);
    // Starts at -1, a value that no count can have, so a call that leaves it unwritten is noticed.
    int created = -1;
    EXPECT_TRUE(Component<INPCUnitCreator>().OnCreateUnitRequest("grunt", 3, created));
    // Three are asked for and two barracks stand ready, but the pending limit of 1 decides.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Regulator().CreatorsCount(), 2);
    // No regulator watches this code, so the request fails and still sets the count to 0.
    EXPECT_FALSE(Component<INPCUnitCreator>().OnCreateUnitRequest("dummy", 1, created));
    EXPECT_EQ(created, 0);
}

/// Counts what it is asked for, and provides nothing.
class Treasurer final : public NPCComponentBase, public virtual INPCResourceManager {
public:
    static void Describe(Engine::Class<Treasurer>& type) { type.Base<NPCComponentBase>(); }
    // Registers the component under the interface, which is how the opponent's other components
    // look for a resource manager.
    const std::type_info& ComponentKey() const override { return typeid(INPCResourceManager); }
    bool OnIncreaseMissingResourceRequest(std::span<const ResourceInput> requiredResources) override {
        // The span only refers to the caller's list, so the entries are copied to outlast the
        // call.
        asked.emplace_back(requiredResources.begin(), requiredResources.end());
        return false;
    }
    std::vector<std::vector<ResourceInput>> asked;
};

class OpponentShortProductionTest : public OpponentTest {
protected:
    // The brain names Treasurer in its YAML, so the class has to be in the registry before the
    // opponent is built.
    void Register(Engine::ClassRegistry& classes) override {
        OpponentTest::Register(classes);
        classes.Add<Treasurer>();
    }
};

TEST_F(OpponentShortProductionTest, ATaskItCannotPayForAsksOnceForItsCostAndEndsTheAttempt) {
    StartOpponent(std::string(Production) + ", Treasurer: {}");
    Castle({0, 0, 0});
    const Ref<Building> first = Barracks({8, 0, 0});
    const Ref<Building> second = Barracks({-8, 0, 0});
    int created = -1;
    // True says that the request was taken up, not that a unit came of it: the faction has no
    // gold, so nothing is launched.
    EXPECT_TRUE(Component<INPCUnitCreator>().OnCreateUnitRequest("grunt", 3, created));
    EXPECT_EQ(created, 0);
    const auto& asked = Opponent().GetComponent<Treasurer>()->asked;
    // Two barracks and three wanted units could give several requests; the first shortage ends the
    // attempt after one.
    ASSERT_EQ(asked.size(), 1U);
    ASSERT_EQ(asked[0].size(), 2U) << "the gold and the population slot of the task";
    EXPECT_EQ(asked[0][0].value.amount, 10);
    EXPECT_EQ(first->GetPendingTasksHandler()->QueueCount() + second->GetPendingTasksHandler()->QueueCount(),
              0)
        << "the second barracks is not tried";
}

} // namespace
} // namespace Testing
