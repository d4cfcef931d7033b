#include "bench/Allocations.h"
#include "bench/BenchApp.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBatches.h"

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

} // namespace
} // namespace Bench
