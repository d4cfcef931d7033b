/*
 * Plays out fights in a running match and checks who is attacked, when the strikes land and how
 * much health is left. A test usually spawns victims and attackers with YAML overrides, gives an
 * order or leaves the attackers to find a target, steps time until something happens, and compares
 * health, target, idleness or an error code with numbers worked out beforehand. Those numbers rest
 * on shared template values: a Dummy has 100 health, a Soldier takes 20 with a hit, walks at 5 and
 * strikes once a second. Changing these in the templates therefore shifts many expectations here.
 * Where a test runs several rounds, most begin with StartMatch, so that nothing carries over. The
 * last two tests cover healing and conversion, which use targets in the same way.
 */
#include "warloom/entities/CombatTest.h"
#include "warloom/entities/components/Converter.h"
#include "warloom/entities/components/Healer.h"
#include "warloom/entities/contracts/IUnitHealth.h"

namespace Testing {
namespace {

using AttackTest = CombatTest;

TEST_F(AttackTest, FightersFindApproachAndKillInTheTimeThatTheirNumbersGive) {
    struct Case {
        const char* name;
        float distance;
        float reach;     ///< From centre to centre, once it strikes.
        double firstHit; ///< Seconds of search, walk at 5, wind-up and flight at 20.
    };
    for (const Case& c :
         {Case{"Soldier", 10, 1.5F, 0.2 + 1.7 + 0.25}, Case{"Archer", 11.5F, 7.5F, 0.2 + 0.8 + 0.25 + 0.4},
          Case{"Tower", 8, 8, 0.2 + 0.25 + 0.4}}) {
        SCOPED_TRACE(c.name);
        StartMatch();
        const Ref<IEntity> victim = SpawnUnit("Dummy", Free, {0, 0, c.distance});
        const Ref<IEntity> fighter = c.name == std::string("Tower")
                                         ? Ref<IEntity>(SpawnBuilding(c.name, Player, {}))
                                         : Ref<IEntity>(SpawnUnit(c.name, Player, {}));
        std::vector<double> hits;
        // Attached before any time passes, so that the first hit is in the list and can be
        // measured from the start.
        RecordHits(victim, hits);
        const double start = Engine::Time::Now();

        // A failed ASSERT leaves the whole test, not just this round, so the fighters after it go
        // unchecked; the trace above tells which one failed.
        ASSERT_TRUE(StepUntilHurt(victim));
        EXPECT_FALSE(fighter->IsIdle());
        EXPECT_NEAR(DistanceBetween(fighter, victim), c.reach, 0.35);
        ASSERT_TRUE(StepUntil([&] { return !victim; }, 6));

        // 100 health at 20 a hit makes five hits, with four gaps of a second between the first and
        // the last. Averaging over the four evens out the rounding of each hit to a frame.
        ASSERT_EQ(hits.size(), 5U);
        EXPECT_NEAR(hits[0] - start, c.firstHit, 0.25);
        EXPECT_NEAR((hits[4] - hits[0]) / 4, 1, 3 * FrameSeconds);
        EXPECT_TRUE(fighter->IsIdle());
    }
}

TEST_F(AttackTest, OneHitTakesTheDamageForItsTargetLessArmour) {
    struct Case {
        const char* damage;
        const char* victim;
        int healthAfter;
    };
    for (const Case& c : {
             // Armour comes off the damage and may exceed it: 50 - (20 - 5) = 35, but 50 - (20 -
             // 25) = 55, so the hit heals by 5.
             Case{"", "armor: 5", 35},
             Case{"", "armor: 25", 55},
             Case{"data: {custom: [{code: {codes: [other]}, damage: 1}, {code: {categories: [living]}, "
                  "damage: 40}]}",
                  "", 10},
             Case{"data: {unit: 2147483647}", "armor: -5", 0},
             Case{"enabled: false", "", 50},
             Case{"areaAttackEnabled: true", "", 50},
         }) {
        SCOPED_TRACE(Format("{0} / {1}", c.damage, c.victim));
        StartMatch();
        const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F},
                                      Format("UnitHealth: {{initialHealth: 50, {0} }}", c.victim));
        SpawnUnit("Soldier", Player, {}, Format("UnitAttack: {{damage: {{ {0} }} }}", c.damage));
        // Time for one hit and no more: search 0.2 and wind-up 0.25 put the first near 0.45, and
        // the second would come a second later.
        Wait(1);
        EXPECT_EQ(HealthOf(victim), c.healthAfter);
    }
}

TEST_F(AttackTest, AnAreaHitsEnemiesByBandEvenInCooldownWithTheShooterGone) {
    const auto centre = SpawnUnit("Dummy", Free, {0, 0, 7});
    const auto inner = SpawnUnit("Dummy", Free, {2, 0, 7});
    const auto outer = SpawnUnit("Dummy", Free, {4, 0, 7});
    const auto beyond = SpawnUnit("Dummy", Free, {5.5F, 0, 7});
    const auto ally = SpawnUnit("Dummy", Player, {-2, 0, 7});
    // The bands do not add up. The dummy at 2 takes the 30 of the first band and not 30 + 10, the
    // one at 4 takes the 10 of the second, and the one at 5.5 lies outside both. The ally is
    // spared although it is as near as the inner enemy.
    const auto archer = SpawnUnit("Archer", Player, {}, R"(UnitAttack: {cooldown: {enabled: true}, damage: {
        areaAttackEnabled: true, areaAttackData: [{range: 2, data: {unit: 30}}, {range: 5, data: {unit: 10}}],
        hitEffects: [{effect: test/Spark, faceSource: true}]}})");
    ASSERT_TRUE(StepUntilShot());
    // The arrow is in the air by now. Damage and the hit effect, which is told to face its source,
    // must both cope with an archer that no longer exists when it lands.
    archer->Health()->Destroy2();

    ASSERT_TRUE(StepUntilHurt(centre));
    EXPECT_FALSE(archer);
    EXPECT_EQ(
        (std::vector{HealthOf(centre), HealthOf(inner), HealthOf(outer), HealthOf(beyond), HealthOf(ally)}),
        (std::vector{70, 70, 90, 100, 100}));
}

TEST_F(AttackTest, DamageOverTimeTicksAtOnceAndThenForItsCycles) {
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F}, "UnitHealth: {armor: 5}");
    const auto soldier = SpawnUnit("Soldier", Player, {},
                                   Ordered("engageOptions: {engageOnce: true}, damage: {dotEnabled: true, "
                                           "dotData: {cycles: 3, cycleDuration: 0.5}}"));
    std::vector<double> hits;
    RecordHits(victim, hits);
    AttackOf(soldier).SetTarget(victim.Get(), false);
    Wait(4);

    ASSERT_EQ(hits.size(), 3U);
    // Three ticks have two gaps of 0.5 between them, hence 1 second from first to last.
    EXPECT_NEAR(hits[2] - hits[0], 1, 0.1);
    // Armour counts on each tick: 100 - 3 * (20 - 5) = 55.
    EXPECT_EQ(HealthOf(victim), 55);
    EXPECT_TRUE(victim->GetUnitHealth()->DOTHandlers().empty());
    EXPECT_TRUE(soldier->IsIdle());

    // A health with nothing left to tick rests; a new damage over time, long after, wakes it again.
    victim->GetUnitHealth()->AddDamageOverTime({.cycleDuration = 0.5F, .cycles = 2}, 10, soldier.Get());
    Wait(2);
    EXPECT_EQ(hits.size(), 5U);
    EXPECT_EQ(HealthOf(victim), 35);
}

TEST_F(AttackTest, AWallOrATurnedBackHidesTheTarget) {
    StartMatch({},
               "Wall: {position: [0, 0, 3], layer: Obstacle, components: {BoxCollider: {size: [4, 4, 1]}}}");
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 6});
    SpawnBuilding("Tower", Player, {}, "BuildingAttack: {lineOfSight: {obstacleLayerMask: Obstacle}}");
    // This tower has the victim behind it, outside its angle of 40. Its damage of 1 is a marker: a
    // hit from it would leave a health that is no multiple of 20.
    SpawnBuilding("Tower", Player, {0, 0, 12},
                  "BuildingAttack: {lineOfSight: {angle: 40}, damage: {data: {unit: 1}}}");
    Wait(2);
    EXPECT_EQ(HealthOf(victim), 100);

    Find("Wall").SetActive(false);
    // With the wall gone the first tower needs about 0.2 + 0.25 + 6 / 20 = 0.75 seconds, and its
    // next hit would follow at 1.75, so exactly one lands: 100 - 20 = 80.
    Wait(1.2);
    EXPECT_EQ(HealthOf(victim), 80);
}

TEST_F(AttackTest, TargetsAreRefusedForTheirReason) {
    StartMatch("GameManager: {peaceTimeDuration: 60}");
    const auto soldier = SpawnUnit("Soldier", Player, {}, Ordered("targetPicker: {targetBuildings: false}"));
    const auto dead = SpawnUnit("Dummy", Free, {2, 0, 2});
    dead->Health()->Destroy(false, nullptr);
    // The order of this list matters: the last entry, the one valid target, and the fourth, the
    // friendly one, are picked out by position further down.
    const std::vector<std::pair<IEntity*, ErrorMessage>> cases{
        {soldier, ErrorMessage::invalid},
        {dead, ErrorMessage::healthDead},
        {SpawnUnit("Dummy", Free, {4, 0, 2}, "UnitHealth: {canBeAttacked: false}"),
         ErrorMessage::attackTargetDisabled},
        {SpawnUnit("Dummy", Player, {6, 0, 2}), ErrorMessage::factionIsFriendly},
        {SpawnUnit("Dummy", Rival, {8, 0, 2}), ErrorMessage::gamePeaceTimeActive},
        {SpawnBuilding("Building", Free, {12, 0, 2}), ErrorMessage::targetPickerUndefined},
        {SpawnResource("Deposit", {16, 0, 2}), ErrorMessage::attackTargetRequired},
        {SpawnUnit("Dummy", Free, {20, 0, 2}), ErrorMessage::none},
    };
    for (const auto& [target, answer] : cases) {
        EXPECT_EQ(AttackOf(soldier).IsTargetValid({.target = target}), answer) << Engine::EnumName(answer);
    }

    auto& attackMgr = Service<IAttackManager>();
    SingleLaunchAttackData order{soldier, LaunchAttackTypeMode::specific, "unknown",
                                 As<IFactionEntity>(cases.back().first)};
    // The target is one that was just accepted, so the refusal can come only from the attack code,
    // which the soldier does not have.
    EXPECT_EQ(attackMgr.LaunchAttackLocal(order), ErrorMessage::invalid);
    // An order without a target entity counts as an attack on the ground, which this soldier is
    // not set up for.
    EXPECT_EQ(attackMgr.LaunchAttackLocal(SingleLaunchAttackData{soldier}),
              ErrorMessage::attackTerrainDisabled);
    Vector3 place;
    EXPECT_FALSE(attackMgr.TryGetAttackPosition(nullptr, AttackOf(soldier), nullptr, {}, false, place));

    // In range from the place that comes with it, but a friend: the unit must not set off.
    const Ref<IEntity> friendly = cases[3].first;
    EXPECT_EQ(AttackOf(soldier).SetTargetLocal({.target = {{5, 0, 2}, friendly}}),
              ErrorMessage::factionIsFriendly);
    EXPECT_TRUE(soldier->IsIdle());
}

TEST_F(AttackTest, ACooldownDropsTheTargetAndRefusesOthersUntilItIsOver) {
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F});
    const auto soldier =
        SpawnUnit("Soldier", Player, {}, "UnitAttack: {cooldown: {enabled: true, defaultValueRange: 2}}");
    ASSERT_TRUE(StepUntilHurt(victim));
    EXPECT_TRUE(soldier->IsIdle());
    // The same victim was a valid target a moment ago; while the cooldown runs, the reason given
    // is the cooldown and not something about the victim.
    EXPECT_EQ(AttackOf(soldier).IsTargetValid({.target = victim.Get()}), ErrorMessage::attackTypeInCooldown);

    // The cooldown of 2 is followed by a new search and wind-up, 2 + 0.2 + 0.25 = 2.45, so the
    // next hit falls after 2.1 but before 2.7.
    EXPECT_FALSE(StepUntilHurt(victim, 2.1));
    EXPECT_TRUE(StepUntilHurt(victim, 0.6));
}

TEST_F(AttackTest, ASpecialAttackTakesTheTargetOverAndHandsItBack) {
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F});
    const auto soldier =
        SpawnUnit("Soldier", Player, {}, R"(UnitAttack#2: {code: special, isActive: false, revert: false,
        progressDuration: 0.1, damage: {data: {unit: 33}}, launcher: {useAttackObjects: false},
        formation: {movementFormation: {type: test/Circle}}})");
    IAttackComponent& usual = *soldier->AttackComponentsDic().At("attack");
    IAttackComponent& special = *soldier->AttackComponentsDic().At("special");
    ASSERT_TRUE(StepUntilHurt(victim));

    // A locked attack refuses the switch and leaves the usual one in charge; the same call
    // succeeds once the lock is off.
    special.LockAttackAction(true, true);
    EXPECT_EQ(special.SwitchAttackAction(true), ErrorMessage::attackTypeLocked);
    special.LockAttackAction(false, true);
    EXPECT_EQ(special.SwitchAttackAction(true), ErrorMessage::none);
    EXPECT_FALSE(usual.IsActive());

    ASSERT_TRUE(StepUntilHurt(victim));
    EXPECT_EQ(HealthOf(victim), 100 - 20 - 33);
    // One special strike is enough to hand over again: the usual attack is active and still has
    // the victim, without a new order or search.
    EXPECT_EQ(soldier->FirstActiveAttackComponent(), &usual);
    EXPECT_EQ(usual.Target().instance, victim);
}

TEST_F(AttackTest, OnlyAnIdleUnitWithAnActiveAttackStrikesBack) {
    const auto bully = SpawnUnit("Dummy", Free, {0, 0, 5});
    const auto idle = SpawnUnit("Soldier", Player, {}, Ordered("revert: false"));
    const auto disarmed = SpawnUnit("Soldier", Player, {3, 0, 0}, Ordered("isActive: false"));
    const auto walking = SpawnUnit("Soldier", Player, {-3, 0, 0}, Ordered());
    walking->move({-30, 0, 0}, true, false, false, false);
    for (const auto& unit : {idle, disarmed, walking}) {
        // Naming the bully as the source of the lost point is what gives a unit someone to strike
        // back at.
        unit->Health()->Add({-1, bully});
    }

    // No time has passed since the hits, so these look at the units' immediate answer to them.
    EXPECT_TRUE(disarmed->IsIdle());
    EXPECT_FALSE(AttackOf(walking).HasTarget());
    // The idle soldier must kill the bully by itself: a walk of (5 - 1.5) / 5 = 0.7 seconds, a
    // wind-up and five hits a second apart take about 5 of the 7 seconds.
    EXPECT_TRUE(StepUntil([&] { return !bully; }, 7));
}

TEST_F(AttackTest, AnAttackMoveFightsOnTheWayExceptForThePlayerWithoutAutobattle) {
    struct Case {
        int faction;
        bool autobattle;
        bool fights;
    };
    // The setting binds the player's units alone: the Free soldier fights without it, the player's
    // only with it.
    for (const Case& c : {Case{Free, false, true}, Case{Player, true, true}, Case{Player, false, false}}) {
        SCOPED_TRACE(Format("faction {0}, autobattle {1}", c.faction, c.autobattle));
        // The bystander is a Rival, which peace time would shield, so there is none.
        StartMatch("GameManager: {peaceTimeDuration: 0}");
        Host().autobattle = c.autobattle;
        const Vector3 goal{0, 0, 40};
        const auto bystander = SpawnUnit("Dummy", Rival, {3, 0, 20});
        const auto soldier = SpawnUnit("Soldier", c.faction, {});
        soldier->move(goal, false, true, true, false);
        EXPECT_TRUE(AttackOf(soldier).IsAttackMoveActive());

        ASSERT_TRUE(StepUntil([&] { return soldier->IsIdle(); }, 20));
        // Reached in all three cases: a fight on the way delays the attack-move but does not end
        // it, and the flag clears on arrival.
        EXPECT_LT(Engine::Distance(soldier->Object().Position(), goal), 0.2);
        EXPECT_EQ(HealthOf(bystander), c.fights ? 0 : 100);
        EXPECT_FALSE(AttackOf(soldier).IsAttackMoveActive());
    }
}

TEST_F(AttackTest, AUnitThatWasBusyWhenAutobattleBeganStillFinds) {
    const auto enemy = SpawnUnit("Dummy", Free, {3, 0, 25});
    const auto soldier = SpawnUnit("Soldier", Player, {});
    soldier->move({0, 0, 8}, true, false, false, false);
    // At speed 5 the soldier is some 2.5 into its walk of 8, and so still busy when autobattle
    // comes on.
    Wait(0.5);
    Host().autobattle = true;
    soldier->move({0, 0, 40}, false, true, true, false);
    // The enemy stands 3 off the way, so the attack-move must look for targets as it goes, even
    // though the soldier was not idle when the setting changed.
    EXPECT_TRUE(StepUntilHurt(enemy, 8));
}

// Sphere obstacles take the places around each enemy out to their size; rings lie at 1.2, 2.2, 3.2... from
// its centre, and the soldier strikes from up to 4.5. The near enemy's first free ring, at 5.2, is out of
// range: a soldier that stands in range of it already takes it and fights from where it stands, and one that
// must walk passes it over for the far enemy, whose ring at 3.2 is free.
TEST_F(AttackTest, ASearchTakesAnEnemyInRangeWhereTheUnitStandsOrElseOneWithAFreePlaceInRange) {
    const auto ringed = [this](Vector3 at, float size) {
        return SpawnUnit("Dummy", Free, at,
                         Format("SearchSphereObstacle: {{size: {0}, playerCommandOnly: false}}", size));
    };
    const Ref<IEntity> near = ringed({1, 0, 1}, 4.7F);
    const Ref<IEntity> far = ringed({1, 0, 7}, 2.7F);
    for (const bool inRange : {true, false}) {
        SCOPED_TRACE(inRange);
        // In range means 3 from the near enemy. The other start is 10 from the near one and about
        // 11.7 from the far one, so choosing by distance alone would pick the wrong enemy.
        const Vector3 start(inRange ? 1 : 11, 0, inRange ? -2 : 1);
        const auto soldier =
            SpawnUnit("Soldier", Player, start, "UnitAttack: {formation: {unitStoppingDistance: [0.7, 4]}}");
        ASSERT_TRUE(StepUntil([&] { return AttackOf(soldier).HasTarget(); }, 1));
        const IMovementComponent& movement = *soldier->MovementComponent();
        if (inRange) {
            EXPECT_EQ(AttackOf(soldier).Target().instance, near.Get());
            // It fights from where it stands, so it must not have been given a place to walk to.
            EXPECT_FALSE(movement.HasTarget());
            EXPECT_LT(Engine::Distance(soldier->Object().Position(), start), 0.1F);
        } else {
            EXPECT_EQ(AttackOf(soldier).Target().instance, far.Get());
            EXPECT_NEAR(Engine::Distance(movement.Destination(), far->Object().Position()), 3.2F, 0.01F);
        }
        // Both rounds share the two enemies and there is no new match, so the first soldier has to
        // be gone before the second searches.
        Engine::DestroyNow(&soldier->Object());
    }
}

// The same ring of taken places, out to 4.7: only the player's order walks the soldier to the nearest free
// one, at 5.2, out of range; the game's is refused where the soldier stands.
TEST_F(AttackTest, AnOrderWithNoFreePlaceInRangeWalksTheUnitForThePlayerAlone) {
    const Ref<IEntity> ringed =
        SpawnUnit("Dummy", Free, {1, 0, 1}, "SearchSphereObstacle: {size: 4.7, playerCommandOnly: false}");
    for (const bool playerCommand : {false, true}) {
        SCOPED_TRACE(playerCommand);
        // Both starts are equally far from the enemy, about 12.8, but on opposite sides, since the
        // first soldier is still there in the second round.
        const Vector3 start(playerCommand ? 9 : -7, 0, -9);
        const auto soldier =
            SpawnUnit("Soldier", Player, start, Ordered("formation: {unitStoppingDistance: [0.7, 4]}"));
        AttackOf(soldier).SetTarget(ringed.Get(), playerCommand);
        // Even the player's order leaves no target behind: it turns into a plain walk to the free
        // place.
        EXPECT_FALSE(AttackOf(soldier).HasTarget());
        const IMovementComponent& movement = *soldier->MovementComponent();
        ASSERT_EQ(movement.HasTarget(), playerCommand);
        if (playerCommand) {
            EXPECT_NEAR(Engine::Distance(movement.Destination(), ringed->Object().Position()), 5.2F, 0.01F);
        }
    }
}

// The same ring of taken places, out to 4.7, around an enemy that the soldier took in range and that is then
// put 10 from it: there is nowhere in range to strike from. The soldier waits a moment for a place, then lets
// go, and takes an enemy that it can reach or, on an attack-move, walks on to where it was going; a wait
// broken off, while it turns back to its enemy, is counted again from its start.
TEST_F(AttackTest, AUnitWhoseTargetIsOutOfRangeWithNoFreePlaceInRangeLetsGo) {
    for (const bool attackMove : {false, true}) {
        SCOPED_TRACE(attackMove);
        StartMatch("GameManager: {peaceTimeDuration: 0}");
        // On the attack-move the soldier belongs to the player, so without autobattle it would
        // pass the enemy by.
        Host().autobattle = attackMove;
        const Ref<IEntity> ringed = SpawnUnit("Dummy", Free, {1, 0, 1},
                                              "SearchSphereObstacle: {size: 4.7, playerCommandOnly: false}");
        // Get makes both branches plain pointers, which the conditional needs for a common type.
        // On the attack-move there is no second enemy, so walking on is all that is left to do.
        const Ref<IEntity> reachable = attackMove ? nullptr : SpawnUnit("Dummy", Free, {9, 0, -2}).Get();
        const Vector3 goal{1, 0, -30};
        const auto soldier = SpawnUnit("Soldier", Player, {1, 0, -1.5F},
                                       "UnitAttack: {formation: {unitStoppingDistance: [0.7, 4]}}");
        if (attackMove) {
            soldier->move(goal, false, true, true, false);
        }
        ASSERT_TRUE(StepUntil([&] { return AttackOf(soldier).Target().instance == ringed.Get(); }, 1));
        // The place noted next is where the enemy is put 10 away from, so the soldier must have
        // stopped first.
        ASSERT_TRUE(StepUntil([&] { return !soldier->MovementComponent()->HasTarget(); }, 1));
        const Vector3 standing = soldier->Object().Position();
        ASSERT_EQ(ringed->MovementComponent()->SetPosition(standing + Vector3(0, 0, 10)), ErrorMessage::none);
        Wait(1.5);
        EXPECT_EQ(AttackOf(soldier).Target().instance, ringed.Get()) << "a place may still come free";
        // Turned away, it turns back before it asks for a place again, and its wait begins anew.
        soldier->Object().SetRotation(Engine::LookRotation(Vector3(0, 0, -1)));
        // By now 2.5 seconds have gone since the enemy was moved. The next test shows that an
        // unbroken wait ends between 1.6 and 2.2, so the target is still held only because turning
        // back restarted the count.
        Wait(1);
        EXPECT_EQ(AttackOf(soldier).Target().instance, ringed.Get()) << "a wait broken off begins anew";

        if (attackMove) {
            ASSERT_TRUE(StepUntil([&] { return soldier->IsIdle(); }, 10));
            EXPECT_LT(Engine::Distance(soldier->Object().Position(), goal), 0.2);
        } else {
            EXPECT_TRUE(StepUntilHurt(reachable, 5));
        }
        EXPECT_NE(AttackOf(soldier).Target().instance, ringed.Get());
    }
}

// The same wait while the enemy walks, out of reach, and after it halts: keeping up with it and the check for
// a strike each ask for a place, and once it halts only the latter does. The wait runs on across the halt.
TEST_F(AttackTest, AWaitForAPlaceInRangeRunsOnWhenTheEnemyHalts) {
    StartMatch("GameManager: {peaceTimeDuration: 0}");
    const Ref<Unit> ringed =
        SpawnUnit("Dummy", Free, {1, 0, 1},
                  "SearchSphereObstacle: {size: 4.7, playerCommandOnly: false}, UnitMovement: {speed: 0.4}");
    const auto soldier = SpawnUnit("Soldier", Player, {1, 0, -1.5F},
                                   "UnitAttack: {formation: {unitStoppingDistance: [0.7, 4]}}");
    ASSERT_TRUE(StepUntil([&] { return AttackOf(soldier).Target().instance == ringed.Get(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return !soldier->MovementComponent()->HasTarget(); }, 1));
    const Vector3 standing = soldier->Object().Position();
    ASSERT_EQ(ringed->MovementComponent()->SetPosition(standing + Vector3(0, 0, 10)), ErrorMessage::none);
    // It walks sideways from a point 10 away, so it never comes nearer than that. At speed 0.4 the
    // 4 units take 10 seconds, which leaves it walking when it is stopped below.
    ringed->move(standing + Vector3(4, 0, 10), false, false, false, false);
    Wait(1.2);
    ASSERT_TRUE(ringed->MovementComponent()->HasTarget()) << "it still walks";
    ringed->MovementComponent()->Stop();
    Wait(0.4);
    EXPECT_EQ(AttackOf(soldier).Target().instance, ringed.Get()) << "a place may still come free";
    // This makes 2.2 seconds in all, but only 1 since the halt. A wait started afresh at the halt
    // would still be running, and the target still held.
    Wait(0.6);
    EXPECT_NE(AttackOf(soldier).Target().instance, ringed.Get());
}

TEST_F(AttackTest, ASlowerTargetIsRunDownAndAFasterOneGivenUp) {
    for (const float speed : {1.0F, 12.0F}) {
        SCOPED_TRACE(speed);
        StartMatch();
        // It starts 1.2 from the soldier, within reach, so the first strike lands before the chase
        // and leaves 80.
        const auto prey =
            SpawnUnit("Dummy", Free, {0, 0, -38.8F}, Format("UnitMovement: {{speed: {0} }}", speed));
        const auto soldier = SpawnUnit("Soldier", Player, {0, 0, -40}, Ordered());
        AttackOf(soldier).SetTarget(prey.Get(), true);
        ASSERT_TRUE(StepUntilHurt(prey));
        prey->move({0, 0, 55}, false, false, false, false);

        ASSERT_TRUE(StepUntil([&] { return !AttackOf(soldier).HasTarget(); }, 15));
        // Against the soldier's speed of 5, the prey at 1 is caught and killed, while the one at
        // 12 draws away and keeps the 80 of the first strike.
        EXPECT_EQ(HealthOf(prey), speed < 5 ? 0 : 80);
    }
}

TEST_F(AttackTest, ATargetThatVanishesUnseenLeavesItsAttackerIdle) {
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F});
    const auto soldier = SpawnUnit("Soldier", Player, {});
    ASSERT_TRUE(StepUntilHurt(victim));
    // The object is removed outright, without going through its health, and the soldier has a
    // single step to notice that its target is gone.
    Engine::DestroyNow(&victim->Object());
    Step();
    EXPECT_TRUE(soldier->IsIdle());
}

TEST_F(AttackTest, AnAttackLeftWithoutATargetRunsOutItsReloadAndStrikesTheNextItIsGiven) {
    // Ordered within the reload, the next strike waits for it; ordered long after, only for the wind-up.
    for (const double delay : {0.2, 2.0}) {
        SCOPED_TRACE(delay);
        StartMatch();
        const auto first = SpawnUnit("Dummy", Free, {0, 0, 1.2F});
        // About 1.25 from the soldier and so already in reach: no walk adds to the time measured
        // below.
        const auto next = SpawnUnit("Dummy", Free, {0.6F, 0, 1.1F});
        auto& attack = AttackOf(SpawnUnit("Soldier", Player, {}, Ordered()));
        std::vector<double> firstHits;
        std::vector<double> nextHits;
        RecordHits(first, firstHits);
        RecordHits(next, nextHits);
        attack.SetTarget(first.Get(), true);
        ASSERT_TRUE(StepUntil([&] { return firstHits.size() == 5; }, 6));
        const double kill = firstHits.back();

        Wait(delay);
        EXPECT_FALSE(attack.HasTarget());
        // The neighbour was in reach all along; the attack must not turn to it unasked.
        EXPECT_TRUE(nextHits.empty());
        const double order = Engine::Time::Now();
        attack.SetTarget(next.Get(), true);
        ASSERT_TRUE(StepUntilHurt(next));
        // The reload of 0.75 runs from the last strike even without a target. An order 0.2 after
        // the kill strikes at 0.75 + 0.25 = 1 after it; an order 2 seconds after finds the reload
        // long over and strikes 0.25 later.
        EXPECT_NEAR(nextHits[0], std::max(order, kill + 0.75) + 0.25, 2 * FrameSeconds);
    }
}

TEST_F(AttackTest, ALaunchWaitsForItsTriggerAndAStopCallsItOff) {
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 1.2F});
    auto& attack = AttackOf(SpawnUnit("Soldier", Player, {}, Ordered("delayTriggerEnabled: true")));
    attack.SetTarget(victim.Get(), true);
    // Far longer than the wind-up of 0.25, so it is the missing trigger that holds the strike
    // back.
    EXPECT_FALSE(StepUntilHurt(victim, 1));

    EXPECT_EQ(attack.CancelAttackAction(true), ErrorMessage::none);
    // A trigger that comes while nothing is under way must not be saved up: the attack ordered
    // next still waits for one of its own.
    attack.TriggerAttack();
    attack.SetTarget(victim.Get(), true);
    EXPECT_FALSE(StepUntilHurt(victim, 1));

    attack.TriggerAttack();
    // A few steps suffice because the wind-up ran out during the second of waiting; the trigger
    // was all that was left.
    Step(3);
    EXPECT_EQ(HealthOf(victim), 80);
}

TEST_F(AttackTest, OneAttackOnTheGroundEndsInIdleness) {
    const auto victim = SpawnUnit("Dummy", Free, {0, 0, 20});
    const auto soldier = SpawnUnit("Soldier", Player, {},
                                   Ordered("requireTarget: false, damage: {areaAttackEnabled: true, "
                                           "areaAttackData: [{range: 2, data: {unit: 7}}]}"));
    // The spot is 1 from the victim, inside the band of 2, so the victim is hurt by the area
    // without being the target.
    AttackOf(soldier).SetTarget(
        {.target = Vector3(1, 0, 20), .playerCommand = true, .allowTerrainAttack = true});
    EXPECT_FALSE(soldier->IsIdle());

    Wait(7);
    // The strike comes after about 4 seconds, a walk of some 18.5 at speed 5 and the wind-up. A
    // repeat each second would have left 86 or less by now; 93 shows that there was one.
    EXPECT_EQ(HealthOf(victim), 93);
    EXPECT_TRUE(soldier->IsIdle());
}

TEST_F(AttackTest, AGroupOrderGivesEachUnitAPlaceOfItsOwnAndReachesBuildings) {
    const auto victim =
        SpawnUnit("Dummy", Free, {0, 0, 20}, "UnitHealth: {maxHealth: 9999, initialHealth: 9999}");
    std::vector<Ref<IEntity>> group;
    for (const float x : {-6.0F, -2.0F, 2.0F}) {
        group.emplace_back(SpawnUnit("Soldier", Player, {x, 0, 0}, Ordered()));
    }
    for (const float x : {-5.0F, 5.0F}) {
        group.emplace_back(SpawnBuilding("Tower", Player, {x, 0, 24},
                                         "BuildingAttack: {targetFinderData: {enabled: false}}"));
    }
    Service<IAttackManager>().LaunchAttack(GroupLaunchAttackData{
        .source = group, .targetEntity = victim, .targetPosition = {0, 0, 20}, .playerCommand = true});

    // Read straight after the order, with no step between: the places are dealt out as it is
    // given.
    EXPECT_GT(Engine::Distance(group[0]->MovementComponent()->Destination(),
                               group[1]->MovementComponent()->Destination()),
              0.4);
    Wait(7);
    for (const IEntity* attacker : group) {
        EXPECT_GT(AttackOf(attacker).Damage().DamageDealt(), 0) << attacker->Code();
    }
}

TEST_F(AttackTest, AttackersAimAtTheNearestAimPointOrFallBackWhenNoneIsSet) {
    const auto source = SpawnUnit("Dummy", Player, {20, 0, 0});
    // Spawned at the origin, so the points written in the template are also their places in the
    // world.
    const auto aimOf = [&](std::string_view getter) {
        return SpawnUnit(
                   Template("Dummy", getter, "West: {position: [-2, 1, 0]}, East: {position: [2, 1, 0]}"),
                   Free, {})
            ->GetUnitHealth()
            ->GetAttackTargetPosition(source);
    };
    EXPECT_EQ(aimOf("FactionEntityClosestAttackPositionGetter: {attackPositions: ['@West', '@East']}"),
              Vector3(2, 1, 0));
    // A fixed aim point is used with its offset added, (-2, 1, 0) + (0, 1, 0), although the other
    // side is nearer to the source.
    EXPECT_EQ(aimOf("FactionEntityAttackTargetGetter: {attackTargetPosition: '@West', offset: [0, 1, 0]}"),
              Vector3(-2, 2, 0));
    // With no point assigned, the unit's own position is the answer, together with a single logged
    // error.
    EXPECT_EQ(aimOf("FactionEntityAttackTargetGetter: {}"), Vector3());
    EXPECT_EQ(Logged("The 'Attack Target Position' must be assigned!"), 1);
}

TEST_F(AttackTest, TheWeaponShowsWithATargetAndTurnsToIt) {
    const auto victim = SpawnUnit("Dummy", Free, {5, 0, 0}, "UnitHealth: {initialHealth: 20}");
    const auto tower = SpawnBuilding("Tower", Player, {},
                                     "BuildingAttack: {inProgressObject: '@Model', weapon: {toggleType: "
                                     "hasTarget, smoothRotation: false}}");
    const SceneObject& gun = *tower->Model();
    EXPECT_FALSE(gun.IsActiveSelf());
    ASSERT_TRUE(StepUntilShot());
    EXPECT_TRUE(gun.IsActiveSelf());
    EXPECT_NEAR(gun.Forward().x, 1, 0.01);

    ASSERT_TRUE(StepUntil([&] { return !victim; }, 1));
    // The tower needs one more step after the death to drop its target, hide the gun and turn it
    // back.
    Step();
    EXPECT_FALSE(gun.IsActiveSelf());
    EXPECT_NEAR(gun.Forward().z, 1, 0.01);
}

TEST_F(AttackTest, AGunLeftWithoutATargetTurnsBackToRestAtItsOwnPace) {
    const auto victim = SpawnUnit("Dummy", Free, {5, 0, 0}, "UnitHealth: {initialHealth: 20}");
    const auto tower = SpawnBuilding("Tower", Player, {}, "BuildingAttack: {inProgressObject: '@Model'}");
    const SceneObject& gun = *tower->Model();
    ASSERT_TRUE(StepUntilShot());
    ASSERT_TRUE(StepUntil([&] { return !victim; }, 1));
    // How far the gun still points towards the victim: 1 would be straight at it and 0 is at rest.
    // With smoothing left on it need not have turned all the way.
    const float turnedAway = gun.Forward().x;
    EXPECT_GT(turnedAway, 0.1);

    Step();
    EXPECT_LT(gun.Forward().x, turnedAway); // Already on its way back, a little each frame.
    EXPECT_GT(gun.Forward().x, 0.05);
    Wait(3);
    // Nothing here ties the gun to having a target, so unlike in the test before it stays in
    // sight.
    EXPECT_TRUE(gun.IsActiveSelf());
    EXPECT_NEAR(gun.Forward().z, 1, 0.01);
}

TEST_F(AttackTest, AHealerWalksUpToAHurtFriendAndHealsItWhole) {
    const auto patient = SpawnUnit("Dummy", Player, {0, 0, 8}, "UnitHealth: {initialHealth: 70}");
    const auto enemy = SpawnUnit("Dummy", Free, {3, 0, 0}, "UnitHealth: {initialHealth: 70}");
    const auto medic = SpawnUnit(
        "Dummy", Player, {}, R"(UnitHealth: {initialHealth: 70}, Healer: {code: heal, healthPerProgress: 10,
        progressDuration: 0.5, stoppingDistance: 1.5, progressMaxDistance: 2, targetFinderData: {enabled: true, reloadTime: 0.2}})");

    ASSERT_TRUE(StepUntil([&] { return HealthOf(patient) > 70; }, 3));
    // The first step has just brought 80. At one step every 0.5 seconds a single further one falls
    // within 0.8, giving 90.
    Wait(0.8);
    EXPECT_EQ(HealthOf(patient), 90);
    Wait(2);
    // The patient stops at its full 100. The enemy and the medic are hurt just as badly, but the
    // healer passes over both the other faction and itself.
    EXPECT_EQ((std::vector{HealthOf(patient), HealthOf(enemy), HealthOf(medic)}), (std::vector{100, 70, 70}));
    EXPECT_TRUE(medic->IsIdle());
    EXPECT_EQ(Part<Healer>(*medic).IsTargetValid({.target = patient.Get()}),
              ErrorMessage::targetHealthtMaxReached);
}

TEST_F(AttackTest, AConverterWinsItsTargetOverAfterOneStep) {
    const auto loyal = SpawnUnit("Dummy", Rival, {-2, 0, 0}, "Unit: {isFactionLocked: true}");
    const auto convert = SpawnUnit("Dummy", Rival, {2, 0, 0});
    const auto priest = SpawnUnit("Dummy", Player, {},
                                  "Converter: {code: convert, progressDuration: 9, progressMaxDistance: 2}");
    EXPECT_EQ(priest->SetTargetFirst({.target = loyal.Get(), .playerCommand = true}),
              ErrorMessage::factionLocked);

    // Given before the target, since it applies to the next progress: 2 seconds in place of the 9
    // configured, and for this one target.
    Part<Converter>(*priest).SetNextProgressData({2}, convert, true);
    EXPECT_EQ(priest->SetTargetFirst({.target = convert.Get(), .playerCommand = true}), ErrorMessage::none);
    Wait(1.9);
    EXPECT_EQ(convert->FactionID(), Rival);
    // The checks at 1.9 and 2.2 seconds lie on either side of the 2. The convert stands exactly at
    // the largest distance allowed, so no walk is added.
    Wait(0.3);
    EXPECT_EQ(convert->FactionID(), Player);
    EXPECT_TRUE(priest->IsIdle());
}

} // namespace
} // namespace Testing
