/*
 * Checks what the opponent's components have in common: how they register with their manager and
 * are looked up, how they log events and run their hooks, and how they go on when a partner or the
 * whole opponent is gone. Each test hands StartOpponent a brain, sometimes with child objects, and
 * reads the outcome from lookups and logged messages. Diary is a component made for these tests
 * that records its own hook calls, and its fixture registers it before a brain may name it.
 */
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/NPCUpgradeManager.h"
#include "warloom/opponent/OpponentTest.h"
#include "warloom/opponent/contracts/INPCAttackManager.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"
#include "warloom/opponent/contracts/INPCUnitBehaviourManager.h"

namespace Testing {
namespace {

using OpponentManagerTest = OpponentTest;

TEST_F(OpponentManagerTest, RegistersEachComponentUnderItsContractOnceTheMatchRuns) {
    // Each child covers one case: a second holder of a key that the root has taken, two armies at
    // different depths, and a component on an inactive object.
    StartOpponent(std::string(Production) + ", NPCUpgradeManager: {}",
                  "Second: {components: {NPCEventPublisher: {}}},"
                  "East: {components: {NPCUnitBehaviourManager: {}}},"
                  "Off: {active: false, components: {NPCAttackManager: {}}},"
                  "West: {children: {Deep: {components: {NPCUnitBehaviourManager: {}}}}}");
    INPCManager& opponent = Opponent();
    EXPECT_EQ(opponent.FactionMgr()->FactionID(), Rival);
    EXPECT_EQ(opponent.GetNPCComponent<INPCEventPublisher>(), Opponent().GetComponent<INPCEventPublisher>())
        << "the first one keeps the key";
    EXPECT_EQ(Logged("A second component 'NPCEventPublisher' is registered under 'INPCEventPublisher'"), 1);
    EXPECT_NE(opponent.GetNPCComponent<NPCUpgradeManager>(), nullptr) << "its contract is nobody's";

    // Several components may share this key, and the set lists them in the order of the hierarchy,
    // so East comes before the Deep that is nested in West.
    const std::vector<INPCUnitBehaviourManager*> armies =
        opponent.GetNPCComponentSet<INPCUnitBehaviourManager>();
    ASSERT_EQ(armies.size(), 2U);
    EXPECT_EQ(armies[0]->Object().Name(), "East");
    EXPECT_EQ(armies[1]->Object().Name(), "Deep");

    EXPECT_EQ(opponent.GetNPCComponent<INPCAttackManager>(), nullptr) << "its object is inactive";
    EXPECT_EQ(
        Logged("[NPCManager - 1] NPC Faction does not have an active instance of type 'INPCAttackManager' "
               "that implements the 'INPCComponent' interface!"),
        1);
    // Asking for the set is a lookup of its own: it gives an empty vector, not null, and logs a
    // different message from the single lookup above.
    EXPECT_TRUE(opponent.GetNPCComponentSet<INPCAttackManager>().empty());
    EXPECT_EQ(
        Logged("[NPCManager - Faction ID: 1] NPC Faction does not have an active set of instances of type "
               "'INPCAttackManager'"),
        1);
}

/// Opens what a component keeps to itself.
class Diary final : public NPCComponentBase {
public:
    static void Describe(Engine::Class<Diary>& type) { type.Base<NPCComponentBase>(); }
    // Its own type is the key, as it stands for no contract that other components would ask for.
    const std::type_info& ComponentKey() const override { return typeid(Diary); }

    void Write(int line) { LogEvent(Format("line {0}", line)); }
    void Switch(bool value) { SetActive(value); }
    // The hooks below append to this in the order in which the base calls them.
    std::vector<std::string> story;

private:
    void OnPreInit() override { story.push_back("pre"); }
    void OnPostInit() override { story.push_back("post"); }
    void OnActivtated() override { story.push_back("on"); }
    void OnDeactivated() override { story.push_back("off"); }
    void OnActiveUpdate() override { story.push_back("frame"); }
};

class OpponentDiaryTest : public OpponentTest {
protected:
    void Register(Engine::ClassRegistry& classes) override {
        OpponentTest::Register(classes);
        classes.Add<Diary>();
    }
};

TEST_F(OpponentDiaryTest, KeepsTheNewestFiftyEventsAndRunsItsHooksInOrder) {
    StartOpponent("Diary: {logEvents: true}", "Quiet: {components: {Diary: {}}}");
    auto& diary = *Ref(Opponent().GetComponent<Diary>());
    auto& quiet = *Ref(Opponent().Object().Find("Quiet")->GetComponent<Diary>());
    for (int line = 1; line <= 51; ++line) {
        diary.Write(line);
        quiet.Write(line);
    }
    ASSERT_EQ(diary.EventLogs().size(), NPCComponentBase::EVENT_LOGS_MAX_SIZE);
    EXPECT_TRUE(diary.EventLogs().front().ends_with("] line 2"));
    EXPECT_TRUE(diary.EventLogs().back().ends_with("] line 51"));
    EXPECT_TRUE(quiet.EventLogs().empty());

    // Switching on twice runs the hook twice, since the base does not skip a repeated value. The
    // step after switching off adds no second `frame`.
    diary.Switch(true);
    diary.Switch(true);
    Step();
    diary.Switch(false);
    Step();
    EXPECT_EQ(diary.story, (std::vector<std::string>{"pre", "post", "on", "on", "frame", "off"}));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Each component is left without the partners it would look up: it says so, and carries on without them.
TEST_F(OpponentManagerTest, AComponentWithoutItsPartnersGoesOnAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"NPCUnitCreator: {defaultRegulatorData: test/Steady, independentUnits: [test/Grunt]}",
         "'INPCEntityComponentTracker'"},
        {"NPCCapacityResourceManager: {capacityResource: {allTypes: test/Population}, factionEntities: "
         "[test/Settler]}",
         "'INPCUnitCreator'"},
        {"NPCUpgradeManager: {upgradeReloadRange: 0.2}", "'INPCEntityComponentTracker'"},
        {"NPCAttackManager: {setTargetFactionDelay: 0.2, launchAttackReloadRange: 0.2, "
         "attackOrderReloadRange: 0.2}",
         "'INPCEventPublisher'"},
        {"NPCDefenseManager: {}", "'INPCAttackManager'"},
        {"NPCUnitBehaviourManager: {templates: [test/Soldier]}", "'INPCUnitCreator'"},
    };
    // One scene serves all the cases: a hurt grunt with a raider near it, an enemy building to
    // attack, gold, and little room left, so that each component comes to need its missing
    // partner.
    for (const auto& [component, missing] : cases) {
        StartOpponent(component);
        Match().SetPeaceTime(0);
        Castle({-20, 0, 0});
        Barracks({-12, 0, 0});
        SetGold(100);
        // The castle gives room for 20, so 19 taken leaves one slot.
        Stock("population").UpdateAmount({19, 0});
        const Ref<Unit> raider = SpawnUnit("Dummy", Player, {-17, 0, 6});
        const Ref<Unit> grunt = SpawnUnit("Grunt", Rival, {-16, 0, 0});
        grunt->Health()->AddLocal({.value = -5, .source = raider});
        SpawnBuilding("Building", Player, {20, 0, 0});
        Wait(3);
        EXPECT_GE(Logged(missing), 1) << component;
    }
}

TEST_F(OpponentManagerTest, AnOpponentEliminatedInTheMiddleOfItsWorkLeavesTheMatchRunning) {
    StartOpponent(std::string(Production) +
                      ", NPCUpgradeManager: {}, NPCAttackManager: {}, NPCDefenseManager: {}, "
                      "NPCCapacityResourceManager: {capacityResource: {allTypes: test/Population}, "
                      "factionEntities: [test/Settler]}",
                  "Army: {components: {NPCUnitBehaviourManager: {templates: [test/Grunt]}}}");
    Castle({0, 0, 0});
    const Ref<Building> barracks = Barracks({8, 0, 0});
    SetGold(100);
    // A pending unit means that gold is reserved for it, so the defeat strikes in the middle of
    // the work and the check for 0 afterwards has something to prove.
    ASSERT_TRUE(StepUntil([&] { return Regulator().CurrPendingAmount() > 0; }, 2));
    const Ref<INPCManager> opponent = &Opponent();

    Match().OnFactionDefeated(Rival);
    Step();
    EXPECT_FALSE(opponent);
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0) << "its regulators settled what they had reserved";
    // What it had subscribed to goes on happening without it.
    SpawnUnit("Grunt", Rival, {4, 0, 4});
    Castle({0, 0, 10});
    barracks->Health()->Destroy(false, nullptr);
    // Nothing is asserted after this: the test passes if these events run through without the
    // opponent that had subscribed to them.
    Wait(2);
}

} // namespace
} // namespace Testing
