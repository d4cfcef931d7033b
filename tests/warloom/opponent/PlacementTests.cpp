/*
 * Drives an opponent's building placer with hand-made requests and checks what becomes of each
 * one: queued, cancelled, placed or turned down for now. The fixture starts a match with one
 * castle and one mason, and a request carries one of the mason's creation tasks to the placer,
 * whose default handler keeps a queue of ghosts. A long delay freezes that queue, so that its
 * order and its reservations can be read; a short one lets placements complete. Some tests add a
 * building creator or a territory manager, and follow the gold held for a castle that cannot be
 * paid for yet.
 */
#include "warloom/construction/builders/BuildingCreationTask.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/upgrades/Upgrade.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/SetPathDestinationData.h"
#include "warloom/opponent/NPCBuildingCreator.h"
#include "warloom/opponent/NPCBuildingPlacer.h"
#include "warloom/opponent/NPCLedger.h"
#include "warloom/opponent/NPCTerritoryManager.h"
#include "warloom/opponent/OpponentTest.h"

namespace Testing {
namespace {

/// An opponent that places what its mason (a test/Worker that builds huts and castles) offers, next to its
/// castle, as soon as it may: the tests send the requests themselves.
class OpponentPlacementTest : public OpponentTest {
protected:
    // The order of the creation tasks matters, because Request picks them by index: 0 is the hut,
    // which costs 10 gold, and 1 is the castle, which has no cost here.
    void SetUp() override {
        OpponentTest::SetUp();
        Write("templates/test/Mason.yaml",
              "{base: test/Worker, components: {Unit: {_name: Mason, code: mason}, Builder: {creationTasks: "
              "[{taskUI: test/BuildHut, templateObject: test/Hut, requiredResources: [{type: test/Gold, "
              "value: {amount: 10}}]}, {taskUI: test/BuildWell, templateObject: test/Castle}]}}}");
    }

    /// `delay` is how long a placement waits before it may complete; `more` are further components, of the
    /// opponent and of its first castle.
    void Start(float delay, std::string_view more = {}, std::string_view castleParts = {}) {
        // `more` is pasted straight after the placer's closing brace, so it must be empty or begin
        // with a comma. The doubled braces come out of Format as single ones.
        StartOpponent(
            Format("NPCEventPublisher: {{}}, NPCBuildingPlacer: {{logEvents: true, "
                   "defaultPlacementHandler: {{placementDelayRange: {0}, placementMoveReload: 0.5}}}} {1}",
                   delay, more));
        // Enough for ten huts. A test that needs a poorer faction lowers the gold after this call,
        // as StartSaving does.
        SetGold(100);
        castle = Build("Castle", {0, 0, 0}, castleParts);
        mason = SpawnUnit("Mason", Rival, {-6, 0, 6});
    }
    /// An opponent whose founder builds castles for 50 gold, with 30 gold: its territory manager wants one
    /// more castle than it has, and saves for it. `castleParts` are further components of the castles.
    void StartSaving(std::string_view castleParts = {}) {
        // The price is what sets the founder apart from the mason: a castle that costs nothing
        // could not be saved for.
        Write(
            "templates/test/Founder.yaml",
            "{base: test/Mason, components: {Unit: {_name: Founder, code: founder}, Builder: {creationTasks: "
            "[{taskUI: test/BuildWell, templateObject: test/Castle, requiredResources: [{type: test/Gold, "
            "value: {amount: 50}}]}]}}}");
        // One more castle at most, and only when the territory manager asks.
        Write("data/test/Outpost.yaml",
              "{class: NPCBuildingRegulatorData, maxAmountRange: 2, autoCreate: false, "
              "regulatePerBuildingCenter: false, placeAround: [{entityType: {codes: [castle]}, range: [1, "
              "9]}]}");
        // The ratio asked for is at least 0.9, more than the castles of these tests cover, so the
        // territory manager goes on wanting land while the regulator's maximum of 2 decides
        // whether it may have another castle.
        Start(0.5F,
              ", NPCEntityComponentTracker: {}, NPCUnitCreator: {defaultRegulatorData: test/OnDemand}, "
              "NPCBuildingCreator: {defaultRegulatorData: test/Outpost}, NPCBuildingConstructor: "
              "{builders: [test/Founder], constructionTimerRange: 1}, NPCTerritoryManager: "
              "{buildingCenters: [test/Castle], targetTerritoryRatio: [0.9, 1], expandDelayRange: 0, "
              "expandReloadRange: 1}",
              castleParts);
        const Ref<Unit> founder = SpawnUnit("Founder", Rival, {6, 0, -6});
        // It walks a step, so that it is in its regulator's idle list once it stops.
        Service<IMovementManager>().SetPathDestinationLocal(
            SingleMoveData{.source = founder.Get(), .destination = Vector3(6, 0, -5)});
        // Start left 100 gold, twice the price of the castle. The stock is cut before the wait, so
        // that the requests made during it find 30 where 50 are needed.
        SetGold(30);
        // Covers two of the one-second periods of the constructor and the territory manager, with
        // time for the founder to end its step.
        Wait(2.5F);
    }
    NPCFactionPlacementHandler& Handler() {
        return Ref(Opponent().GetComponent<NPCBuildingPlacer>())->DefaultPlacementHandler();
    }
    /// Asks for the mason's hut (0) or castle (1) in the border of a centre, the first castle by default,
    /// beside an entity of the code `beside`; the rules live only for the call.
    bool Request(int task, const Ref<Building>& centre = {}, const char* around = "castle") {
        BuildingPlaceAroundData beside;
        beside.entityType.codes = {around};
        beside.range = FloatRange(1, 9);
        const std::vector<BuildingPlaceAroundData> rules{beside};
        // Without a centre of its own the request falls back on the first castle, so Start must
        // have run. An index outside the task list throws from at().
        return Component<INPCBuildingPlacer>().OnBuildingPlacementRequest(
            *mason->BuilderComponent()->CreationTasks().at(task), (centre ? centre : castle).Get(), rules,
            false);
    }
    // `source` is pasted in front of `upgrades`, so it is either empty or a whole entry with its
    // trailing comma. The upgrade is launched from the template's own component for the rival,
    // with no building that researches it.
    void Upgrade(std::string_view name, std::string_view source) {
        Write(Format("templates/test/{0}.yaml", name),
              Format("components: {{EntityUpgrade: {{{0} upgrades: [{{upgradeTarget: test/Castle}}]}}}}",
                     source));
        Engine::Content::Current()
            .Template(Format("test/{0}", name))
            .GetComponent<Warloom::Upgrade>()
            ->LaunchLocal(Match(), 0, Rival);
    }

    // Both are set by Start, and replaced when a test starts a second match.
    Ref<Building> castle;
    Ref<Unit> mason;
};

TEST_F(OpponentPlacementTest, AQueuedPlacementEndsWithItsCentreOrWithAnUpgradeOfItsBuilding) {
    // With 99 seconds to wait, no placement completes during the test, so the queue changes only
    // through what the test does.
    Start(99);
    const Ref<Building> outpost = Castle({40, 0, 0});
    ASSERT_TRUE(Request(0));
    ASSERT_TRUE(Request(0, outpost));
    ASSERT_EQ(Handler().Count(), 2);
    // Two huts at 10 gold each: the cost is reserved when a placement is queued, also for the one
    // that is not yet at the head.
    EXPECT_EQ(Stock("gold").ReservedAmount(), 20);

    outpost->Health()->AddLocal({.value = -1000}, true);
    EXPECT_EQ(Handler().Count(), 1) << "the placement round the centre that died is dropped";
    EXPECT_EQ(Stock("gold").ReservedAmount(), 10);

    // An upgrade that has no source entity names no building, and stops nothing.
    Upgrade("AnyToCastle", "");
    EXPECT_EQ(Handler().Count(), 1);
    // The request left in the queue would build a test/Hut, which this upgrade replaces. Its 10
    // gold are freed, and the placer goes inactive once its queue is empty.
    Upgrade("HutToCastle", "sourceEntity: test/Hut,");
    EXPECT_EQ(Handler().Count(), 0) << "its hut is no longer what the faction builds";
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
    EXPECT_FALSE(Ref(Opponent().GetComponent<NPCBuildingPlacer>())->IsActive());
}

TEST_F(OpponentPlacementTest, EachQueuedRequestKeepsItsOwnRulesUntilItsTurn) {
    Start(99);
    // It lies 6 from the castle, so the two possible anchors cannot be mistaken for each other.
    const Ref<Resource> deposit = SpawnResource("Deposit", {-6, 0, 0});
    ASSERT_TRUE(Request(0));
    ASSERT_TRUE(Request(0, {}, "deposit"));
    ASSERT_TRUE(Request(0));
    const auto distanceTo = [&](const IEntity* entity) {
        const Vector3 anchor = Handler().CurrentPlaceAroundPosition() - entity->Object().Position();
        return glm::length(Vector2(anchor.x, anchor.z));
    };
    EXPECT_LT(distanceTo(castle.Get()), 0.01F);
    // Stop ends the placement at the head and the next one takes its turn, so two stops out of
    // three requests leave one. A handler that kept a single set of rules would show the same
    // anchor throughout.
    Handler().Stop();
    EXPECT_LT(distanceTo(deposit.Get()), 0.01F) << "the second goes round the deposit that it asked for";
    Handler().Stop();
    EXPECT_LT(distanceTo(castle.Get()), 0.01F);
    EXPECT_EQ(Handler().Count(), 1);
}

TEST_F(OpponentPlacementTest, ARegulatorCountsOnlyThePlacementsThatItSawStart) {
    Write("data/test/Loose.yaml",
          "{class: NPCBuildingRegulatorData, regulatePerBuildingCenter: false, autoCreate: false}");
    Start(99, ", NPCBuildingCreator: {logEvents: true, defaultRegulatorData: test/Loose}");
    auto& creator = Component<INPCBuildingCreator>();
    ASSERT_EQ(creator.FirstBuildingCenter(), castle.Get());
    // Queued before the hut has a regulator, so the regulator made below does not see it start.
    ASSERT_TRUE(Request(0));

    // The hut's own data is the default one.
    auto* hut =
        Template("Hut", "NPCBuildingRegulatorDataInput: {allTypes: test/Loose}").GetComponent<IBuilding>();
    const NPCBuildingRegulator& huts = *Ref(creator.ActivateBuildingRegulator(hut, castle.Get()));
    EXPECT_TRUE(creator.EventLogs().back().ends_with("Using default regulator data? True"))
        << creator.EventLogs().back();
    EXPECT_EQ(huts.CurrPendingAmount(), 0);
    // Stopping a placement that was not counted must leave the count at 0, not take it to -1.
    Handler().Stop();
    EXPECT_EQ(huts.CurrPendingAmount(), 0) << "it had not counted that placement";

    // Made after the activation, the same request is counted when it starts and taken off when it
    // stops.
    ASSERT_TRUE(Request(0));
    EXPECT_EQ(huts.CurrPendingAmount(), 1);
    Handler().Stop();
    EXPECT_EQ(huts.CurrPendingAmount(), 0);
}

TEST_F(OpponentPlacementTest, ACentreCountsInTheTerritoryFromItsGhostUntilItIsLost) {
    Start(0.5F, ", NPCTerritoryManager: {}");
    const auto& territory = *Ref(Opponent().GetComponent<NPCTerritoryManager>());
    // A centre's share is the area of its border, pi times 10 squared, over the size of the map.
    // The second castle stands within 9 of the first, yet the shares are simply added, overlap
    // included.
    const float oneCentre = 100 * Engine::Pi / Service<ITerrainManager>().MapSize();
    ASSERT_NEAR(territory.CurrentTerritoryRatio(), oneCentre, 1e-5F);

    ASSERT_TRUE(Request(1));
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), 2 * oneCentre, 1e-5F) << "its ghost counts at once";
    Handler().Stop();
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), oneCentre, 1e-5F) << "and no longer once it is cancelled";

    ASSERT_TRUE(Request(1));
    // If the ghost kept its share when the real castle arrives, the ratio would stand at three
    // times oneCentre.
    ASSERT_TRUE(StepUntil([&] { return Units("castle") == 2; }, 30)) << "the castle was never placed";
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), 2 * oneCentre, 1e-5F) << "the placed centre takes over";

    // Takes the last entry as the newest castle; the assertion below stops the test if it is the
    // first castle instead.
    auto* placed = As<IFactionEntity>(
        Match().GetFactionSlot(Rival)->FactionMgr()->GetFactionEntitiesListByCode("castle").back().Get());
    ASSERT_NE(placed, castle.Get());
    placed->SetFactionLocal(nullptr, Player);
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), oneCentre, 1e-5F) << "a centre that changes hands is lost";
    placed->SetFactionLocal(nullptr, Rival);
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), 2 * oneCentre, 1e-5F) << "and won back";
}

TEST_F(OpponentPlacementTest, AGhostIsPlacedOnlyWhereItMayStandWhenItsTimeComes) {
    Start(0.3F);
    BuildingPlaceAroundData wide;
    wide.entityType.codes = {"castle"};
    // The range reaches 30 while the castle's border ends at 10, so a spot at 15 satisfies the
    // rule and it is the border that forbids it.
    wide.range = FloatRange(1, 30);
    ASSERT_TRUE(Component<INPCBuildingPlacer>().OnBuildingPlacementRequest(
        *mason->BuilderComponent()->CreationTasks().at(0), castle.Get(), std::vector{wide}, false));
    IBuilding& ghost = *Handler().QueuedInstances().at(0);
    // Tested where it may stand, then carried out of the castle's border as circling carries it: untested.
    ghost.PlacerComponent()->OnPlacementUpdate(Vector3(0, 0, 6));
    ASSERT_TRUE(ghost.PlacerComponent()->CanPlace());
    // Moving the object directly leaves the last answer of CanPlace at true. A handler that relied
    // on that answer would place the hut here.
    ghost.Object().SetPosition({15, 0, 0});
    // Longer than the delay of 0.3, so the time to place has come. The refused ghost stays in the
    // queue and may still be placed later.
    Wait(0.5F);
    EXPECT_EQ(Units("hut"), 0) << "it is not placed outside its border";
    ASSERT_EQ(Handler().Count(), 1);

    ghost.PlacerComponent()->OnPlacementUpdate(Vector3(0, 0, 6));
    ASSERT_TRUE(StepUntil([&] { return Units("hut") == 1; }, 2)) << "back inside, it is placed";
}

TEST_F(OpponentPlacementTest, ACentreThatItCannotPayForYetHoldsBackItsCostUntilItIsPlaced) {
    StartSaving();
    const auto& territory = *Ref(Opponent().GetComponent<NPCTerritoryManager>());
    const auto& resources = Service<IResourceManager>();
    const ResourceInput grunt{resources.TryGetResourceTypeWithKey("gold"), {10}};
    EXPECT_EQ(Stock("gold").ReservedAmount(), 50);
    // 30 in stock against 50 reserved leaves nothing free, so even the 10 gold of a grunt are
    // refused.
    EXPECT_FALSE(resources.HasResources(grunt, Rival)) << "what it saves is spent on nothing else";
    EXPECT_EQ(CheckNPCLedgers(Match()), std::vector<std::string>());

    // 60 pays the price of 50 and leaves 10. The savings must be released as the castle is paid
    // for, or the reservation would outlive it.
    SetGold(60);
    ASSERT_TRUE(StepUntil([&] { return Units("castle") == 2; }, 30)) << "the castle was never placed";
    EXPECT_EQ(Stock("gold").Amount(), 10);
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
    // With an empty stock a third castle would have to be saved for, but two is the regulator's
    // maximum.
    SetGold(0);
    Wait(3);
    EXPECT_TRUE(territory.IsActive()) << "it still wants territory";
    EXPECT_TRUE(territory.Savings().empty()) << "but no more castles, and it saves for none";
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);

    // An opponent that goes while it saves gives its savings back.
    StartSaving();
    ASSERT_EQ(Stock("gold").ReservedAmount(), 50);
    // The steps that follow give the destruction time to take effect before the stock is read.
    Engine::Destroy(&Opponent().Object());
    Step(3);
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
}

TEST_F(OpponentPlacementTest, ARepairComesBeforeWhatItSavesFor) {
    // A repair from 1 to full health costs 99 gold, paid as it goes.
    StartSaving("BuildingHealth: {repairCosts: [{type: test/Gold, value: {amount: 99}}]}");
    const auto& territory = *Ref(Opponent().GetComponent<NPCTerritoryManager>());
    ASSERT_EQ(Stock("gold").ReservedAmount(), 50);

    // 99 gold for 99 points of health makes one gold a point, so this damage costs 20 of the 30 in
    // stock. While 50 are reserved, none of those 30 is free for the repair.
    castle->Health()->Add({-20, {}});
    ASSERT_TRUE(StepUntil([&] { return Stock("gold").ReservedAmount() == 0; }, 3))
        << "the gold that it saves stays held while its castle waits for repair";
    EXPECT_TRUE(
        StepUntil([&] { return castle->Health()->CurrHealth() == castle->Health()->MaxHealth(); }, 30))
        << "the castle was never repaired";
    EXPECT_EQ(Stock("gold").Amount(), 10) << "the repair took its 20 gold";
    EXPECT_EQ(CheckNPCLedgers(Match()), std::vector<std::string>());

    // Repaired, it saves again at its next refused request.
    SetGold(30);
    EXPECT_TRUE(StepUntil([&] { return !territory.Savings().empty(); }, 5));
    EXPECT_EQ(Stock("gold").ReservedAmount(), 50);
}

} // namespace
} // namespace Testing
