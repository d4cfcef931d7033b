/*
 * Tests the unit regulator and the regulator monitor directly, mostly on instances made by the
 * test itself and not by the opponent. A regulator draws its bounds when it is built, counts the
 * faction's living units of its code and reports changes through an event; a monitor keeps the
 * list of codes that upgrades may rename. Events are partly raised by hand, to reach cases such as
 * a second death. Instances made here are disabled before their scope ends.
 */
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"
#include "warloom/opponent/OpponentTest.h"

#include <set>

namespace Testing {
namespace {

class OpponentRegulatorTest : public OpponentTest {
protected:
    void SetUp() override {
        OpponentTest::SetUp();
        StartOpponent(Production);
    }
    IUnit& Grunt() { return *Ref(Template("Grunt").GetComponent<IUnit>()); }
    // The reference points to the loaded data, so a file written by a test must exist before this
    // is called.
    const NPCUnitRegulatorData& Data(std::string_view name) {
        return Engine::Content::Current().Load<NPCUnitRegulatorData>(name);
    }
};

TEST_F(OpponentRegulatorTest, DrawsItsBoundsOnceAndKeepsItsTargetWithinThem) {
    Write("data/test/Plain.yaml", "{class: NPCUnitRegulatorData}");
    std::set<int> maxima;
    // If the draws are even, one of the five values stays out of 60 draws with a chance of 0.8 to
    // the power of 60, less than one in 600,000, so comparing the whole set is dependable.
    for (int draw = 0; draw < 60; ++draw) {
        NPCUnitRegulator regulator(Data("test/Plain"), Grunt(), Match(), Opponent());
        EXPECT_EQ(regulator.MinTargetAmount(), 1) << "an integer range leaves out its maximum";
        EXPECT_EQ(regulator.MaxPendingAmount(), 1);
        EXPECT_EQ(regulator.TargetCount(), 1) << "the target starts at the minimum";
        maxima.insert(regulator.MaxTargetAmount());
        regulator.Disable();
    }
    EXPECT_EQ(maxima, (std::set<int>{10, 11, 12, 13, 14}));

    // This one is the opponent's own and follows test/Steady, so its bounds are 1 and 10 with a
    // pending limit of 1.
    NPCUnitRegulator& regulator = Regulator();
    std::vector<std::pair<int, int>> updates;
    regulator.AmountUpdated.Subscribe(&Opponent(),
                                      [&](INPCRegulator&, const NPCRegulatorUpdateEventArgs& args) {
                                          updates.emplace_back(args.count, args.pendingAmount);
                                      });
    // 1000 is cut to 10 and 0 is raised to 1. The three calls give three events, though the second
    // changes nothing.
    regulator.UpdateTargetCount(1000);
    EXPECT_EQ(regulator.TargetCount(), 10);
    regulator.UpdateTargetCount(1000);
    regulator.UpdateTargetCount(0);
    EXPECT_EQ(regulator.TargetCount(), 1);
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>(3, {0, 0}))) << "announced also when unchanged";

    // One unit in production is its whole allowance, however far it is from its maximum.
    updates.clear();
    EXPECT_FALSE(regulator.HasReachedMaxAmount());
    // No unit exists yet and the maximum is 10, but the pending limit of 1 is used up, and that
    // alone counts as having reached the maximum.
    regulator.AddPending(&Grunt());
    EXPECT_TRUE(regulator.HasReachedMaxAmount());
    regulator.AddPending(Template("Dummy").GetComponent<IUnit>());
    regulator.RemovePending(&Grunt());
    EXPECT_FALSE(regulator.HasReachedMaxAmount());
    // The event carries changes, not totals: taking the pending unit off reports -1, while the
    // total returns to 0. That is also why the target updates above report 0 and 0.
    EXPECT_EQ(updates, (std::vector<std::pair<int, int>>{{0, 1}, {0, -1}})) << "another code is not counted";
}

TEST_F(OpponentRegulatorTest, CountsItsOwnInstancesOfItsCodeUntilTheyDieOrLeave) {
    const Ref<Unit> old = SpawnUnit("Grunt", Rival, {0, 0, 0});
    SpawnUnit("Grunt", Player, {4, 0, 0});
    SpawnUnit("Dummy", Rival, {-4, 0, 0});
    // Built after the three units, so it has to find the rival's grunt by itself and pass over the
    // player's grunt and the dummy.
    NPCUnitRegulator regulator(Data("test/Steady"), Grunt(), Match(), Opponent());
    EXPECT_EQ(regulator.Count(), 1);
    ASSERT_EQ(regulator.IdleInstances().size(), 1U) << "an idle unit that it finds is listed as idle";

    const Ref<Unit> recruit = SpawnUnit("Grunt", Rival, {2, 0, 0});
    EXPECT_EQ(regulator.Count(), 2);
    // Two are counted but one is listed: the recruit is in neither the idle nor the busy list
    // until its idle state first changes.
    EXPECT_EQ(regulator.InstancesIdleFirst().size(), 1U) << "a new one waits for its first idle change";

    recruit->SetFaction(nullptr, Player);
    EXPECT_EQ(regulator.Count(), 1);
    EXPECT_EQ(regulator.Instances().size(), 1U);
    recruit->SetFaction(nullptr, Rival);
    EXPECT_EQ(regulator.Count(), 2) << "taken as newly created when it comes back";

    old->Health()->Destroy(false, nullptr);
    EXPECT_EQ(regulator.Count(), 1);
    EXPECT_TRUE(regulator.IdleInstances().empty());
    EXPECT_TRUE(regulator.NonIdleInstances().empty());
    // Raised by hand on a unit that has already been removed; a handler that subtracted blindly
    // would bring the count to 0.
    old->Health()->EntityDead.Raise(*old, DeadEventArgs{});
    EXPECT_EQ(regulator.Count(), 1) << "a second death changes nothing";
    regulator.Disable();
}

TEST_F(OpponentRegulatorTest, AMonitorFollowsTheUpgradesOfItsOwnCodes) {
    NPCActiveRegulatorMonitor monitor(Match(), *Opponent().FactionMgr());
    monitor.AddCode("grunt");
    monitor.AddCode("dummy");
    // The repeated code is ignored, and the order of the first additions is kept.
    monitor.AddCode("grunt");
    EXPECT_EQ(monitor.AllCodes(), (std::vector<std::string>{"grunt", "dummy"}));

    // Raises the global event alone and upgrades nothing: the spawned unit supplies the source
    // code, and the template of `target` stands for the result.
    const auto upgrade = [&](std::string_view unit, std::string_view target, int faction) {
        const Ref<Unit> entity = SpawnUnit(unit, faction, {});
        const UpgradeElement<IEntity> element{entity->Code(), Template(target).GetComponent<IEntity>()};
        Bus().RaiseUnitUpgradedGlobal(entity.Get(), {element, faction, nullptr});
    };
    upgrade("Grunt", "Soldier", Player);
    upgrade("Settler", "Soldier", Rival);
    EXPECT_EQ(monitor.AllCodes(), (std::vector<std::string>{"grunt", "dummy"}))
        << "neither another faction's upgrade nor an unmonitored code";
    // The source code leaves the list and the target's code is appended, so the soldier comes
    // after the dummy.
    upgrade("Grunt", "Soldier", Rival);
    EXPECT_EQ(monitor.AllCodes(), (std::vector<std::string>{"dummy", "soldier"}));
    upgrade("Soldier", "Dummy", Rival);
    EXPECT_EQ(monitor.AllCodes(), (std::vector<std::string>{"dummy"})) << "a code that it holds only goes";
    // With a single code left, the random choice has one possible result.
    EXPECT_EQ(monitor.RandomCode(), "dummy");

    // After this the monitor no longer hears upgrades, so the dummy stays although it is upgraded
    // to a grunt.
    monitor.Disable();
    upgrade("Dummy", "Grunt", Rival);
    EXPECT_EQ(monitor.AllCodes(), (std::vector<std::string>{"dummy"}));
}

} // namespace
} // namespace Testing
