// One 1/30 s step of two blocks of agents that walk through each other: Detour's own crowd, which is the
// floor that a battle is judged against, and the engine's navigation.

#include "bench/Allocations.h"
#include "bench/BenchApp.h"
#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "engine/core/Workers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavGround.h"

#include <recastnavigation/DetourCrowd.h>

namespace Bench {
namespace {

using namespace Engine;

constexpr float StepSeconds = 1.0F / 30;
/// Ten seconds, in which the blocks meet and mingle and nobody arrives.
constexpr int Steps = 300;
constexpr float Speed = 5;
constexpr float Radius = 0.5F;

struct Trip {
    Vector3 from;
    Vector3 to;
};

Trip TripOf(int agent) {
    constexpr int Columns = 50;
    constexpr float Spacing = 1.5F;
    const int place = agent / 2;
    const float side = agent % 2 == 0 ? 1 : -1;
    const int column = place % Columns - Columns / 2;
    const int row = 2 + place / Columns;
    const Vector3 from = Vector3(column, 0, side * static_cast<float>(row)) * Spacing;
    return {from, from - Axis::Forward * (side * 100)};
}

void LayGround() {
    SceneObject& ground = CreateObject("Ground");
    ground.AddComponent<BoxCollider>().SetSize({120, 1, 240});
    ground.AddComponent<NavGround>();
}

void AddWalker(dtCrowd& crowd, Trip trip) {
    dtCrowdAgentParams params{};
    params.radius = Radius;
    params.height = 2;
    params.maxAcceleration = 8;
    params.maxSpeed = Speed;
    params.collisionQueryRange = 4 * Radius;
    params.pathOptimizationRange = 30 * Radius;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_SEPARATION;
    const std::optional<NavGraph::Location> target = NavGraph::Current().Locate(trip.to, 1, AllNavAreas);
    if (!target) {
        throw std::runtime_error(Format("There is no ground at ({0}, {1})", trip.to.x, trip.to.z));
    }
    const int index = crowd.addAgent(&trip.from.x, &params);
    crowd.requestMoveTarget(index, target->polygon, &trip.to.x);
}

void BareCrowd(benchmark::State& state) {
    const BenchApp bench;
    LayGround();
    NavGraph& graph = NavGraph::Current();
    benchmark::DoNotOptimize(graph.Revision());
    const int count = static_cast<int>(state.range());
    dtCrowd crowd;
    crowd.init(count, Radius, const_cast<dtNavMesh*>(graph.Query().getAttachedNavMesh()));
    for (int i = 0; i < count; ++i) {
        AddWalker(crowd, TripOf(i));
    }
    crowd.update(StepSeconds, nullptr);
    for ([[maybe_unused]] auto _ : state) {
        crowd.update(StepSeconds, nullptr);
    }
}
BENCHMARK(BareCrowd)->Arg(1000)->Arg(4000)->Iterations(Steps)->Unit(benchmark::kMillisecond);

/// On as many threads as its second argument says.
void NavigationStep(benchmark::State& state) {
    BenchApp bench;
    Workers::SetCount(static_cast<int>(state.range(1)));
    LayGround();
    NavPath path;
    for (int i = 0; i < state.range(0); ++i) {
        auto& agent = CreateObject("Agent").AddComponent<NavAgent>();
        agent.Object().SetPosition(TripOf(i).from);
        agent.SetSpeed(Speed);
        agent.SetRadius(Radius);
        agent.CalculatePath(TripOf(i).to, path);
        agent.SetPath(path);
    }
    bench.Step(2);
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) {
        bench.Step();
    }
}
BENCHMARK(NavigationStep)
    ->Args({1000, 4}) // The first, so that the memory that it reports is its own.
    ->Args({4000, 4})
    ->Args({1000, 1})
    ->Args({4000, 1})
    ->ArgNames({"", "workers"})
    ->Iterations(Steps)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
