/*
 * Exercises the life of entities: initialisation and its refusals, change of faction, replacement
 * of components, creation through the unit manager, and the special kinds of building. Entities
 * come either from the Spawn helpers or from Copy, which leaves the call of Init to the test so
 * that it can pass its own parameters. Outcomes are read from the entity, from the events on the
 * bus and from the log, where complaints are matched by their text.
 */
#include "engine/navigation/NavObstacle.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/construction/contracts/IUnitManager.h"
#include "warloom/construction/contracts/UpgradeElement.h"
#include "warloom/entities/CombatTest.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/IResourceHealth.h"
#include "warloom/entities/contracts/InitResourceParameters.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/entities/kinds/ResourceBuilding.h"
#include "warloom/entities/kinds/StaticBuilding.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IInputManager.h"

namespace Testing {
namespace {

using EntityTest = CombatTest;

TEST_F(EntityTest, ARefusedInitChangesNothing) {
    int announced = 0;
    Bus().UnitInitiatedGlobal.Subscribe(&listener, [&] { ++announced; });
    // Faction 7 doesn't exist in this match. The refusal leaves the unit uninitialised, which is
    // why the next Init may still succeed.
    const auto unit = SpawnUnit("Dummy", 7, {});
    EXPECT_EQ(Logged("[Unit - dummy] Initializing entity with invalid faction ID '7'!"), 1);
    EXPECT_FALSE(unit->IsInitialized());

    // Default parameters carry faction ID 0, which is Player here.
    unit->Init(Match(), {});
    InitUnitParameters again;
    again.factionID = Rival;
    // The second Init asks for Rival but is turned away, so the unit stays with Player and the
    // event has been raised just once in the whole test.
    unit->Init(Match(), again);
    EXPECT_EQ(Logged("Entity has been already initiated!"), 1);
    EXPECT_EQ(unit->FactionID(), Player);
    EXPECT_EQ(announced, 1);
}

TEST_F(EntityTest, AUnitWithBrokenPartsSaysSoAndTheMatchGoesOn) {
    // Each pair is an override that breaks one part of a Soldier, and a piece of the message that
    // the break must log.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"UnitAttack: {code: movement}", "must each have a distinct code"},
        {"UnitSelection: remove", "A selection component that extends IEntitySelection"},
        {"UnitHealth: remove", "An entity health component that extends IEntityHealth"},
        {"UnitHealth: {maxHealth: 0}", "'Max Health' field value must be > 0!"},
        {"UnitMovement#2: {code: second, formation: {type: test/Circle}}", "Having more than one components"},
        {"UnitMovement: remove", "that handles unit movement"},
        {"NavigationAgentController: remove", "'IMovementController' interface must be attached"},
        {"UnitAnimatorController: remove", "that handles animation."},
        {"UnitAnimatorController: {animator: ~}", "The 'Animator' field must be assigned!"},
    };
    for (const auto& [components, complaint] : cases) {
        SCOPED_TRACE(components);
        StartMatch();
        // Messages logged while the match started must not count for this case.
        log.clear();
        // An intact enemy in reach, so that the broken unit is drawn into a fight as well as being
        // told to walk.
        SpawnUnit("Soldier", Free, {0, 0, 1.3F});
        auto& unit = Copy<Unit>(Template("Soldier", components));
        InitUnitParameters params;
        params.useGotoPosition = true;
        params.gotoPosition = {0, 0, -1};
        unit.Init(Match(), params);
        // A broken part is reported but does not stop the unit's initialisation. The seven seconds
        // that follow show that moving and fighting with it raise no fault either.
        EXPECT_TRUE(unit.IsInitialized());
        EXPECT_GE(Logged(complaint), 1);
        Wait(7);
        EXPECT_EQ(TakeFaults(), 0);
    }
}

TEST_F(EntityTest, AGivenInitialHealthIsAtLeastOneAndAppliesToALockedDeposit) {
    InitResourceParameters params;
    params.free = true;
    params.setInitialHealth = true;
    for (const auto& [given, expected] : {std::pair{40, 40}, {0, 1}, {-5, 1}}) {
        params.initialHealth = given;
        auto& deposit = Copy<Resource>(Template("Deposit", "ResourceHealth: {canDecrease: false}"));
        deposit.Init(Match(), params);
        // The deposit refuses losses, so this must change nothing: a given 40 stays 40 instead of
        // falling to 30, and 0 or -5 has been raised to 1. The initial health is thus set in spite
        // of the lock.
        deposit.Health()->Add({-10, nullptr});
        EXPECT_EQ(HealthOf(&deposit), expected);
        EXPECT_FALSE(deposit.Health()->IsDead());
    }
}

TEST_F(EntityTest, ChangingSidesStopsTheUnitAndPaysItsOldFaction) {
    const auto unit =
        SpawnUnit("Dummy", Player, {}, "Unit: {disableResources: [{type: test/Gold, value: {amount: 3}}]}");
    const int playerGold = Gold(Player);
    const int rivalGold = Gold(Rival);
    // Gives the unit something to do, so that being idle after the change of faction means that it
    // was stopped.
    unit->move({0, 0, 20}, true, false, false, false);
    EXPECT_EQ(unit->SetFaction(nullptr, Player), ErrorMessage::factionIsFriendly);
    EXPECT_EQ(unit->SetFaction(nullptr, Rival), ErrorMessage::none);

    EXPECT_TRUE(unit->IsIdle());
    EXPECT_EQ(unit->FactionMgr()->FactionID(), Rival);
    EXPECT_EQ(unit->SelectionColor(), Color::Red);
    // The three gold of disableResources go to the faction that loses the unit, and the new one
    // gets nothing.
    EXPECT_EQ(Gold(Player), playerGold + 3);
    EXPECT_EQ(Gold(Rival), rivalGold);

    // An ID that no faction has turns the unit into a free one, without a faction manager.
    unit->SetFactionLocal(nullptr, 7);
    EXPECT_TRUE(unit->IsFree());
    EXPECT_EQ(unit->FactionID(), Free);
    EXPECT_EQ(unit->FactionMgr(), nullptr);
}

TEST_F(EntityTest, AnUpgradedComponentTakesThePlaceAndTheTargetOfTheOldOne) {
    // The replacement has the same code, attack, as the component it supersedes. It strikes
    // directly, without attack objects, for 45.
    Write("templates/Sword.yaml",
          R"(components: {UnitAttack: {code: attack, progressDuration: 0.1, damage: {data: {unit: 45}},
        launcher: {useAttackObjects: false}, formation: {movementFormation: {type: test/Circle}}}})");
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F});
    const auto soldier = SpawnUnit("Soldier", Player, {});
    // The Ref tests false once its component is destroyed, which shows below that the old attack
    // is gone and not just disabled.
    const Ref<IAttackComponent> old = soldier->FirstActiveAttackComponent();
    ASSERT_TRUE(StepUntilHurt(victim));

    soldier->UpgradeComponent(
        {"attack", Engine::Content::Current().Template("Sword").GetComponent<IEntityComponent>()});
    EXPECT_FALSE(old);
    EXPECT_EQ(soldier->AttackComponents().size(), 1U);
    ASSERT_TRUE(StepUntilHurt(victim));
    // 35 are left of 80, so this hit was the 45 of the new component. It came without a new order,
    // which means that the target was handed over. The next hit exceeds 35 and kills.
    EXPECT_EQ(HealthOf(victim), 35);
    EXPECT_FALSE(soldier->IsIdle());
    EXPECT_TRUE(StepUntil([&] { return !victim && soldier->IsIdle(); }, 5));
}

TEST_F(EntityTest, CreationParametersSurviveTheCommand) {
    const auto creator = SpawnUnit("Dummy", Player, {9, 0, 9});
    InitUnitParameters params;
    params.factionID = Rival;
    params.setInitialHealth = true;
    params.initialHealth = 42;
    params.creatorEntityComponent = creator->TasksQueue();
    params.useGotoPosition = true;
    params.gotoPosition = {3.5F, 0, -4};
    auto& units = Service<IUnitManager>();
    ASSERT_EQ(units.CreateUnit(*Template("Dummy").GetComponent<IUnit>(), {}, {}, params), ErrorMessage::none);

    // The newest unit is the last in the list; the creator was added before it.
    const IUnit& made = *units.AllUnits().back();
    EXPECT_EQ(made.FactionID(), Rival);
    EXPECT_EQ(HealthOf(&made), 42);
    EXPECT_EQ(made.CreatorEntityComponent(), creator->TasksQueue());
    EXPECT_LT(Engine::Distance(made.MovementComponent()->Destination(), params.gotoPosition), 0.1);
}

TEST(CreationJsonTest, HasTheMembersThatPeersReadAndRefusesOtherTexts) {
    InitBuildingParameters params;
    params.placedData = {true, {1, 0, 0.5F}};
    const std::string text = params.ToInput().ToJson();
    // The comparison is by prefix and fixes the names, their order and the defaults. It stops
    // right after the digit of x, and the parse below covers the rest of the direction.
    EXPECT_TRUE(text.starts_with(
        R"({"enforceKey":false,"key":0,"factionID":0,"free":false,"setInitialHealth":false,)"
        R"("initialHealth":0,"playerCommand":false,"giveInitResources":false,"buildingCenterKey":-1,)"
        R"("isBuilt":false,"placedData":{"isSegment":true,"segmentDirection":{"x":1)"))
        << text;
    EXPECT_EQ(InitBuildingParametersInput::FromJson(text)->placedData.segmentDirection, Vector3(1, 0, 0.5F));

    // Absent members keep their defaults and a null code is accepted.
    EXPECT_EQ(InitUnitParametersInput::FromJson(R"({"squadCount":3,"creatorEntityComponentCode":null})")
                  ->squadCount,
              3);
    // Broken syntax, a wrong top-level type, wrong member types at either depth and a number far
    // beyond an integer's range must each yield no value instead of a partly filled one.
    for (const char* bad :
         {"", "[]", "{", R"({"key":"one"})", R"({"key":1e30})", R"({"gotoPosition":{"x":true}})"}) {
        EXPECT_FALSE(InitUnitParametersInput::FromJson(bad)) << bad;
    }
}

TEST_F(EntityTest, PickersGoByKindCodeAndUntrimmedCategory) {
    // The category text is split at the comma and the blank is kept, which gives "light" and "
    // fast". Hence "fast" finds nothing, while " fast" does exclude the unit.
    const auto unit = SpawnUnit("Dummy", Player, {}, "Unit: {category: 'light, fast'}");
    const auto accepts = [&](TargetPickerType type, CodeCategoryField options, bool targetUnits = true) {
        EntityTargetPicker picker;
        picker.type = type;
        picker.options = std::move(options);
        picker.targetUnits = targetUnits;
        return picker.IsValidTarget(unit);
    };
    EXPECT_TRUE(accepts(TargetPickerType::allInList, {.codes = {"dummy"}}));
    EXPECT_TRUE(accepts(TargetPickerType::allInList, {.categories = {"light"}}));
    EXPECT_FALSE(accepts(TargetPickerType::allInList, {.categories = {"fast"}}));
    EXPECT_FALSE(accepts(TargetPickerType::allButInList, {.categories = {" fast"}}));
    // The unit flag is decisive even for a picker that takes all.
    EXPECT_FALSE(accepts(TargetPickerType::all, {}, false));
}

TEST_F(EntityTest, ABuildingIsPlacedAndThenBuiltOnceWhateverGivesItFullHealth) {
    std::string story;
    Bus().BuildingPlacedGlobal.Subscribe(
        &listener, [&](IBuilding& building) { story += building.FactionMgr() ? "placed " : "orphaned "; });
    Bus().BuildingBuiltGlobal.Subscribe(&listener, [&] { story += "built "; });

    // Full health is 100. Starting from 1, adding 98 gives 99 and leaves the site unfinished, the
    // next point completes it, and the one after that must not announce it again.
    const auto site = SpawnBuilding("Building", Player, {}, "BuildingHealth: {initialHealth: 1}");
    EXPECT_FALSE(site->CanLaunchTask());
    site->Health()->Add({98, nullptr});
    EXPECT_EQ(story, "placed ");
    site->Health()->Add({1, nullptr});
    site->Health()->Add({1, nullptr});
    // Taking the text out also empties it, so each of the three ways to full health is judged by
    // itself.
    EXPECT_EQ(std::exchange(story, ""), "placed built ");

    SpawnBuilding("Building", Player, {5, 0, 0});
    EXPECT_EQ(std::exchange(story, ""), "placed built ");

    InitBuildingParameters full;
    full.setInitialHealth = true;
    full.initialHealth = 100;
    Copy<Building>(Template("Building"), {10, 0, 0}).Init(Match(), full);
    EXPECT_EQ(story, "placed built ");
}

TEST_F(EntityTest, APlacementInstanceNeitherJoinsTheMatchNorBlocksTheWay) {
    constexpr auto Solid = "NavObstacle: {}, NavigationMeshEntityObstacle: {}";
    auto& ghost = Copy<Building>(Template("Building", Solid));
    // A placement instance carries the same obstacle as the building spawned below, but its
    // obstacle stays off and the instance stays uninitialised.
    ghost.InitPlacementInstance(Match(), {});
    EXPECT_FALSE(ghost.IsInitialized());
    EXPECT_FALSE(Part<Engine::NavObstacle>(ghost).IsEnabled());
    EXPECT_TRUE(Part<Engine::NavObstacle>(*SpawnBuilding("Building", Player, {}, Solid)).IsEnabled());

    SpawnUnit("Dummy", Player, {5, 0, 5}, Solid);
    // Exactly one message: the two buildings carry the same component without complaint, and the
    // unit alone triggers it.
    EXPECT_EQ(
        Logged("[NavigationMeshEntityObstacle] This component can only be attached to an object where a "
               "component that extends 'IBuilding' interface is attached!"),
        1);
}

TEST_F(EntityTest, AResourceBuildingFallsWithItsDeposit) {
    // One object is both building and resource here: the Resource part is swapped for a
    // ResourceBuilding, so the entity has two healths.
    const auto mine = SpawnBuilding("Deposit", Player, {},
                                    R"(Resource: remove, BuildingHealth: {maxHealth: 7, initialHealth: 7},
        ResourceBuilding: {code: mine, model: '@Model', resourceType: test/Gold})");
    auto& deposit = *As<IResource>(mine);
    EXPECT_TRUE(deposit.CanCollect());
    // Health() of such an entity is that of the building, 7, and not that of the deposit.
    EXPECT_EQ(HealthOf(mine), 7);

    // Emptying the deposit has to bring down the building, though nothing touches the building's
    // health directly.
    deposit.GetResourceHealth()->Add({-100, nullptr});
    EXPECT_TRUE(mine->GetBuildingHealth()->IsDead());
}

TEST_F(EntityTest, AStaticBuildingStandsInTheMatchAndIsLeftAlone) {
    Write("templates/test/Ruin.yaml", "components: {StaticBuilding: {}}");
    auto& outside = Copy<StaticBuilding>(Template("Ruin"));
    outside.Init(Match(), {});
    // With the border rule in force Init is refused at this place; the second copy switches the
    // rule off and is accepted.
    EXPECT_FALSE(outside.IsInitialized());

    int announced = 0;
    Bus().EntityInitiatedGlobal.Subscribe(&listener, [&] { ++announced; });
    Copy<StaticBuilding>(Template("Ruin", "StaticBuilding: {enforceInBorder: false}"), {0, 0, 3})
        .Init(Match(), {});
    // Checked before the soldier is spawned, whose own initialisation must not be counted.
    EXPECT_EQ(announced, 1);
    const auto soldier = SpawnUnit("Soldier", Free, {});
    Wait(1);
    // A free soldier three units away finds no target in the ruin.
    EXPECT_TRUE(soldier->IsIdle());
}

} // namespace
} // namespace Testing
