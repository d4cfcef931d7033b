/*
 * Runs particle systems and the fog of war for set stretches of game time and reads their state
 * directly, without capturing a picture. The particle tests follow emission, the death of the last
 * particle and the trigger event. The fog tests move, resize or switch off revealers, let frames
 * pass so that sight is worked out again, and then read densities, where 0 is in sight and the
 * densities set in the scene stand for explored and unexplored ground.
 */
#include "engine/core/Workers.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/ParticleSystem.h"
#include "support/AppTest.h"

namespace {

using namespace Engine;

using ParticleTest = Testing::AppTest;
using FogTest = Testing::AppTest;

TEST_F(ParticleTest, AShortEffectStartsWhereItWasPutAndStopsWithItsLastParticle) {
    StartScene("children: {Hit: {components: {ParticleSystem: {burst: 5, rate: 10, duration: 1, lifetime: 2, "
               "speed: 0}}}}");
    auto& hit = Find<ParticleSystem>("Hit");
    EXPECT_FALSE(hit.IsStopped());
    // The system plays from the start, but its burst must wait for the first frame, so the new
    // position counts even for the first particle.
    hit.Object().SetPosition({7, 0, 0});
    Wait(1.5);
    // A burst of 5 and 10 a second for 1 second make 15. None has died yet, as each lives for 2
    // seconds.
    EXPECT_NEAR(hit.Particles().size(), 15, 1);
    EXPECT_EQ(hit.Particles().front().position, Vector3(7, 0, 0));
    // Emission ended after 1 second, but the system counts as stopped only when its last particle
    // is gone, by 1 + 2 = 3 seconds.
    EXPECT_FALSE(hit.IsEmitting() || hit.IsStopped());
    Wait(1.6);
    EXPECT_TRUE(hit.IsStopped());

    hit.Play(); // As a pooled effect is played again.
    Step();
    EXPECT_GE(hit.Particles().size(), 5U);
}

TEST_F(ParticleTest, PlayAndStopReachDescendantsAndLeaveTheGamesRandomNumbersAlone) {
    StartScene(R"(
        children:
          Fire:
            components: {ParticleSystem: {playOnEnable: false}}
            children:
              Smoke: {components: {ParticleSystem: {playOnEnable: false, loop: true, rate: 900, maxParticles: 20}}})");
    auto& smoke = Find<ParticleSystem>("Fire/Smoke");
    Random::Seed(5);
    // Notes the first number that follows the seed, then seeds again. If the particles drew from
    // the same generator, the number read at the end of the test would be a later one.
    const float undisturbed = Random::Value();
    Random::Seed(5);
    Step();
    EXPECT_TRUE(smoke.IsStopped());

    Find<ParticleSystem>("Fire").Play();
    Wait(3);
    // At 900 a second the limit is reached at once and must hold.
    EXPECT_EQ(smoke.Particles().size(), 20U);
    Find<ParticleSystem>("Fire").Stop();
    // Stop ends the emission only; the particles already in the air live out their time.
    EXPECT_FALSE(smoke.IsStopped());
    Wait(1.1);
    EXPECT_TRUE(smoke.IsStopped());
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST_F(ParticleTest, SteeredParticlesSetOffTheTriggerWhoseHandlerMayDestroyTheSystem) {
    StartScene(R"(
        children:
          Goal: {position: [10, 0, 0]}
          Coins: {count: 2, components: {ParticleSystem: {burst: 3, speed: 0, lifetime: 9, trigger: "@/Goal"}}})");
    Step();
    std::vector<long> inside;
    for (ParticleSystem* coins : Scene::Current().FindComponents<ParticleSystem>()) {
        // Only the first particle of each system moves, at 10 units a second towards a goal 10
        // away. After 0.8 seconds it has come 8 units, after 1.1 seconds it has arrived.
        coins->Particles().front().velocity = {10, 0, 0};
        coins->Triggered.Subscribe(coins, [&](ParticleSystem& system) {
            inside.push_back(std::ranges::count_if(system.Particles(), [&](const Particle& particle) {
                return system.IsInsideTrigger(particle);
            }));
            // This destroys the system that is raising the event, so it has to be the handler's
            // last act: system and its particles are gone afterwards.
            DestroyNow(&system.Object());
        });
    }
    Wait(0.8);
    EXPECT_TRUE(inside.empty());
    Wait(0.3);
    // Two systems, each heard once with one particle inside. The particles that stayed behind are
    // not counted.
    EXPECT_EQ(inside, (std::vector<long>{1, 1}));
}

TEST_F(FogTest, ItOpensAroundItsOwnTeamRemembersAndForgets) {
    StartScene(R"(
        children:
          Fog: {components: {FogOfWar: {softness: 4, unexploredDensity: 1, exploredDensity: 0.5}}}
          Scout: {components: {FogRevealer: {radius: 10}}}
          Pooled: {position: [9000, 0, 9000], components: {FogRevealer: {}}}
          Rival: {position: [40, 0, 0], components: {FogRevealer: {team: 1}}})");
    auto& fog = Find<FogOfWar>("Fog");
    Step();
    EXPECT_EQ(fog.DensityAt({7, 0, 0}), 0);
    EXPECT_NEAR(fog.DensityAt({10, 0, 0}), 0.4F, 0.15F) << "The edge is soft";
    // The rival stands right here, but belongs to another team and opens nothing for this one.
    EXPECT_EQ(fog.DensityAt({40, 0, 0}), 1);
    // This is a corner of the area, where the pooled revealer at 9000 would open the fog if its
    // position were clamped to the edge.
    EXPECT_EQ(fog.DensityAt({63, 0, 63}), 1) << "What waits outside the area reveals nothing";

    Find("Scout").SetPosition({0, 0, 40});
    // Gives the density time to settle at the value for explored ground.
    Wait(1);
    EXPECT_EQ(fog.DensityAt({}), 0.5F);
    // Explored ground that is out of sight still hides what stands on it.
    EXPECT_TRUE(FogOfWar::Hides({}));
    EXPECT_FALSE(FogOfWar::Hides({0, 0, 40}));

    // Forgets what was explored: the origin is unexplored again, while the scout's surroundings
    // open within one step.
    fog.Reinitialize();
    Step();
    EXPECT_EQ(fog.DensityAt({}), 1);
    EXPECT_EQ(fog.DensityAt({0, 0, 40}), 0);
}

// Sight is worked out again only when the cells that revealers stand in, or their radii, change: these
// change them without moving anyone to another cell.
TEST_F(FogTest, ItFollowsARadiusThatChangesAndARevealerThatLeavesItsCell) {
    StartScene(R"(
        children:
          Fog: {components: {FogOfWar: {softness: 2, unexploredDensity: 1, exploredDensity: 0.5}}}
          Scout: {components: {FogRevealer: {radius: 5}}}
          Lookout: {position: [0.2, 0, 0.2], components: {FogRevealer: {radius: 5}}}
          Watch: {position: [0, 0, -30], components: {FogRevealer: {radius: 3}}})");
    auto& fog = Find<FogOfWar>("Fog");
    Step();
    EXPECT_EQ(fog.DensityAt({0, 0, 12}), 1);

    // The point 12 away lies outside the old radius of 5 and inside the new one of 15.
    Find<FogRevealer>("Lookout").SetRadius(15);
    Wait(1);
    EXPECT_EQ(fog.DensityAt({0, 0, 12}), 0);

    Find<FogRevealer>("Lookout").SetEnabled(false);
    Wait(1);
    EXPECT_EQ(fog.DensityAt({0, 0, 12}), 0.5F) << "Explored, no longer in sight";
    EXPECT_EQ(fog.DensityAt({0, 0, 3}), 0) << "The scout still sees";
    EXPECT_EQ(fog.DensityAt({0, 0, -30}), 0) << "So does the one that took the lookout's place";

    // Each in a frame of its own, as the watch's own change would rewrite its place.
    Find<FogRevealer>("Lookout").SetRadius(1);
    Wait(1);
    EXPECT_EQ(fog.DensityAt({0, 0, -30}), 0) << "One that left writes nothing to its old place";
    // The watch moved into another place when the lookout left, and its change of team must be
    // written there. On team 1 it no longer opens this fog, so its ground is only explored.
    Find<FogRevealer>("Watch").SetTeam(1);
    Wait(1);
    EXPECT_EQ(fog.DensityAt({0, 0, -30}), 0.5F) << "The team of the one in that place reaches it";
}

// A band of rows whose sources stay as they were keeps its sight, and one that a source in the next band
// reached is worked out again when that source leaves, though nobody stood in it.
TEST_F(FogTest, ABandKeepsItsSightUntilASourceWithinReachOfItMoves) {
    StartScene(R"(
        children:
          Fog: {components: {FogOfWar: {softness: 2, unexploredDensity: 1, exploredDensity: 0.5}}}
          Mover: {position: [0, 0, -48.5], components: {FogRevealer: {radius: 3}}}
          Still: {position: [0, 0, 40], components: {FogRevealer: {radius: 3}}})");
    auto& fog = Find<FogOfWar>("Fog");
    Step();
    // The mover at -48.5 reaches 3 units, to -45.5, and so sees past the edge of its own band.
    EXPECT_EQ(fog.DensityAt({0, 0, -46.5}), 0) << "two rows past the mover's band";

    // Now 13 away from the point it saw, the mover leaves that band without any source near it,
    // yet the band has to be worked out again.
    Find("Mover").SetPosition({0, 0, -59.5});
    Wait(1);
    EXPECT_EQ(fog.DensityAt({0, 0, -46.5}), 0.5F) << "explored, no longer in sight";
    EXPECT_EQ(fog.DensityAt({0, 0, -59.5}), 0);
    EXPECT_EQ(fog.DensityAt({0, 0, 40}), 0);
    EXPECT_EQ(fog.DensityAt({0, 0, 44.5}), 1) << "beyond the still one's reach";
}

// The sight is revealed in bands of rows, one thread to a band: a revealer near a band's edge, or whose
// reach spans several bands, must give every cell the sight that one thread alone gives it.
TEST_F(FogTest, ItSeesTheSameOnOneThreadAsOnFour) {
    // The number of threads is shared by the whole process, so it is put back once both runs are
    // done.
    const int threadsBefore = Workers::Count();
    std::string revealers;
    // The remainders scatter the revealers the same way in every run: x from -60 to 59, z from -63
    // to 62, radii from 2 to 24. Number 3 stands at 51, -30 with a radius of 23.
    for (int i = 0; i < 40; ++i) {
        revealers += Format(
            "          R{0}: {{position: [{1}, 0, {2}], components: {{FogRevealer: {{radius: {3}}}}}}}\n", i,
            (i * 37) % 120 - 60, (i * 53) % 126 - 63, 2 + (i * 7) % 23);
    }
    // The fog's line is indented by ten spaces like those of the revealers, since the indentation
    // makes them children of one parent.
    StartScene("children:\n          Fog: {components: {FogOfWar: {softness: 3}}}\n" + revealers);
    auto& fog = Find<FogOfWar>("Fog");
    const auto densities = [&](int threads) {
        Workers::SetCount(threads);
        // Starting afresh makes each run work out all of the sight with its own number of threads,
        // instead of keeping that of the run before.
        fog.Reinitialize();
        Step();
        const std::span<const std::uint8_t> pixels = fog.Densities().Pixels();
        // A copy is needed, because the next run writes to the same texture.
        return std::vector<std::uint8_t>(pixels.begin(), pixels.end());
    };
    const std::vector<std::uint8_t> alone = densities(1);
    const std::vector<std::uint8_t> shared = densities(4);
    Workers::SetCount(threadsBefore);
    ASSERT_EQ(alone.size(), shared.size());
    // Without this, two fields in which nothing was revealed would pass as equal.
    EXPECT_GT(std::ranges::count(alone, 0), 1000) << "the revealers see";
    const auto first = std::ranges::mismatch(alone, shared).in1;
    EXPECT_EQ(first, alone.end()) << "the cell " << (first - alone.begin()) << " differs";
}

} // namespace
