/*
 * Plays the attack manager, the defence manager and a group of units against each other with
 * entities on the map. Engage orders pass through the event publisher to the unit behaviour
 * manager, which sends its units; a hit on the opponent's territory calls the attack off and turns
 * the same units to defence. Some tests let the managers' timers start things, while others raise
 * the orders or call the defence by hand, so that the moment is theirs to choose. The outcome is
 * read from the army's state, the units' targets, health and the event logs.
 */
#include "warloom/construction/upgrades/Upgrade.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/LaunchAttackData.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/SetPathDestinationData.h"
#include "warloom/opponent/NPCAttackManager.h"
#include "warloom/opponent/NPCDefenseManager.h"
#include "warloom/opponent/OpponentTest.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"
#include "warloom/opponent/contracts/INPCUnitBehaviourManager.h"

namespace Testing {
namespace {

// Start gives the common setup with soldiers; tests that need other units or delays call
// StartOpponent with a configuration of their own.
class OpponentCombatTest : public OpponentTest {
protected:
    void SetUp() override {
        OpponentTest::SetUp();
        Write("data/test/Fame.yaml", "{class: ResourceTypeInfo, key: fame}"); // The match does not use it.
    }
    void Start(std::string_view army = "sendIdleOnly: false, sendNoTargetThreatOnly: false") {
        // `army` is pasted behind sendDelay as the last entry of its block, so it needs no comma
        // at either end. Forced creation is off so that the group relies on the soldiers a test
        // spawns.
        StartOpponent(
            Format("{0}, NPCAttackManager: {{logEvents: true, attackResources: [test/Gold, test/Fame], "
                   "targetFactionType: mostAttackResources, setTargetFactionDelay: 0.2, "
                   "launchAttackReloadRange: 0.2, attackOrderReloadRange: 1, targetPreference: buildings}}, "
                   "NPCDefenseManager: {{cancelTerritoryDefenseReloadRange: 2}}",
                   Production),
            Format(
                "Army: {{components: {{NPCUnitBehaviourManager: {{templates: [test/Soldier], "
                "forceCreation: {{enabled: false}}, attackEngageOrderBehaviour: {{sendDelay: 0, {0}}}}}}}}}",
                army));
    }
    // The accessors dereference what the lookup returns, so a test may use just those whose
    // component its configuration creates.
    NPCAttackManager& Attack() { return *Ref(Opponent().GetComponent<NPCAttackManager>()); }
    NPCDefenseManager& Defense() { return *Ref(Opponent().GetComponent<NPCDefenseManager>()); }
    INPCUnitBehaviourManager& Army() {
        // The behaviour manager sits on the Army child and not on the opponent itself, hence the
        // search through the children.
        return *Ref(Opponent().GetComponentInChildren<INPCUnitBehaviourManager>());
    }
};

TEST_F(OpponentCombatTest, AttacksTheOtherFactionAndDefendsWhenItsTerritoryIsHit) {
    Start();
    Wait(1);
    EXPECT_EQ(Attack().TargetFactionSlot(), nullptr) << "nothing happens in peace time";
    Match().SetPeaceTime(0);
    const Ref<Building> castle = Castle({-20, 0, 0});
    for (const float z : {-2.0F, 0.0F, 2.0F}) {
        SpawnUnit("Soldier", Rival, {-12, 0, z});
    }
    const Ref<Building> target = SpawnBuilding("Building", Player, {20, 0, 0});

    // The soldiers have 32 units to cover, from x -12 to x 20, before the building can lose
    // health, hence the long limit.
    const bool reached = StepUntil([&] { return HealthOf(target) < 100; }, 30);
    ASSERT_TRUE(reached) << "the army never reached its target";
    EXPECT_EQ(Attack().TargetFactionSlot(), Match().GetFactionSlot(Player));
    EXPECT_TRUE(Attack().IsAttacking());
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::attacking);

    // A raid on the castle: the attack is called off, the territory defended, and the guard nearby fights
    // back.
    const Ref<Unit> guard = SpawnUnit("Soldier", Rival, {-18, 0, 2});
    const Ref<Unit> raider = SpawnUnit("Dummy", Player, {-17, 0, 6});
    // The raider is only named as the source of the damage. No step follows before the checks on
    // defence, attack and army state, so the whole reaction has to happen within this call.
    EXPECT_EQ(castle->Health()->AddLocal({.value = -5, .source = raider}), ErrorMessage::none);
    EXPECT_TRUE(Defense().IsDefending());
    EXPECT_EQ(Defense().LastDefenseCenter(), castle.Get());
    EXPECT_FALSE(Attack().IsAttacking());
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::defending);
    EXPECT_TRUE(StepUntil([&] { return HealthOf(raider) < 100; }, 3));

    // A hit by a friend, or outside every border, defends nothing.
    castle->Health()->AddLocal({.value = -5, .source = guard});
    // The defence is set to end 2 seconds after its timer starts, which fits into the 3 allowed
    // here.
    EXPECT_TRUE(StepUntil([&] { return !Defense().IsDefending(); }, 3))
        << "the defence ends after the last hit";
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::idle) << "and the units go home";
}

TEST_F(OpponentCombatTest, NearbyUnitsAnswerAHitOutsideTheTerritoryUnlessTheyFightAnArmedEnemy) {
    Start();
    Match().SetPeaceTime(0);
    Castle({-20, 0, 0});
    // With the target finder off a unit does not pick enemies by itself, so a target seen below
    // comes from an order or from an answer to a hit.
    const char* blind = "UnitAttack: {targetFinderData: {enabled: false}}";
    // 30 units from the castle and so outside its territory: the hit must bring help from nearby
    // units without starting a territory defence.
    const Ref<Unit> scout = SpawnUnit("Soldier", Rival, {10, 0, 0}, blind);
    const Ref<Unit> guard = SpawnUnit("Soldier", Rival, {13, 0, 0}, blind);
    const Ref<Unit> busy = SpawnUnit("Soldier", Rival, {10, 0, 3}, blind);
    const Ref<Unit> duelist = SpawnUnit("Soldier", Player, {10, 0, 4}, blind);
    // Gives the busy soldier an armed opponent before the raid. That is what must keep it from
    // turning to the raider, although it stands as near to the scout as the guard does.
    Service<IAttackManager>().LaunchAttackLocal(SingleLaunchAttackData{
        .source = busy.Get(), .targetEntity = duelist.Get(), .targetPosition = duelist->Object().Position()});
    const Ref<Unit> raider = SpawnUnit("Dummy", Player, {10, 0, -3});

    EXPECT_EQ(scout->Health()->AddLocal({.value = -5, .source = raider}), ErrorMessage::none);
    EXPECT_FALSE(Defense().IsDefending());
    // Read right after the hit, with no step between, so the call for support is answered within
    // the damage call.
    EXPECT_EQ(guard->FirstActiveAttackComponent()->Target().instance.Get(), raider.Get());
    EXPECT_EQ(scout->FirstActiveAttackComponent()->Target().instance.Get(), raider.Get());
    EXPECT_EQ(busy->FirstActiveAttackComponent()->Target().instance.Get(), duelist.Get());

    scout->Health()->AddLocal({.value = -5, .source = guard});
    scout->Health()->AddLocal({.value = 5, .source = raider});
    EXPECT_FALSE(Defense().IsDefending()) << "neither a friend's hit nor healing counts";
}

TEST_F(OpponentCombatTest, ALoneUnitNearbyAnswersAHitOnAnUnarmedOne) {
    Start();
    Match().SetPeaceTime(0);
    Castle({-20, 0, 0});
    const Ref<Unit> settler = SpawnUnit("Dummy", Rival, {10, 0, 0});
    // With its target finder off, the guard can learn of the raider just through the settler's
    // hit. It stands about 4.5 units from the settler and 6.4 from the raider, so it has to be
    // told and then walk.
    const Ref<Unit> guard =
        SpawnUnit("Soldier", Rival, {14, 0, 2}, "UnitAttack: {targetFinderData: {enabled: false}}");
    const Ref<Unit> raider = SpawnUnit("Dummy", Player, {10, 0, -3});

    settler->Health()->AddLocal({.value = -5, .source = raider});
    EXPECT_EQ(guard->FirstActiveAttackComponent()->Target().instance.Get(), raider.Get());
    EXPECT_TRUE(StepUntil([&] { return HealthOf(raider) < 100; }, 3)) << "it comes and strikes";
}

TEST_F(OpponentCombatTest, OnlyIdleUnitsAnswerAnOrderWhenSoConfigured) {
    Start("sendIdleOnly: true");
    Match().SetPeaceTime(0);
    Castle({-20, 0, 0});
    SpawnUnit("Soldier", Rival, {-12, 0, 0});
    const Ref<Building> target = SpawnBuilding("Building", Player, {20, 0, 0});
    // The state turns to attacking with the order even when no unit is sent. It therefore proves
    // nothing about the soldier, and the building's health has to tell.
    ASSERT_TRUE(StepUntil([&] { return Army().State() == NPCUnitBehaviourState::attacking; }, 20));
    Wait(3);
    EXPECT_EQ(HealthOf(target), 100) << "a unit that has not been idle since it came is in no idle list";
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// The upgrade replaces the only type in the group, and neither the old nor the new one has a
// regulator afterwards. The group still has to get through a defence and its end.
TEST_F(OpponentCombatTest, AnArmyGroupSkipsATypeWhoseUpgradeGotNoRegulator) {
    Write(
        "templates/test/SettlerToDummy.yaml",
        "components: {EntityUpgrade: {sourceEntity: test/Settler, upgrades: [{upgradeTarget: test/Dummy}]}}");
    // The target count is updated every 0.1 seconds, so it comes due again and again during the
    // one second wait at the end, while the type has no regulator.
    StartOpponent(
        "NPCEventPublisher: {}, NPCEntityComponentTracker: {}, NPCUnitCreator: {}, NPCAttackManager: {}, "
        "NPCDefenseManager: {}",
        "Army: {components: {NPCUnitBehaviourManager: {templates: [test/Settler], "
        "forceCreation: {targetCountUpdateDelay: 0, targetCountUpdatePeriod: 0.1}}}}");
    Match().SetPeaceTime(0);
    const Ref<Building> castle = Castle({-20, 0, 0});
    SpawnUnit("Settler", Rival, {-16, 0, 0});
    // Launched from the template itself; no entity carrying the upgrade is placed in the match.
    Engine::Content::Current()
        .Template("test/SettlerToDummy")
        .GetComponent<Upgrade>()
        ->LaunchLocal(Match(), 0, Rival);
    EXPECT_EQ(Component<INPCUnitCreator>().GetActiveUnitRegulator("settler"), nullptr);
    EXPECT_EQ(Component<INPCUnitCreator>().GetActiveUnitRegulator("dummy"), nullptr) << "no data fits it";

    // Called directly, since no raid is needed to send the group through its types once for the
    // launch and once for the cancel.
    Defense().LaunchDefense(castle.Get(), false);
    Defense().CancelDefense();
    Wait(1);
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::idle);
}

TEST_F(OpponentCombatTest, AUnitThatCannotAttackHasNoTargetAndIsSentAlong) {
    StartOpponent(std::string(Production) + ", NPCAttackManager: {}",
                  "Army: {components: {NPCUnitBehaviourManager: {logEvents: true, templates: [test/Grunt], "
                  "attackEngageOrderBehaviour: {sendIdleOnly: false, sendDelay: 0}}}}");
    Match().SetPeaceTime(0);
    const Ref<Unit> grunt = SpawnUnit("Grunt", Rival, {-16, 0, 0});
    // The move takes the grunt out of the idle list. The two steps let that happen, and the
    // assertion makes sure the order meets a unit that is not idle.
    Service<IMovementManager>().SetPathDestinationLocal(
        SingleMoveData{.source = grunt.Get(), .destination = {-10, 0, 0}});
    Step(2);
    ASSERT_EQ(Regulator().NonIdleInstances().size(), 1U);
    const Ref<Building> target = SpawnBuilding("Building", Player, {20, 0, 0});
    // The order is raised by hand on the publisher, with an empty position beside the target. The
    // log is checked afterwards, because a unit that cannot attack leaves the building's health as
    // it was.
    Component<INPCEventPublisher>().RaiseAttackEngageOrder(Component<INPCAttackManager>(), {target, {}});
    Step(2);
    const auto& logs = Army().EventLogs();
    // Searches all lines, as others may follow the one wanted, and compares just the end, which
    // leaves any prefix out of it.
    EXPECT_TRUE(std::ranges::any_of(logs, [](const std::string& line) {
        return line.ends_with("[ATTACK ORDER] Sending in 1 units to attack target Building");
    }));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(OpponentCombatTest, AWaitingOrderTakesTheNewestTargetOnTheFirstOrdersTimeAndEndsWithACancel) {
    StartOpponent(std::string(Production) + ", NPCAttackManager: {}",
                  "Army: {components: {NPCUnitBehaviourManager: {logEvents: true, templates: [test/Soldier], "
                  "forceCreation: {enabled: false}, attackEngageOrderBehaviour: {sendIdleOnly: false, "
                  "sendNoTargetThreatOnly: "
                  "false, sendDelay: 1.5}}}}");
    Match().SetPeaceTime(0);
    const char* blind = "UnitAttack: {targetFinderData: {enabled: false}}";
    const Ref<Unit> soldier = SpawnUnit("Soldier", Rival, {-16, 0, 0}, blind);
    const Ref<Building> first = SpawnBuilding("Building", Player, {20, 0, 0});
    const Ref<Building> second = SpawnBuilding("Building", Player, {20, 0, 10});
    // Raising the orders straight on the publisher puts their timing in the test's hands, which
    // the attack manager's own timers would not.
    auto& orders = Component<INPCEventPublisher>();
    auto& attack = Component<INPCAttackManager>();

    orders.RaiseAttackEngageOrder(attack, {first, first->Object().Position()});
    Wait(0.5);
    orders.RaiseAttackEngageOrder(attack, {second, second->Object().Position()});
    // Now 0.5 + 0.9 = 1.4 seconds after the first order, just short of the 1.5 second delay.
    Wait(0.9);
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::idle)
        << "the second order does not start the delay anew";
    // At 1.6 seconds the first order's delay is over. Had the second order started it anew, the
    // units would wait until 0.5 + 1.5 = 2 seconds and still be idle here.
    Wait(0.2);
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::attacking);
    // Counts the lines instead of looking for one, so that two orders sent separately would show
    // as 2. Both targets have the same name, so the log cannot tell which of them was attacked.
    const auto orderLines = [&] {
        return std::ranges::count_if(Army().EventLogs(), [](const std::string& line) {
            return line.ends_with("[ATTACK ORDER] Sending in 1 units to attack target Building");
        });
    };
    EXPECT_EQ(orderLines(), 1);
    Wait(2);
    // The targets differ only in z, 0 for the first and 10 for the second, and the soldier starts
    // at z 0. Moving up in z therefore means the second target.
    EXPECT_GT(soldier->Object().Position().z, 0.5F) << "it makes for the second target";

    // An order that is called off before its time sends nobody, and the units go home.
    orders.RaiseAttackEngageOrder(attack, {first, first->Object().Position()});
    orders.RaiseAttackCancelled(attack);
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::idle);
    EXPECT_TRUE(Army().EventLogs().back().ends_with("back to spawn positions."));
    // Longer than the 1.5 second delay, so an order that had survived the cancel would have been
    // sent by now and raised the count to 2.
    Wait(2);
    EXPECT_EQ(orderLines(), 1);
    EXPECT_EQ(Army().State(), NPCUnitBehaviourState::idle);
}

} // namespace
} // namespace Testing
