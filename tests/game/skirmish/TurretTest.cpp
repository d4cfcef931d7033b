/*
 * Puts one turret and two rival workers on the skirmish map, lets four seconds of game time pass,
 * and tells from the workers' health which of them the turret reached.
 */
#include "game/skirmish/SkirmishTest.h"
#include "warloom/entities/contracts/IEntityHealth.h"

namespace Testing {
namespace {

using TurretTest = SkirmishTest;

TEST_F(TurretTest, ATurretFiresAtAnEnemyAsFarAsItsDescriptionSays) {
    const Vector3 turret{-40, 0, -62}; // Beside the player's headquarters.
    Build("Turret", turret);
    const struct {
        float distance;
        bool shot;
    } cases[] = {{13.5F, true}, {16, false}};
    std::vector<Ref<IUnit>> targets;
    for (const auto& test : cases) {
        // A rival's worker, which does not fight back.
        targets.emplace_back(&Spawn("Worker", turret + Vector3(0, 0, test.distance), 1));
    }
    Wait(4);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].distance);
        // The reference is tested before the next line reads through it.
        ASSERT_TRUE(targets[i]);
        // Full health means not shot, hence the negation: 13.5 away must have lost health, 16 away
        // none.
        EXPECT_EQ(targets[i]->Health()->HasMaxHealth(), !cases[i].shot);
    }
}

} // namespace
} // namespace Testing
