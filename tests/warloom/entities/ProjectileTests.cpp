/*
 * Fires projectiles in small staged matches and checks what becomes of them through the victim's
 * health, the times of its hits and the number still in flight. Most tests go through Shoot, which
 * writes an arrow template, spawns both units and steps until the shot is out, so a test starts
 * with the projectile just launched. The launcher test builds its own archer, because it varies
 * the list of sources and has to listen for hits before the attack begins.
 */
#include "warloom/entities/CombatTest.h"

namespace Testing {
namespace {

class ProjectileTest : public CombatTest {
protected:
    /// Starts a match in which an archer fires once at a victim 7 away, with a variant of the arrow.
    void Shoot(std::string_view arrowFields, std::string_view sourceFields = {},
               std::string_view name = "Archer") {
        StartMatch();
        // The counter gives each call a template path of its own, so a second shot in one test
        // does not overwrite the arrow of the first.
        const std::string arrow = Format("arrows/Arrow{0}", ++arrows);
        Write(Format("templates/{0}.yaml", arrow),
              Format("{{base: test/Arrow, components: {{AttackObject: {{ {0} }} }} }}", arrowFields));
        victim = SpawnUnit("Dummy", Free, {0, 0, 7});
        const std::string attack = Format("engageOptions: {{engageOnce: true}}, launcher: {{sources: "
                                          "[{{attackObject: {0}, launchPosition: '@', {1} }}]}}",
                                          arrow, sourceFields);
        archer = SpawnUnit("Archer", Player, {}, Format("Unit: {{_name: {0} }}, {1}", name, Ordered(attack)));
        AttackOf(archer).SetTarget(victim.Get(), true);
        // A failed ASSERT in a helper returns from the helper alone, so the calling test still
        // runs on when no shot came.
        ASSERT_TRUE(StepUntilShot());
    }

    Ref<Unit> victim;
    Ref<Unit> archer;
    int arrows = 0;
};

TEST_F(ProjectileTest, OneInFlightOutlivesItsShooterAndOneInItsDelayDoesNot) {
    Shoot("");
    archer->Health()->Destroy(false, nullptr);
    Wait(1);
    EXPECT_FALSE(archer);
    // One arrow takes 20 of the victim's 100, and it lands after its shooter is gone.
    EXPECT_EQ(HealthOf(victim), 80);

    Shoot("", "launchDelayTime: 0.5, postDelayTime: 0.5");
    archer->Health()->Destroy(false, nullptr);
    EXPECT_EQ(ProjectilesInFlight(), 0);
}

TEST_F(ProjectileTest, ItHitsByItsRules) {
    struct Case {
        const char* what;
        const char* arrow;
        const char* source;
        const char* shooter;
        int healthAfter;
    };
    // With speed 1 and a life of 1 an arrow covers 1 of the 7 units, so the plain one misses,
    // while the homing one still deals its 20 when its life ends. The flame is not disabled by its
    // first hit and strikes in three frames: 100 - 3 * 20 = 40.
    for (const Case& c : {
             Case{"spent on the way", "speed: 1, defaultLifeTime: 1", "", "Archer", 100},
             Case{"homing, spent on the way", "speed: 1, defaultLifeTime: 1, followTarget: true", "",
                  "Archer", 80},
             Case{"after a delay of whole frames", "", "launchDelayTime: 0.1, postDelayTime: 0.2", "Archer",
                  80},
             Case{"a flame, in each of three frames",
                  "speed: 1, defaultLifeTime: 0.12, disableOnDamage: false", "", "Firebat", 40},
         }) {
        SCOPED_TRACE(c.what);
        Shoot(c.arrow, c.source, c.shooter);
        Wait(2);
        EXPECT_EQ(HealthOf(victim), c.healthAfter);
        EXPECT_EQ(ProjectilesInFlight(), 0);
    }
}

TEST_F(ProjectileTest, ItFollowsItsCurveAndFliesStraightDownWithoutOne) {
    // The curve peaks at 1 halfway and is scaled by 2, so six steps after the shot the arrow
    // should be near height 2.
    Shoot("mainMvtCurve: {curve: [[0, 0], [0.5, 1], [1, 0]], heightMultiplier: 2}");
    const Ref<IAttackObject> arrow = Service<IAttackManager>().ActiveAttackObjects().At("arrow").front();
    Step(6);
    EXPECT_NEAR(arrow->Object().Position().y, 2, 0.2);

    const auto below = SpawnUnit("Dummy", Free, {30, 0, 0});
    // The tower stands 5 above its target at the same x and z, so the flight has no horizontal
    // part to take a direction from.
    SpawnBuilding("Tower", Player, {30, 5, 0});
    EXPECT_TRUE(StepUntilHurt(below));
}

TEST_F(ProjectileTest, ALauncherFiresItsSourcesByItsTypeAndAlwaysCompletes) {
    constexpr auto Three = R"([{attackObject: test/Arrow, launchPosition: '@', postDelayTime: 0.1},
        {attackObject: test/Arrow, launchPosition: '@'}, {attackObject: test/Arrow, launchPosition: '@', postDelayTime: 0.1}])";
    struct Case {
        const char* type;
        const char* sources;
        int hits;
        bool together = false;
    };
    for (const Case& c :
         {Case{"inOrder", Three, 3}, Case{"simultaneous", Three, 3, true}, Case{"random", Three, 1},
          Case{"inOrder", "[]", 0}, Case{"simultaneous", "[]", 0}, Case{"random", "[]", 0},
          Case{"inOrder",
               "[{attackObject: test/Arrow}, {launchPosition: '@'}, {attackObject: test/Arrow, "
               "launchPosition: '@'}]",
               1}}) {
        SCOPED_TRACE(Format("{0} {1}", c.type, c.sources));
        StartMatch();
        victim = SpawnUnit("Dummy", Free, {0, 0, 7});
        archer =
            SpawnUnit("Archer", Player, {},
                      Ordered(Format(
                          "engageOptions: {{engageOnce: true}}, launcher: {{launchType: {0}, sources: {1} }}",
                          c.type, c.sources)));
        std::vector<double> hits;
        // Listening has to start before the target is set, or the first hit could be missed.
        RecordHits(victim, hits);
        AttackOf(archer).SetTarget(victim.Get(), true);
        Wait(2);

        ASSERT_EQ(std::ssize(hits), c.hits);
        EXPECT_TRUE(archer->IsIdle());
        if (c.hits > 1) {
            EXPECT_EQ(hits.front() == hits.back(), c.together);
        }
    }
}

} // namespace
} // namespace Testing
