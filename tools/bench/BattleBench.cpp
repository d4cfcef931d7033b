// A frame of a lane battle of the game's own units, a thousand of them, in two blocks that stand and fight at
// their fronts or, far apart, wait for an enemy. It reports what a frame allocates once the fight is under
// way: all of it is the bunker's income, once a second, with its report and the counter's tweens.

#include "bench/Allocations.h"
#include "bench/BenchApp.h"
#include "engine/content/Content.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Bench {
namespace {

using namespace Game;

/// So that nobody dies, and the battle stays as it is.
constexpr int Toughness = 1'000'000;

void Deploy(int perSide, float gap) {
    Engine::Content& content = Engine::Content::Current();
    const std::array<const char*, 2> mine{"units/Soldier", "units/Flamer"};
    const std::array<const char*, 2> theirs{"units/Spitter", "units/Biter"};
    for (int i = 0; i < perSide; ++i) {
        const Vector3 place(static_cast<float>(i % 25) * 1.6F - 20, 0, 40 + static_cast<float>(i / 25 * 2));
        const Vector3 offset(0, 0, gap / 2);
        const auto make = [&](const char* name, int faction, Vector3 at) {
            const auto& unitTemplate = *content.Template(name).GetComponent<Warloom::Unit>();
            if (Warloom::Unit* unit =
                    BattleController::createUnit(unitTemplate, faction, at, at, faction < 0)) {
                unit->Health()->SetMaxLocal({Toughness, nullptr});
                unit->Health()->Add({Toughness, nullptr});
            }
        };
        make(mine[i % 2], 0, place - offset);
        make(theirs[i % 2], -1, place + offset + Vector3(0, 0, static_cast<float>(perSide / 25 * 2)));
    }
}

void LaneBattle(benchmark::State& state, float gap) {
    BenchApp bench;
    bench.app.LoadScene("game");
    bench.Step(4);
    (*BattleController::instance)->startBattleClick();
    bench.Step();
    EnemiesController::instance->endGenerateEnemies();
    Deploy(static_cast<int>(state.range()) / 2, gap);
    bench.Step(30 * 25); // Until the pools and caches have grown to what the fight needs.
    const AllocationCounter counter(state);

    for ([[maybe_unused]] auto _ : state) {
        bench.Step();
    }
}
BENCHMARK_CAPTURE(LaneBattle, Fighting, 12.0F)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaneBattle, Waiting, 200.0F)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
