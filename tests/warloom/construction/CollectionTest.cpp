/*
 * Checks how units gather from resource fields and unload at depots, covering refusals, limits and
 * incomplete components. A gatherer is a plain unit given a collector, usually with a drop-off
 * source that carries the load to a depot; a field with autoCollect pays straight into the
 * faction's stock and needs no carrier. Orders go through the collector's SetTarget, while
 * IsTargetValid gives the reason for a refusal. The last two tests follow a unit that stops short
 * of its working slot.
 */
#include "warloom/MatchTest.h"
#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/IDropOffTarget.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceCollector.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/movement/contracts/IMovementComponent.h"

namespace Testing {
namespace {

using enum ErrorMessage;

// The gathering that the skirmish map does not use: resources paid at once, stores with a limit, drop-off
// targets that pick their types or their distance, and parts that are missing.
class CollectionTest : public MatchTest {
protected:
    // Every finished step of 0.5 yields 5 gold, and the unit may work from at most 1.5 away. The
    // slot heights in the last two tests are chosen around that distance.
    static constexpr std::string_view Collector =
        "ResourceCollector: {code: gather, progressDuration: 0.5, progressMaxDistance: 1.5, "
        "collectableResources: [{type: test/Gold, amount: 5}]}";
    // Two limits apply: 8 for gold alone and 10 for the load as a whole. A unit with 8 gold is
    // therefore full although its total is still below 10.
    static constexpr std::string_view Carrier = "DropOffSource: {code: dropoff, totalMaxCapacity: 10, "
                                                "dropOffResources: [{type: test/Gold, amount: 8}]}";

    void SetUp() override {
        // The type files must exist before StartMatch, whose settings refer to test/Capped. Silver
        // is written too but left out of the map's resource types.
        Write("data/test/Capped.yaml",
              "{class: ResourceTypeInfo, key: capped, hasCapacity: true, capacityType: simpleLimit}");
        Write("data/test/Silver.yaml", "{class: ResourceTypeInfo, key: silver}");
        StartMatch("ResourceManager: {mapResourceTypes: [test/Gold, test/Capped]}");
    }
    Ref<Unit> Gatherer(Vector3 position, std::string_view more = Carrier, int faction = Player) {
        return SpawnUnit("Dummy", faction, position, Format("{0}, {1}", Collector, more));
    }
    /// `resource` is fields of the resource, in place of the default.
    Ref<Resource> Mine(Vector3 position, std::string_view resource = "canCollectOutsideBorder: true",
                       int health = 100) {
        // Two empty worker positions give the field two slots that are not tied to a place.
        // Maximum and initial health get the same number, so a field starts full. Doubled braces
        // come out of Format as single ones.
        return SpawnResource("Deposit", position,
                             Format("Resource: {{ {0} }}, "
                                    "ResourceHealth: {{maxHealth: {1}, initialHealth: {1}}}, "
                                    "ResourceWorkerManager: {{workerPositions: [~, ~]}}",
                                    resource, health));
    }
    Ref<Building> Depot(Vector3 position, std::string_view fields = "") {
        // No drop-off position is demanded, so a depot needs no further setup. With empty `fields`
        // a trailing comma remains before the brace, which YAML allows in a flow mapping.
        return SpawnBuilding(
            "Building", Player, position,
            Format("DropOffTarget: {{code: dropoff, requireDropOffPosition: false, {0}}}", fields));
    }
    // The component is dereferenced without a check, here and in Load, so the unit must have been
    // spawned with it.
    static IResourceCollector& Gathering(const IUnit* unit) { return *unit->CollectorComponent(); }
    static IDropOffSource& Load(const IUnit* unit) { return *unit->GetDropOffSource(); }
    // Asks for the verdict on a target without giving an order, because SetTarget with true as its
    // second argument returns none even for a target that is then refused.
    static ErrorMessage Test(IUnit* unit, IEntity* target) {
        return Gathering(unit).IsTargetValid(SetTargetInputData{.target = TargetData<IEntity>(target)});
    }
    static int Left(const IResource* resource) { return resource->GetResourceHealth()->CurrHealth(); }
};

TEST_F(CollectionTest, AnAutomaticResourcePaysAtEveryStepAndTheLastStepTakesWhatIsLeft) {
    // Thirteen health does not divide by five: the steps pay 5, 5 and then the 3 that remain, not
    // a full 5.
    const Ref<Resource> mine = Mine({4, 0, 0}, "canCollectOutsideBorder: true, autoCollect: true", 13);
    // The unit has no drop-off source, which would have its order refused at an ordinary field.
    const Ref<Unit> unit = SpawnUnit("Dummy", Player, {}, Collector);
    const int before = Gold(Player);
    ASSERT_EQ(Gathering(unit).SetTarget(TargetData<IEntity>(mine.Get()), false), none);
    // Two full steps are awaited first, so that the final partial one can be told apart from them.
    ASSERT_TRUE(StepUntil([&] { return Gold(Player) == before + 10; }, 10));
    ASSERT_TRUE(StepUntil([&] { return mine->Health()->IsDead(); }, 2));
    EXPECT_EQ(Gold(Player), before + 13);
}

TEST_F(CollectionTest, ATargetIsRefusedWithTheReasonAndTheRefusalChangesNothing) {
    const Ref<Unit> unit = Gatherer({});
    const Ref<Unit> empty = SpawnUnit("Dummy", Player, {}, Collector);
    const Ref<Resource> mine = Mine({4, 0, 0});
    const Ref<Resource> fenced = Mine({-4, 0, 0}, "canCollectOutsideBorder: false");
    const Ref<Resource> silver = Mine({0, 0, 4}, "canCollectOutsideBorder: true, resourceType: test/Silver");
    const Ref<Resource> dead = Mine({0, 0, -4});
    // No Step follows before the checks, so the dead field can still be passed as a target. A
    // reference that had gone null would give invalid instead of targetDead.
    dead->Health()->Destroy(false, nullptr);
    // A store of no capacity is full.
    const Ref<Resource> capped = Mine({4, 0, 4}, "canCollectOutsideBorder: true, resourceType: test/Capped");
    const Ref<Resource> healthless =
        SpawnResource("Deposit", {-4, 0, 4},
                      "Resource: {canCollectOutsideBorder: true}, ResourceHealth: "
                      "remove, ResourceWorkerManager: {workerPositions: [~]}");
    // This collector accepts the capped type as well. With the ordinary gatherer the refusal would
    // be about the type, and the full store would never come into question.
    const Ref<Unit> both =
        SpawnUnit("Dummy", Player, {},
                  Format("ResourceCollector: {{code: gather, collectableResources: [{{type: "
                         "test/Gold}}, {{type: test/Capped}}]}}, {0}",
                         Carrier));
    const struct {
        IUnit* unit;
        IEntity* target;
        ErrorMessage reason;
    } cases[] = {
        {empty, mine, dropOffComponentMissing},
        {unit, silver, targetPickerUndefined},
        {unit, dead, targetDead},
        {both, capped, resourceTypeLimitCapacityReached},
        {unit, healthless, invalid},
        {unit, unit, invalid},
        {unit, nullptr, invalid},
    };
    for (const auto& [who, target, reason] : cases) {
        // The return value says that the order was sent, not that it was accepted. That is why the
        // reason is asked for separately and HasTarget shows whether anything came of it.
        EXPECT_EQ(Gathering(who).SetTarget(TargetData<IEntity>(target), true), none) << "orders always go";
        EXPECT_EQ(Test(who, target), reason) << target;
        EXPECT_FALSE(Gathering(who).HasTarget());
    }
    // The mine was offered to the unit without a drop-off source, and that refusal must not leave
    // a slot taken.
    EXPECT_EQ(mine->GetResourceWorkerMgr()->Amount(), 0);
    EXPECT_EQ(Load(unit).State(), DropOffState::inactive);

    // Outside every territory a field that must be in one passes the test, and its slots turn the unit away.
    EXPECT_EQ(Test(unit, fenced), none);
    // The result of the order is ignored on purpose: the target passes validation, and what counts
    // is that the unit ends up without target or slot.
    Gathering(unit).SetTarget(TargetData<IEntity>(fenced.Get()), true);
    EXPECT_FALSE(Gathering(unit).HasTarget());
    EXPECT_EQ(fenced->GetResourceWorkerMgr()->Amount(), 0);
}

TEST_F(CollectionTest, AFullLoadSetsOffAtOnceAndAStoreWithLittleRoomKeepsTheRest) {
    auto& resources = Service<IResourceManager>();
    ResourceTypeInfo* gold = resources.TryGetResourceTypeWithKey("gold");
    ResourceTypeInfo* capped = resources.TryGetResourceTypeWithKey("capped");
    // The store starts with amount 0 and capacity 5, less than the load of 8 that is brought to it
    // below.
    resources.SetResource(Player, ResourceInput{capped, {0, 5}});
    Depot({10, 0, 0});
    const Ref<Resource> mine = Mine({4, 0, 0});

    const Ref<Unit> full = Gatherer({0, 0, 3});
    // The load is put on by hand, which reaches the limit of 8 gold without waiting for two rounds
    // of gathering.
    Load(full).UpdateCollectedResources(gold, 8);
    EXPECT_EQ(Test(full, mine), dropOffMaxCapacityReached);
    EXPECT_NE(Load(full).State(), DropOffState::inactive);

    const Ref<Unit> unit = Gatherer({});
    ASSERT_EQ(Gathering(unit).SetTarget(TargetData<IEntity>(mine.Get()), false), none);
    // The collector is aimed at gold, but the load is of the capped type, so that the store's
    // limit decides how much is taken at the depot.
    Load(unit).UpdateCollectedResources(capped, 8);
    std::vector<int> reported;
    Bus().UnitResourceDropOffCompleteGlobal.Subscribe(
        &listener, [&](IEntity& who, const ResourceAmountEventArgs& args) {
            // The full unit is unloading its own 8 at the same depot, so its reports have to be
            // filtered out.
            if (&who == unit.Get()) {
                reported.push_back(args.resourceInput.value.amount);
            }
        });
    ASSERT_TRUE(Load(unit).AttemptStartDropOff(true, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !reported.empty(); }, 10));
    EXPECT_EQ(reported, std::vector<int>{8}) << "the whole load is reported";
    // Of the 8 carried, 5 fill the store and 3 stay on the unit. The amount in the event is thus
    // the load that was brought, not what was stored.
    EXPECT_EQ(resources.FactionResources(Player)->FindHandler(capped)->Amount(), 5);
    EXPECT_EQ(Load(unit).CollectedResourcesSum(), 3);
}

TEST_F(CollectionTest, TheDropOffTargetIsTheNearestThatTakesTheType) {
    const Ref<Unit> unit = Gatherer({});
    const Ref<Resource> mine = Mine({4, 0, 0});
    // This depot is the nearer one, at 6 against 40, but its list admits silver alone, so distance
    // cannot make it a valid choice for gold.
    const Ref<Building> picky =
        Depot({6, 0, 0}, "allowedResourceTypes: {type: allInList, options: [test/Silver]}");
    const Ref<Building> far = Depot({40, 0, 0});
    // The order comes before the checks because it settles which type will be carried; with no
    // type at all, even the picky depot accepts.
    ASSERT_EQ(Gathering(unit).SetTarget(TargetData<IEntity>(mine.Get()), false), none);
    EXPECT_EQ(Load(unit).IsTargetValid(SetTargetInputData{.target = TargetData<IEntity>(picky.Get())}),
              resourceTypeMismatch);
    EXPECT_TRUE(picky->GetDropOffTarget()->CanDropResourceType(nullptr)) << "before anything is carried";
    EXPECT_EQ(Load(unit).IsTargetValid(SetTargetInputData{.target = TargetData<IEntity>(far.Get())}), none);

    // The distance limit is switched on without a value, so the component's default applies, and a
    // depot 40 away lies beyond it. The first unit has no such limit and may use the same depot.
    const Ref<Unit> near = Gatherer({}, "DropOffSource: {code: dropoff, maxDropOffDistanceEnabled: true, "
                                        "dropOffResources: [{type: test/Gold, amount: 8}]}");
    ASSERT_EQ(Gathering(near).SetTarget(TargetData<IEntity>(mine.Get()), false), none);
    EXPECT_EQ(Load(near).IsTargetValid(SetTargetInputData{.target = TargetData<IEntity>(far.Get())}),
              targetOutOfRange);
}

TEST_F(CollectionTest, MissingPartsAreLoggedAndLeaveTheOthersUsable) {
    const Ref<Building> depot = SpawnBuilding("Building", Player, {10, 0, 0},
                                              "DropOffTarget: {code: dropoff, forcedTerrainAreas: [~]}");
    EXPECT_EQ(Logged("The 'Drop Off Position' field is required to be assigned!"), 1);
    // The second depot does get a position, which leaves its empty terrain entry as the thing to
    // complain about.
    SpawnBuilding("Building", Player, {20, 0, 0},
                  "DropOffTarget: {code: dropoff, dropOffPosition: '@Model', forcedTerrainAreas: [~]}");
    EXPECT_EQ(
        Logged("The 'Forced Terrain Areas' field must be either empty or populated with valid elements!"), 1);
    IDropOffTarget& target = *depot->GetDropOffTarget();
    const Ref<Unit> unit = Gatherer({});
    // Lacking a drop-off position, the depot offers its own position instead, so callers still get
    // a usable point.
    EXPECT_EQ(target.GetAddablePosition(unit), depot->Object().Position());
    EXPECT_EQ(target.CanAdd(unit, {}), undefined);

    // Without a collector the carrier does nothing, not even when it is disabled.
    const Ref<Unit> lone = SpawnUnit("Dummy", Player, {}, Carrier);
    EXPECT_EQ(Logged("interface must be attached to same object!"), 1);
    EXPECT_FALSE(Load(lone).AttemptStartDropOff(true, nullptr));
    // The two codes differ: a carrier without its collector answers invalid to any action tried
    // here, whereas a complete one answers undefined to an action number it does not have.
    EXPECT_EQ(Load(lone).LaunchActionLocal(0, {}), invalid);
    EXPECT_EQ(Load(unit).LaunchActionLocal(7, {}), undefined);
    lone->Health()->Destroy(false, nullptr);
    // Destroy takes effect by the end of the frame, hence the Step. After it the reference yields
    // null, and Add must answer that with invalid.
    Engine::Destroy(&unit->Object());
    Step();
    EXPECT_EQ(target.Add(unit.Get(), {}), invalid);
}

TEST_F(CollectionTest, AFreeGathererHasNowhereToUnload) {
    Depot({10, 0, 0});
    // The unit belongs to no faction and the depot is the player's. Gathering is still allowed,
    // but no drop-off target is found, so nothing may reach the player's stock.
    const Ref<Unit> unit = Gatherer({}, Carrier, Free);
    const Ref<Resource> mine = Mine({4, 0, 0});
    ASSERT_EQ(Gathering(unit).SetTarget(TargetData<IEntity>(mine.Get()), false), none);
    EXPECT_FALSE(Load(unit).HasTarget());
    Wait(3);
    EXPECT_EQ(Gold(Player), 0);
}

TEST_F(CollectionTest, AGathererStoppedShortOfItsSlotGoesOnOrWorksFromAsNearAsItCanGet) {
    // The only slot is half a unit above the ground, on the gatherer's side: it stops below it.
    Write(
        "templates/test/Ledge.yaml",
        "{base: test/Deposit, components: {Resource: {canCollectOutsideBorder: true, autoCollect: true}, "
        "ResourceWorkerManager: {workerPositions: ['@Slot']}}, children: {Slot: {position: [-2, 0.5, 0]}}}");
    // The slot lies at (4, 0.5, 0), as its offset of -2 is added to the field's x of 6. Standing
    // on the ground below it, the unit is 0.5 away, within the working distance of 1.5.
    const Ref<Resource> ledge = SpawnResource("Ledge", {6, 0, 0});
    const Ref<Unit> unit = SpawnUnit("Dummy", Player, {}, Collector);
    const int before = Gold(Player);
    ASSERT_EQ(Gathering(unit).SetTarget(TargetData<IEntity>(ledge.Get()), false), none);
    // A few frames put the unit on its way without letting it arrive, so that the stop below
    // really interrupts the walk.
    Step(3);
    // Stopped on its way, it sets off again rather than stand there with its slot.
    unit->MovementComponent()->Stop();
    // The field collects automatically, so gold arriving proves that a step was completed; no trip
    // to a depot is involved.
    EXPECT_TRUE(StepUntil([&] { return Gold(Player) > before; }, 10)) << "it never gathered";
    EXPECT_TRUE(IsNear(unit->Object().Position(), {4, 0, 0}, 0.3F));
}

TEST_F(CollectionTest, AGathererThatCannotGetNearerToItsSlotGivesItUpRatherThanBeOrderedInEveryFrame) {
    // The only slot is three units above the ground: sent on, the gatherer stops below it, out of reach.
    Write("templates/test/Cliff.yaml",
          "{base: test/Deposit, components: {Resource: {canCollectOutsideBorder: true, autoCollect: true}, "
          "ResourceWorkerManager: {workerPositions: ['@Slot']}}, children: {Slot: {position: [-2, 3, 0]}}}");
    // Here the slot is at (4, 3, 0). Even straight below it the unit is 3 away, twice the working
    // distance, so no amount of walking helps.
    const Ref<Resource> cliff = SpawnResource("Cliff", {6, 0, 0});
    const Ref<Unit> unit = SpawnUnit("Dummy", Player, {}, Collector);
    // Subscribing before the order makes the count include it: one update for the order itself and
    // at most one for a second try.
    int orders = 0;
    unit->CollectorComponent()->TargetUpdated.Subscribe(
        &listener, [&](IEntityTargetComponent&, const TargetDataEventArgs&) { ++orders; });
    ASSERT_EQ(Gathering(unit).SetTarget(TargetData<IEntity>(cliff.Get()), false), none);
    // Sixty frames leave time to walk up and stop there. An order repeated in each frame would
    // push the count far above two.
    Step(60);
    EXPECT_LE(orders, 2) << "it was sent on to the same spot again and again";
    EXPECT_FALSE(Gathering(unit).HasTarget());
    // The slot must be released along with the target, or a field with a single slot would stay
    // blocked for other gatherers.
    EXPECT_TRUE(cliff->GetResourceWorkerMgr()->Workers().empty()) << "it kept the slot that it cannot reach";
}

} // namespace
} // namespace Testing
