#include "bench/Allocations.h"
#include "bench/Battle.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/MeshBatches.h"
#include "engine/render/PictureRecord.h"
#include "engine/render/Texture.h"
#include "warloom/entities/kinds/Unit.h"

namespace Bench {
namespace {

using namespace Engine;

/// All that the processor does for a frame of 1,000 walking soldiers under fog, short of calling the device.
void AnimatedArmy(benchmark::State& state) {
    BenchApp bench;
    bench.folder.Write("scenes/army.yaml", R"(
        children:
          Camera: {position: [20, 90, 30], rotation: [90, 0, 0], components: {Camera: {}}}
          Fog: {components: {FogOfWar: {area: [-10, -10, 60, 380]}}}
          Rank:
            count: 40
            step: [0, 0, 1.5]
            children:
              Soldier:
                count: 25
                step: [1.5, 0, 0]
                model: soldier.glb
                components: {MeshRenderer: {shadow: 0.7}, Animator: {clip: Walk}, FogRevealer: {}})");
    bench.app.LoadScene("army");
    if (state.range() == 0) {
        Camera::Main()->Object().SetEulerAngles({-90, 0, 0});
    }
    MeshBatches meshes;
    bench.Step();
    meshes.Collect(*Camera::Main());
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) {
        bench.Step();
        meshes.Collect(*Camera::Main());
    }
    state.counters["draws"] = static_cast<double>(meshes.Batches().size());
}
BENCHMARK(AnimatedArmy)->ArgName("seen")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int CountSeen(const std::vector<Ref<Warloom::Unit>>& units) {
    const Camera& camera = *Camera::Main();
    return static_cast<int>(std::ranges::count_if(units, [&](const Warloom::Unit* unit) {
        const Vector3 point = camera.WorldToViewportPoint(unit->Object().Position());
        return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
    }));
}

/// A battle at its start, with this many units in the battle camera's view, as two blocks that fight at their
/// fronts, and the battle's interface over them.
class DrawnBattle {
public:
    explicit DrawnBattle(int units) {
        bench.StartQuietBattle();
        // What the battle camera sees of the lane at the start.
        constexpr float NearEdge = 24;
        constexpr float FarEdge = 46;
        constexpr float Middle = (NearEdge + FarEdge) / 2;
        mine.emplace(false, Middle - 1, NearEdge, std::nullopt);
        theirs.emplace(true, Middle + 1, FarEdge, std::nullopt);
        for (Army* army : {&*mine, &*theirs}) {
            army->Deploy(units / 2);
            for (Warloom::Unit* unit : army->Units()) {
                MakeTough(*unit);
            }
        }
        bench.Step(30 * 3);
    }

    [[nodiscard]] int Seen() const { return CountSeen(mine->Units()) + CountSeen(theirs->Units()); }

    BattleApp bench;

private:
    std::optional<Army> mine;
    std::optional<Army> theirs;
};

/// A whole drawn frame of that battle. The picture is read back, as a shot is.
void BattleDrawn(benchmark::State& state) {
    DrawnBattle battle(static_cast<int>(state.range()));
    (void)Drawing::Capture();

    FrameTimes times(state);
    for ([[maybe_unused]] auto _ : state) {
        times.Time([&] {
            battle.bench.Step();
            benchmark::DoNotOptimize(Drawing::Capture());
        });
    }
    state.counters["draws"] = Drawing::DrawCalls();
    state.counters["vertices"] = static_cast<double>(Drawing::Vertices());
    state.counters["overdraw"] = Drawing::MeasureOverdraw();
    state.counters["seen"] = battle.Seen();
}
BENCHMARK(BattleDrawn)->Arg(300)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What a window's frame of that battle adds to learn whether its picture changed: the record of its meshes
/// and its interface, and the comparison with the record before. To be set against BattleDrawn.
void BattleRecord(benchmark::State& state) {
    DrawnBattle battle(static_cast<int>(state.range()));
    MeshBatches meshes;
    DrawList list;
    PictureRecord record;
    PictureRecord shown;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        battle.bench.Step();
        meshes.Collect(*Camera::Main());
        list.Clear();
        Drawing::PaintOverlays(nullptr, list);
        state.ResumeTiming();
        record.Clear();
        record.Add(meshes);
        record.Add(list);
        benchmark::DoNotOptimize(record == shown);
        std::swap(record, shown);
    }
}
BENCHMARK(BattleRecord)->Arg(300)->Iterations(60)->Unit(benchmark::kMicrosecond);

/// From nothing to the main menu's first picture: the app's start, the loading of the game's scene and its
/// first drawn frame, which starts the graphics device and gives it the models and pictures.
void StartToMenu(benchmark::State& state) {
    FrameTimes times(state);
    std::optional<BenchApp> bench;
    for ([[maybe_unused]] auto _ : state) {
        times.Time([&] {
            bench.emplace();
            bench->app.LoadScene("game");
            bench->Step();
            benchmark::DoNotOptimize(Drawing::Capture());
        });
        bench.reset();
    }
}
BENCHMARK(StartToMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
