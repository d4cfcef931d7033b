// Frames of the game's lane battle with its own scene and units, without drawing.

#include "bench/Allocations.h"
#include "bench/Battle.h"
#include "engine/content/Content.h"
#include "engine/core/Workers.h"
#include "game/battle/BattleController.h"
#include "warloom/entities/kinds/Unit.h"

namespace Bench {
namespace {

using namespace Game;

/// The first level whose lane is as long as lanes grow.
constexpr int LongestLane = 91;
/// Where the bases stand on that lane, and how far short of them the armies stop.
constexpr float NearEnd = 25;
constexpr float FarEnd = 340;
constexpr float Middle = (NearEnd + FarEnd) / 2;

void DeployBlocks(int perSide, float gap) {
    Engine::Content& content = Engine::Content::Current();
    const std::array<const char*, 2> mine{"units/Soldier", "units/Flamer"};
    const std::array<const char*, 2> theirs{"units/Spitter", "units/Biter"};
    const int rows = perSide / 25;
    for (int i = 0; i < perSide; ++i) {
        const int row = i / 25;
        const Vector3 place(static_cast<float>(i % 25) * 1.6F - 20, 0, 40 + static_cast<float>(row * 2));
        const Vector3 offset(0, 0, gap / 2);
        const auto make = [&](const char* name, int faction, Vector3 at) {
            const auto& unitTemplate = *content.Template(name).GetComponent<Warloom::Unit>();
            if (Warloom::Unit* unit =
                    BattleController::createUnit(unitTemplate, faction, at, at, faction < 0)) {
                MakeTough(*unit);
            }
        };
        make(mine[i % 2], 0, place - offset);
        make(theirs[i % 2], -1, place + offset + Vector3(0, 0, static_cast<float>(rows * 2)));
    }
}

/// Two blocks of tough units that stand and fight at their fronts or, far apart, wait for an enemy. It
/// reports what a frame allocates once the fight is under way: all of it is the bunker's income, once a
/// second, with its report and the counter's tweens.
void LaneBattle(benchmark::State& state, float gap) {
    BattleApp bench;
    bench.StartQuietBattle();
    DeployBlocks(static_cast<int>(state.range()) / 2, gap);
    // Until the pools and caches have grown to what the fight needs: since the lane battle's balance changed,
    // the hit effects' pool is still growing after 25 seconds.
    bench.Step(30 * 60);
    const AllocationCounter counter(state);

    for ([[maybe_unused]] auto _ : state) {
        bench.Step();
    }
}
BENCHMARK_CAPTURE(LaneBattle, Fighting, 12.0F)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaneBattle, Waiting, 200.0F)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);

/// A whole frame of a battle held at this many live units: two armies that fill the longest lane march on
/// each other and fight where they meet, and whoever falls is replaced at the rear, from where it marches to
/// the front. The replacing is not timed; the new units' first frames are. The second argument is the number
/// of threads.
void BattleFrame(benchmark::State& state) {
    BattleApp bench(LongestLane);
    Engine::Workers::SetCount(static_cast<int>(state.range(1)));
    bench.StartQuietBattle();
    (*BattleController::instance)->autobattle =
        true; // Else the player's units look for enemies only while they stand.
    constexpr float Gap = 10;
    Army mine(false, Middle - Gap / 2, NearEnd, FarEnd);
    Army theirs(true, Middle + Gap / 2, FarEnd, NearEnd);
    mine.Deploy(static_cast<int>(state.range(0)) / 2);
    theirs.Deploy(static_cast<int>(state.range(0)) / 2);
    for (int frame = 0; frame < 30 * 25; ++frame) { // Until the pools and caches have grown to what it needs.
        bench.Step();
        mine.Reinforce();
        theirs.Reinforce();
    }

    FrameTimes times(state);
    int fallen = 0;
    for ([[maybe_unused]] auto _ : state) {
        times.Time([&] { bench.Step(); });
        fallen += mine.Reinforce() + theirs.Reinforce();
    }
    state.counters["live"] = mine.Size() + theirs.Size();
    state.counters["fallen"] = benchmark::Counter(fallen, benchmark::Counter::kAvgIterations);
    ReportResidentMemory(state);
}
BENCHMARK(BattleFrame)
    ->Args({1000, 4}) // The first, so that the memory that it reports is its own.
    ->Args({4000, 4})
    ->Args({1000, 1})
    ->Args({4000, 1})
    ->ArgNames({"", "workers"})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The frame in which the player starts the battle of a late level, which fields its whole opening wave.
void BattleStart(benchmark::State& state) {
    BattleApp bench(static_cast<int>(state.range()));
    const auto playAndLeave = [&] {
        state.counters["units"] = static_cast<double>((*BattleController::instance)->allUnits.size());
        bench.Click("GameUI/Safe/ExitButton");
        bench.Click("GameUI/Leaving/Window/Body/LeaveButton");
        bench.Step(30);
        bench.Click("ResultOkButton");
        bench.Step(30);
    };
    bench.Click("MainUI/Safe/BattleButton");
    bench.Step();
    playAndLeave();

    FrameTimes times(state);
    for ([[maybe_unused]] auto _ : state) {
        times.Time([&] {
            bench.Click("MainUI/Safe/BattleButton");
            bench.Step();
        });
        playAndLeave();
    }
}
BENCHMARK(BattleStart)->Arg(295)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What the process holds after five battles and after fifty, each played through the game's buttons for
/// a minute of fighting and then left.
void BattleMemory(benchmark::State& state) {
    BattleApp bench;
    const auto battle = [&] {
        bench.Click("MainUI/Safe/BattleButton");
        for (int second = 0; second < 60; ++second) {
            bench.Click("SpawnSoldier");
            bench.Click("SpawnFlamer");
            bench.Step(30);
        }
        bench.Click("GameUI/Safe/ExitButton");
        bench.Click("GameUI/Leaving/Window/Body/LeaveButton");
        bench.Step(30);
        bench.Click("ResultOkButton");
        bench.Step(60);
    };
    for ([[maybe_unused]] auto _ : state) {
        for (int played = 1; played <= 50; ++played) {
            battle();
            if (played == 5) {
                ReportResidentMemory(state, "MiB after 5");
            }
        }
    }
    ReportResidentMemory(state, "MiB after 50");
    state.counters["50/5"] = state.counters["MiB after 50"] / state.counters["MiB after 5"];
}
BENCHMARK(BattleMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
