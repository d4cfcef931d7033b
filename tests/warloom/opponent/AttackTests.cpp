/*
 * Exercises the opponent's attack manager without an army: which faction it targets, when it may
 * start, which entity an engage order names and when the attack is called off. The fixture's Start
 * builds an opponent from a line of configuration and subscribes to the event publisher, so that
 * engage orders and cancellations land in the fixture's own records. The tests then step the match
 * and compare these records with the manager's state. Sentry takes the defence manager's place
 * where a test has to hold the opponent in defence.
 */
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/opponent/NPCAttackManager.h"
#include "warloom/opponent/OpponentTest.h"
#include "warloom/opponent/contracts/INPCDefenseManager.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"

#include <set>

namespace Testing {
namespace {

/// A defence manager that defends for as long as it is told to.
class Sentry final : public NPCComponentBase, public virtual INPCDefenseManager {
public:
    static void Describe(Engine::Class<Sentry>& type) { type.Base<NPCComponentBase>(); }
    // The key is the contract's type rather than Sentry's own, so the sentry answers for the
    // defence manager contract.
    const std::type_info& ComponentKey() const override { return typeid(INPCDefenseManager); }
    bool IsDefending() const override { return defending; }
    IBuilding* LastDefenseCenter() const override { return nullptr; }
    void LaunchDefense(IBuilding* /*buildingCenter*/, bool /*force*/) override {}
    void LaunchDefense(Vector3 /*position*/, bool /*force*/) override {}
    void CancelDefense() override {}
    bool OnUnitSupportRequest(Vector3 /*position*/, IFactionEntity* /*target*/) override { return false; }

    // True from the start, so the opponent counts as defending until a test clears the flag.
    bool defending = true;
};

/// The player, the opponent and a third faction, with 50 and 80 gold for the two others. The opponent only
/// decides: it has no army, so its orders are only counted.
class OpponentAttackTest : public OpponentTest {
protected:
    // Serves both as slot index and as faction ID, so the two have to agree for this slot.
    static constexpr int Third = 2;

    void Register(Engine::ClassRegistry& classes) override {
        OpponentTest::Register(classes);
        classes.Add<Sentry>();
    }
    // The extra slot gives the opponent a second candidate beside the player, without which there
    // is nothing to choose between.
    void SetUp() override {
        OpponentTest::SetUp();
        Write("data/test/Fame.yaml", "{class: ResourceTypeInfo, key: fame}"); // The match does not use it.
        moreSlots = "{data: {name: Third}}";
    }
    /// `more` goes to the attack manager, `components` beside it.
    void Start(std::string_view more, std::string_view components = {}) {
        // `components` is pasted right before the next key and so must end with a comma, as in
        // "Sentry: {},", while `more` closes its block and needs none. The doubled braces come out
        // of Format as single ones.
        StartOpponent(Format("NPCEventPublisher: {{}}, {1} NPCAttackManager: {{logEvents: true, "
                             "attackResources: [test/Gold, test/Fame], {0}}}",
                             more, components));
        SetGold(50, Player);
        SetGold(80, Third);
        // The records are not cleared here, so a test that calls Start again goes on adding to
        // them.
        Component<INPCEventPublisher>().AttackEngageOrder.Subscribe(
            &Opponent(), [this](INPCAttackManager&, const NPCAttackEngageEventArgs& args) {
                orders.emplace_back(args.target);
            });
        Component<INPCEventPublisher>().AttackCancelled.Subscribe(&Opponent(), [this] { ++cancels; });
    }
    NPCAttackManager& Attack() { return *Ref(Opponent().GetComponent<NPCAttackManager>()); }
    // Gives -1 while no faction is targeted, so that the lack of a target can be compared like any
    // ID.
    int TargetID() { return Attack().TargetFactionSlot() ? Attack().TargetFactionSlot()->ID() : -1; }

    // Targets in the order in which they were raised: front() is the first order, back() the
    // latest.
    std::vector<Ref<IFactionEntity>> orders;
    int cancels = 0;
};

// A resource that a faction lacks counts 0 for it.
TEST_F(OpponentAttackTest, RanksTheOtherFactionsByTheirAttackResources) {
    // With fame counting 0 the totals are 80 for the third faction and 50 for the player, so the
    // two pickers must disagree.
    const std::pair<const char*, int> pickers[] = {{"mostAttackResources", Third},
                                                   {"leastAttackResources", Player}};
    for (const auto& [picker, expected] : pickers) {
        Start(Format("canAttack: false, targetFactionType: {0}", picker));
        // Choosing by a direct call works although canAttack is off and peace time has not been
        // ended.
        Attack().SetTargetFaction();
        EXPECT_EQ(TargetID(), expected) << picker;
        EXPECT_TRUE(Attack().EventLogs().back().ends_with(Format("New target faction ID: {0}!", expected)));
    }
    Start("canAttack: false, targetFactionType: random");
    std::set<int> chosen;
    // If both candidates are equally likely, thirty picks miss one of them about twice in a
    // billion runs. The set drops repeats, but would keep a -1 or the opponent's own ID.
    for (int pick = 0; pick < 30; ++pick) {
        Attack().SetTargetFaction();
        chosen.insert(TargetID());
    }
    EXPECT_EQ(chosen, (std::set<int>{Player, Third})) << "never itself";
}

TEST_F(OpponentAttackTest, AttacksOnlyAfterPeaceTimeAndStopsWhenItsTargetIsEliminated) {
    Start("targetFactionType: mostAttackResources, setTargetFactionDelay: 0.2, launchAttackReloadRange: 0.2, "
          "attackOrderReloadRange: 0.2, targetPreference: buildings");
    const Ref<Building> far = Castle({40, 0, 0}, Third);
    const Ref<Building> near = Castle({10, 0, 0}, Third);
    // Ten times the 0.2 second delay, so a target would have been chosen by now if peace time did
    // not hold it back.
    Wait(2);
    EXPECT_EQ(TargetID(), -1) << "no target is chosen in peace time";
    EXPECT_FALSE(Attack().LaunchAttack());

    Match().SetPeaceTime(0);
    // Asserted rather than expected, because front() and back() below need at least one recorded
    // order.
    ASSERT_TRUE(StepUntil([&] { return !orders.empty(); }, 3));
    EXPECT_EQ(TargetID(), Third);
    EXPECT_EQ(orders.front(), near.Get()) << "the closest to its own spawn position";
    EXPECT_FALSE(Attack().SetTargetFaction(Match().GetFactionSlot(Third), false)) << "already its target";
    EXPECT_FALSE(Attack().SetTargetFaction(Match().GetFactionSlot(Rival), false)) << "its own slot";

    near->Health()->Destroy(false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return orders.back() == far.Get(); }, 2)) << "the next closest to the last";

    // The attack has to be off as soon as this call returns, with no step between. One
    // cancellation in total also shows that losing the first castle did not count as one.
    Match().OnFactionDefeated(Third);
    EXPECT_FALSE(Attack().IsAttacking());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(StepUntil([&] { return TargetID() == Player; }, 2)) << "and looks for another";
}

TEST_F(OpponentAttackTest, AnOrderOnABuildingSiteGoesForItsWorkingBuilder) {
    // The delay of 100 seconds keeps the manager from choosing a faction by itself before the test
    // does so.
    Start("setTargetFactionDelay: 100, attackOrderReloadRange: 0.2, targetPreference: buildings");
    Match().SetPeaceTime(0);
    auto& hut = Copy<Building>(Template("Hut"), {10, 0, 0});
    InitBuildingParameters parameters;
    parameters.factionID = Third;
    hut.Init(Match(), parameters);
    // The walker is assigned first but has 40 units to go, the builder only 2. So just one of them
    // is at work when the order comes, and taking the first assigned builder would give the wrong
    // entity.
    IBuilder& walker = *SpawnUnit("Worker", Third, {-30, 0, 0})->BuilderComponent();
    IBuilder& builder = *SpawnUnit("Worker", Third, {12, 0, 0})->BuilderComponent();
    ASSERT_EQ(walker.SetTarget(&hut, false), ErrorMessage::none);
    ASSERT_EQ(builder.SetTarget(&hut, false), ErrorMessage::none);
    ASSERT_TRUE(StepUntil([&] { return builder.InProgress(); }, 3));
    ASSERT_FALSE(walker.InProgress());

    ASSERT_TRUE(Attack().SetTargetFaction(Match().GetFactionSlot(Third), true));
    // The site itself is the target at first; the builder replaces it when the order goes out.
    EXPECT_EQ(Attack().CurrentTargetEntity(), &hut);
    ASSERT_TRUE(StepUntil([&] { return !orders.empty(); }, 2));
    EXPECT_EQ(orders.front(), builder.GetEntity());
    EXPECT_TRUE(
        Attack().EventLogs().back().ends_with("Active attack target entity updated to builder worker"));
}

TEST_F(OpponentAttackTest, WhileItDefendsItLaunchesNoAttackAndItsLaunchTimerWaits) {
    Start("setTargetFactionDelay: 0.2, launchAttackReloadRange: 1", "Sentry: {},");
    Match().SetPeaceTime(0);
    // Three times the launch timer's one second. Had the timer run on during the defence, the
    // attack would start right after the flag is cleared, and the check half a second later would
    // fail.
    Wait(3);
    EXPECT_NE(TargetID(), -1);
    EXPECT_FALSE(Attack().IsAttacking());

    Opponent().GetComponent<Sentry>()->defending = false;
    Wait(0.5);
    EXPECT_FALSE(Attack().IsAttacking()) << "the timer goes on from where it stood";
    EXPECT_TRUE(StepUntil([&] { return Attack().IsAttacking(); }, 1));
}

} // namespace
} // namespace Testing
