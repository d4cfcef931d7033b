/*
 * Runs a computer-controlled faction in a live test match and checks how it gathers, places,
 * builds, repairs and claims ground. A test picks the component settings, Start makes the match
 * from them, and the helpers put castles, huts, gold fields and peons on the map. From there time
 * drives the work: Wait and Step let the components' timers run, and the checks read worker
 * counts, component state and the gold stock. Templates must be written before the start, and gold
 * set after it, since starting an opponent empties the stock.
 */
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/construction/upgrades/Upgrade.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/SetPathDestinationData.h"
#include "warloom/opponent/NPCBuildingConstructor.h"
#include "warloom/opponent/NPCBuildingCreator.h"
#include "warloom/opponent/NPCBuildingPlacer.h"
#include "warloom/opponent/NPCResourceCollector.h"
#include "warloom/opponent/NPCResourceManager.h"
#include "warloom/opponent/NPCTerritoryManager.h"
#include "warloom/opponent/OpponentTest.h"

namespace Testing {
namespace {

/// An opponent whose peons (test/Worker that also gathers gold) gather, build and repair round its castle,
/// where they drop off what they gather.
class OpponentEconomyTest : public OpponentTest {
protected:
    void SetUp() override {
        OpponentTest::SetUp();
        Write("templates/test/Peon.yaml",
              "{base: test/Worker, components: {Unit: {_name: Peon, code: peon}, "
              "ResourceCollector: {code: gather, progressDuration: 0.5, progressMaxDistance: 1.5, "
              "collectableResources: [{type: test/Gold, amount: 5}]}, "
              "DropOffSource: {code: dropoff, totalMaxCapacity: 10, dropOffResources: [{type: test/Gold, "
              "amount: 8}]}}}");
        // With a minimum of zero and no automatic creation, the regulator takes in the peons that
        // a test spawns and orders none itself, so a test with one peon still counts one at its
        // end.
        Write("data/test/Kept.yaml", "{class: NPCUnitRegulatorData, minAmountRange: 0, autoCreate: false}");
        // Huts beside the castle, one at a time, the first at once.
        Write("data/test/Beside.yaml",
              "{class: NPCBuildingRegulatorData, minAmountRange: 1, maxAmountRange: 3, maxPendingAmount: 1, "
              "startCreatingAfter: 0, spawnReloadRange: 1, "
              "placeAround: [{entityType: {codes: [castle]}, range: [1, 9]}]}");
    }

    /// `more` are further components of the manager.
    void Start(std::string_view more) {
        // The braces are doubled because single ones mark Format's arguments; `more` goes in as an
        // argument, so its own braces stay single.
        StartOpponent(
            Format("NPCEventPublisher: {{}}, NPCEntityComponentTracker: {{}}, "
                   "NPCUnitCreator: {{defaultRegulatorData: test/Kept, independentUnits: [test/Peon]}}, {0}",
                   more));
        // StartOpponent leaves the gold at 0, so this must follow it. At 10 a hut, 100 pays for
        // more than the three that test/Beside allows.
        SetGold(100);
    }
    static constexpr std::string_view Gathering =
        "NPCResourceManager: {resourceDefaultExploitRatioRange: 1}, "
        "NPCResourceCollector: {logEvents: true, collectors: [test/Peon], collectionTimerRange: 0.5, "
        "collectionData: [{type: test/Gold, instanceCollectorsRatio: 1, maxCollectorsRatioRange: 1, "
        "minCollectorsAmount: 1}]}";
    // One test finds `placementDelayRange: 0.5` in this text and swaps it, so that part must stay
    // as written. Another cuts out single components up to the first `}, `, so no component may
    // have that inside its braces.
    static constexpr std::string_view Constructing =
        "NPCBuildingCreator: {logEvents: true, defaultRegulatorData: test/Beside, independentBuildings: "
        "[test/Hut]}, "
        "NPCBuildingConstructor: {logEvents: true, builders: [test/Peon], constructionTimerRange: 0.5}, "
        "NPCBuildingPlacer: {logEvents: true, defaultPlacementHandler: {placementDelayRange: 0.5, "
        "placementMoveReload: 0.5}}";

    /// It walks a step, so that it is in its regulator's idle list once it stops.
    Ref<Unit> Peon(Vector3 at) {
        // The move ends one unit further along z: a peon made at (-6, 0, 2) stops at (-6, 0, 3).
        // It is still on its way when this returns, so time has to pass before it counts as idle.
        Ref<Unit> peon = SpawnUnit("Peon", Rival, at);
        Service<IMovementManager>().SetPathDestinationLocal(
            SingleMoveData{.source = peon.Get(), .destination = at + Vector3(0, 0, 1)});
        return peon;
    }
    // Four unassigned positions still give four worker slots. The 5000 health outlasts what a few
    // peons gather in a test, so a field runs out only when it is hit for more.
    Ref<Resource> Mine(Vector3 at) {
        return SpawnResource("Deposit", at,
                             "ResourceHealth: {maxHealth: 5000, initialHealth: 5000}, "
                             "ResourceWorkerManager: {workerPositions: [~, ~, ~, ~]}");
    }
    static int Workers(const IEntity* entity) {
        return entity->WorkerMgr() ? entity->WorkerMgr()->Amount() : 0;
    }
    static int WorkersOn(const IResource* resource) { return resource->GetResourceWorkerMgr()->Amount(); }
    NPCResourceTypeCollectionTracker& GoldTracker() {
        return *Ref(Ref(Opponent().GetComponent<NPCResourceCollector>())
                        ->FindTracker(Service<IResourceManager>().TryGetResourceTypeWithKey("gold")));
    }
    // Health takes a signed change, so the damage is negated: Hit(x, 10) adds -10. A figure above
    // the health left kills a building or empties a field.
    static void Hit(const IEntity* entity, int damage) {
        entity->Health()->AddLocal({.value = -damage}, true);
    }
};

// The castle's border has size 10, so the fields at x = 4 and x = -4 lie inside its territory and
// the one at 30 outside. They stand before the castle does, so the territory has to take in fields
// that are already there.
TEST_F(OpponentEconomyTest, IdleCollectorsGoToTheFieldsInItsTerritoryAndOnWhenOneRunsOut) {
    Start(Gathering);
    const Ref<Resource> first = Mine({4, 0, 0});
    const Ref<Resource> second = Mine({-4, 0, 0});
    const Ref<Resource> outside = Mine({30, 0, 0});
    Build("Castle", {0, 0, 0}, "DropOffTarget: {code: dropoff, requireDropOffPosition: false}");
    for (float z : {-3.0F, 0.0F, 3.0F}) {
        Peon({0, 0, z + 6});
    }
    Wait(3);
    // Only the sum is checked, because how three peons split over two fields is not fixed: 3 and 0
    // is as good as 2 and 1.
    EXPECT_EQ(WorkersOn(first) + WorkersOn(second), 3) << "each field wants all four slots filled";
    EXPECT_EQ(WorkersOn(outside), 0) << "it is beyond the territory";
    EXPECT_EQ(GoldTracker().CollectorsAmount(), 3);

    // A field that runs out with workers on it frees their count at once, though they leave it only later;
    // those that find the other field by themselves count there.
    const Ref<Resource> busier = WorkersOn(first) >= WorkersOn(second) ? first : second;
    // Three workers on two fields cannot tie, so the field about to be hit has at least two on it
    // and the tracker's count has to fall.
    const Ref<Resource> other = busier == first ? second : first;
    Hit(busier.Get(), 10000);
    EXPECT_EQ(GoldTracker().CollectorsAmount(), WorkersOn(other));
    EXPECT_EQ(GoldTracker().ResourceInstances().size(), 1U);
    Wait(4);
    EXPECT_EQ(WorkersOn(other), 3) << "its collectors go on to the other field";
    EXPECT_EQ(GoldTracker().CollectorsAmount(), 3);
}

// Both huts start at full health and lose 50. The other faction's hut is nearer to the peons than
// their own, as little as 5 units away against about 12, so it is ownership and not distance that
// keeps it off the list.
TEST_F(OpponentEconomyTest, BuildersRepairItsOwnBuildingsAndForgetThoseThatAreLost) {
    Start(std::string(Constructing));
    Castle({0, 0, 0});
    for (float z : {-2.0F, 2.0F}) {
        Peon({-6, 0, z});
    }
    const Ref<Building> own = Build("Hut", {6, 0, 0}, "BuildingHealth: {initialHealth: 100}");
    const Ref<Building> theirs = Build("Hut", {-6, 0, 8}, "BuildingHealth: {initialHealth: 100}", Player);
    const auto& constructor = *Ref(Opponent().GetComponent<NPCBuildingConstructor>());
    Step(2);

    Hit(theirs.Get(), 50);
    Hit(own.Get(), 50);
    EXPECT_TRUE(constructor.IsBuildingUnderConstruction(own.Get()));
    EXPECT_FALSE(constructor.IsBuildingUnderConstruction(theirs.Get()));
    Wait(2);
    // This has to be checked before the long wait: at full health the builders leave, and there
    // would be no workers to count.
    EXPECT_GT(Workers(own), 0) << "idle builders are sent to repair it";
    Wait(10);
    EXPECT_EQ(own->Health()->CurrHealth(), 100);
    EXPECT_FALSE(constructor.IsBuildingUnderConstruction(own.Get())) << "its builders left it at full health";

    // One that dies while listed is dropped at the next tick, with its subscription.
    Hit(own.Get(), 10);
    ASSERT_TRUE(constructor.IsBuildingUnderConstruction(own.Get()));
    Hit(own.Get(), 1000);
    Wait(1);
    EXPECT_FALSE(constructor.IsBuildingUnderConstruction(own.Get()));
    EXPECT_FALSE(constructor.IsActive()) << "with nothing to build it idles";
}

TEST_F(OpponentEconomyTest, ItPlacesTheBuildingsThatItWantsBesideItsCentreAndBuildsThem) {
    Start(std::string(Constructing));
    std::vector<Ref<IBuilding>> ghosts;
    Bus().BuildingPlacementStartGlobal.Subscribe(&Host(),
                                                 [&](IBuilding& ghost) { ghosts.emplace_back(&ghost); });
    const Ref<Building> castle = Castle({0, 0, 0});
    for (float z : {-2.0F, 2.0F}) {
        Peon({-6, 0, z});
    }
    const auto& creator = *Ref(Opponent().GetComponent<NPCBuildingCreator>());
    ASSERT_EQ(creator.FirstBuildingCenter(), castle.Get()) << "its first centre came with its border";
    Wait(30);
    ASSERT_GE(Units("hut"), 1);
    const NPCBuildingRegulator& huts = *Ref(creator.GetBuildingRegulator("hut", castle.Get()));
    EXPECT_EQ(huts.Count(), Units("hut"));
    EXPECT_EQ(huts.CurrPendingAmount(), 0) << "each placement that it counted has stopped";
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
    // Three huts, the most that test/Beside allows, leave 100 - 30 = 70. The number standing after
    // this wait is not fixed, so it is read from the match.
    EXPECT_EQ(Stock("gold").Amount(), 100 - 10 * Units("hut"));
    const auto& hut =
        *Match().GetFactionSlot(Rival)->FactionMgr()->GetFactionEntitiesListByCode("hut").front();
    EXPECT_TRUE(As<IBuilding>(&hut)->IsBuilt()) << "its peons built it";
    EXPECT_LT(glm::distance(hut.Object().Position(), Vector3()), 10.0F) << "beside the castle";
    // Without this the next check would pass on an empty list.
    EXPECT_FALSE(ghosts.empty());
    EXPECT_TRUE(std::ranges::none_of(ghosts, [](const Ref<IBuilding>& ghost) { return ghost.Get(); }));
}

TEST_F(OpponentEconomyTest, AnOpponentThatGoesMidPlacementLeavesNoReservationOrGhost) {
    // The delay goes from 0.5 to 99, so the placement is still waiting when the opponent is
    // destroyed. 24 is the length of the text replaced, `placementDelayRange: 0.5`; if that text
    // were not found, replace would throw.
    StartOpponent(
        Format("NPCEventPublisher: {{}}, NPCEntityComponentTracker: {{}}, "
               "NPCUnitCreator: {{defaultRegulatorData: test/Kept, independentUnits: [test/Peon]}}, {0}",
               std::string(Constructing)
                   .replace(std::string(Constructing).find("placementDelayRange: 0.5"), 24,
                            "placementDelayRange: 99")));
    SetGold(100);
    std::vector<Ref<IBuilding>> ghosts;
    Bus().BuildingPlacementStartGlobal.Subscribe(&Host(),
                                                 [&](IBuilding& ghost) { ghosts.emplace_back(&ghost); });
    Castle({0, 0, 0});
    Peon({-6, 0, 0});
    Wait(3);
    // maxPendingAmount is 1, so there is one ghost, with one hut's price of 10 reserved for it.
    // Without both, the checks after the destruction would prove nothing.
    ASSERT_EQ(ghosts.size(), 1U);
    ASSERT_EQ(Stock("gold").ReservedAmount(), 10);

    Engine::Destroy(&Opponent().Object());
    Step(3);
    EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
    EXPECT_FALSE(ghosts.front()) << "its ghost is gone";
    EXPECT_EQ(Units("hut"), 0);
}

TEST_F(OpponentEconomyTest, EachCentreCountsOnceInTheTerritoryFromItsGhostToItsEnd) {
    Start("NPCBuildingCreator: {defaultRegulatorData: test/Beside}, NPCTerritoryManager: {buildingCenters: "
          "[test/Castle]}");
    const auto& territory = *Ref(Opponent().GetComponent<NPCTerritoryManager>());
    // A centre covers a circle with its border's size as radius, 10 * 10 * Pi, taken as a share of
    // the map's size; the 100 is that square.
    const float oneCentre = 100 * Engine::Pi / Service<ITerrainManager>().MapSize();
    Castle({0, 0, 0});
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), oneCentre, 1e-5F);
    EXPECT_TRUE(territory.IsActive()) << "below its lower bound it wants more";

    // Placed and bordered: two events, one count. Its death and its border's end: two events, one
    // subtraction.
    const Ref<Building> second = Castle({40, 0, 0});
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), 2 * oneCentre, 1e-5F);
    Hit(second.Get(), 1000);
    Step(2);
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), oneCentre, 1e-5F);
    Castle({-40, 0, 0}, Player);
    EXPECT_NEAR(territory.CurrentTerritoryRatio(), oneCentre, 1e-5F) << "another faction's counts not";
}

TEST_F(OpponentEconomyTest, APartnerThatIsMissingLeavesTheOthersIdleOrWithoutIt) {
    // Each row leaves out one component that the others ask for.
    const std::string everything = std::string(Gathering) + ", " + std::string(Constructing) +
                                   ", NPCTerritoryManager: {buildingCenters: [test/Castle]}";
    for (const std::string_view missing : {"NPCResourceManager", "NPCResourceCollector", "NPCBuildingCreator",
                                           "NPCBuildingConstructor", "NPCBuildingPlacer"}) {
        SCOPED_TRACE(missing);
        std::string brain = everything;
        const std::size_t at = brain.find(missing);
        // The cut runs from the component's name to the first `}, ` after its opening brace and
        // takes those three characters too, so the rest keeps its commas. `NPCResourceManager:
        // {resourceDefaultExploitRatioRange: 1}, ` goes as a whole. For a component with nothing
        // after it, npos erases to the end.
        const std::size_t end = brain.find("}, ", brain.find('{', at));
        brain.erase(at, end == std::string::npos ? std::string::npos : end + 3 - at);
        Start(brain);
        Build("Castle", {0, 0, 0}, "DropOffTarget: {code: dropoff, requireDropOffPosition: false}");
        Mine({4, 0, 0});
        Peon({-4, 0, 4});
        Build("Hut", {6, 0, 6}, "BuildingHealth: {initialHealth: 50}");
        Wait(20);
        EXPECT_EQ(Stock("gold").ReservedAmount(), 0);
        EXPECT_EQ(Units("peon"), 1);
    }
    // An unassigned building of its own list is reported, and the rest are still regulated.
    Start("NPCBuildingCreator: {defaultRegulatorData: test/Beside, independentBuildings: [~, test/Hut]}");
    const Ref<Building> castle = Castle({0, 0, 0});
    EXPECT_EQ(
        Logged("Can not activate a regulator for an invalid building prefab! Check the 'Independent "
               "Buildings' list for unassigned elements or any other building input field in other NPC "
               "components or provide a valid building if you are calling the activation method from an "
               "external component."),
        1);
    // The unassigned entry comes before test/Hut in the list, so a regulator for the hut shows
    // that the creator went on past it.
    EXPECT_TRUE(
        Ref(Opponent().GetComponent<NPCBuildingCreator>())->GetBuildingRegulator("hut", castle.Get()));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(OpponentEconomyTest, ItTakesNoFieldThatHasRunOutAndSendsNoUnitThatCannotGather) {
    Write("templates/test/PeonToDummy.yaml",
          "components: {EntityUpgrade: {sourceEntity: test/Peon, upgrades: [{upgradeTarget: test/Dummy}]}}");
    StartOpponent(
        Format("NPCEventPublisher: {{}}, NPCEntityComponentTracker: {{}}, NPCUnitCreator: "
               "{{defaultRegulatorData: test/Kept, independentUnits: [test/Peon, test/Dummy]}}, {0}",
               Gathering));
    const Ref<Building> castle =
        Build("Castle", {0, 0, 0}, "DropOffTarget: {code: dropoff, requireDropOffPosition: false}");

    // A field that has just run out, offered by one of its borders all the same.
    const Ref<Resource> spent = Mine({6, 0, 0});
    Hit(spent.Get(), 10000);
    ASSERT_TRUE(GoldTracker().ResourceInstances().empty());
    // The event is raised by hand because the field is already out of the tracker, which now has
    // to see for itself that the field is spent and refuse it.
    Bus().RaiseBorderResourceAddedGlobal(*castle->BorderComponent(), {spent.Get()});
    EXPECT_TRUE(GoldTracker().ResourceInstances().empty());

    // Its collectors become units that cannot gather: none of them is sent.
    const Ref<Resource> field = Mine({4, 0, 0});
    Engine::Content::Current()
        .Template("test/PeonToDummy")
        .GetComponent<Upgrade>()
        ->LaunchLocal(Match(), 0, Rival);
    // Like Peon, this sends the unit one step so that it stops and counts as idle; otherwise it
    // might go unsent merely for never having been idle.
    const Ref<Unit> dummy = SpawnUnit("Dummy", Rival, {-4, 0, 4});
    Service<IMovementManager>().SetPathDestinationLocal(
        SingleMoveData{.source = dummy.Get(), .destination = {-4, 0, 5}});
    Wait(3);
    // The dummy is now a collector by its code, and the field is in the territory with free slots,
    // so only its lack of a gathering component can keep it from being sent.
    EXPECT_EQ(GoldTracker().CollectorMonitor().AllCodes(), std::vector<std::string>{"dummy"});
    EXPECT_EQ(WorkersOn(field), 0);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(OpponentEconomyTest, EachCreatorOffersItsBuildingsOnceItsFirstCopyComes) {
    Write("templates/test/Workshop.yaml",
          "{base: test/Hut, components: {Building: {_name: Workshop, code: workshop}, BuildingHealth: "
          "{initialHealth: 100}, BuildingCreator: {creationTasks: [{taskUI: test/BuildWell, templateObject: "
          "test/Well}]}}}");
    // Neither the builder nor the further creator has a copy on the map yet, so the lookup gives
    // null rather than an empty list.
    Start("NPCBuildingConstructor: {builders: [test/Peon], buildingCreators: [test/Workshop]}");
    const auto& constructor = *Ref(Opponent().GetComponent<NPCBuildingConstructor>());
    EXPECT_EQ(constructor.GetBuildingCreatorCodes("well"), nullptr) << "nothing of the faction offers it yet";

    Peon({-6, 0, 0});
    Build("Workshop", {6, 0, 0});
    // The second workshop shows that a code is entered once, not once for each copy.
    Build("Workshop", {6, 0, 6});
    const std::vector<std::string>* creators = constructor.GetBuildingCreatorCodes("well");
    ASSERT_NE(creators, nullptr);
    EXPECT_EQ(*creators, (std::vector<std::string>{"peon", "workshop"}));
    ASSERT_NE(constructor.GetBuildingCreatorCodes("hut"), nullptr);
    EXPECT_EQ(*constructor.GetBuildingCreatorCodes("hut"), std::vector<std::string>{"peon"});
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(OpponentEconomyTest, ABuildingLostWhileListedForRepairIsDroppedByTheNextPeriod) {
    // The losses differ in what is left behind: a death goes through health, a change of hands
    // leaves a living, damaged building, and destroying the object does not go through health at
    // all.
    const std::vector<std::pair<std::string_view, std::function<void(Building&)>>> losses{
        {"dies", [](Building& hut) { hut.Health()->AddLocal({.value = -1000}, true); }},
        {"changes hands", [](Building& hut) { hut.SetFactionLocal(nullptr, Player); }},
        {"is destroyed", [](Building& hut) { Engine::Destroy(&hut.Object()); }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        Start(std::string(Constructing));
        Castle({0, 0, 0});
        // No peon is spawned, so nobody can repair the hut: if it leaves the list, the loss is the
        // cause.
        const Ref<Building> hut = Build("Hut", {6, 0, 0}, "BuildingHealth: {initialHealth: 100}");
        const auto& constructor = *Ref(Opponent().GetComponent<NPCBuildingConstructor>());
        Hit(hut.Get(), 10);
        ASSERT_TRUE(constructor.IsBuildingUnderConstruction(hut.Get()));
        lose(*hut);
        Wait(1);
        EXPECT_TRUE(constructor.BuildingsToConstruct().empty());
        EXPECT_FALSE(constructor.IsActive()) << "with nothing left to build it idles";
    }
}

} // namespace
} // namespace Testing
