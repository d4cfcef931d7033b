// What the scene's building blocks cost, each beside the floor that it is judged against.

#include "bench/Allocations.h"
#include "bench/BenchApp.h"
#include "engine/Engine.h"

namespace Bench {
namespace {

using namespace Engine;

// The names TestPointer/1000 and TestRef/1000 spell this number out by hand, so they must change
// with it. One iteration walks the whole batch: the time reported is for 1000 tests, not for one.
constexpr int Batch = 1000;

struct Idle final : Component {};

struct Listener final : Component {
    void Handle(int value) { sum += value; }
    Routine WaitOnce() { co_await NextFrame(); }

    std::int64_t sum = 0;
};

struct Ticking final : Component {
    void OnFrame() override { ++frames; }

    int frames = 0;
};

template <class T> std::vector<T*> Create(std::int64_t count) {
    std::vector<T*> components;
    for (; count > 0; --count) {
        components.push_back(&CreateObject("Object").AddComponent<T>());
    }
    return components;
}

template <class Handle> void TestHandles(benchmark::State& state) {
    const BenchApp bench;
    const std::vector<Idle*> targets = Create<Idle>(Batch);
    // The range constructor turns each pointer into a Handle, so one loop times raw pointers and
    // Refs to the same kind of target.
    const std::vector<Handle> handles(targets.begin(), targets.end());
    for ([[maybe_unused]] auto _ : state) {
        for (const Handle& handle : handles) {
            bool present = handle != nullptr;
            benchmark::DoNotOptimize(present);
        }
    }
}
BENCHMARK(TestHandles<Idle*>)->Name("TestPointer/1000");
BENCHMARK(TestHandles<Ref<Idle>>)->Name("TestRef/1000");

void Raise(benchmark::State& state) {
    const BenchApp bench;
    Event<int> event;
    for (Listener* listener : Create<Listener>(state.range())) {
        event.Subscribe(listener, &Listener::Handle);
    }
    // Made after the setup, so that creating and subscribing the listeners is not counted.
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) {
        event.Raise(1);
    }
}
BENCHMARK(Raise)->Arg(0)->Arg(8);

/// What every shot does.
void SubscribeAndStartRoutine(benchmark::State& state) {
    BenchApp bench;
    Event<int> event;
    // The vector dies with this statement, but it held only pointers: the listener belongs to its
    // scene object.
    Listener& listener = *Create<Listener>(1).front();
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) {
        event.Subscribe(&listener, &Listener::Handle);
        listener.StartRoutine(listener.WaitOnce());
        // Leaves the event empty again, and the step lets the routine get past its one wait, so
        // that neither subscribers nor routines pile up over the iterations.
        event.Unsubscribe(&listener, &Listener::Handle);
        bench.Step();
    }
}
BENCHMARK(SubscribeAndStartRoutine);

template <class T> void Frame(benchmark::State& state) {
    BenchApp bench;
    Create<T>(state.range());
    bench.Step(2);
    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) {
        bench.Step();
    }
}
// The run with 0 objects is the bare frame; what 10'000 add to it is the price of components that
// override nothing.
BENCHMARK(Frame<Idle>)->Name("FrameWithoutHooks")->Arg(0)->Arg(10'000);
BENCHMARK(Frame<Ticking>)->Name("FrameWithHooks")->Arg(10'000);

} // namespace
} // namespace Bench
