#pragma once

#include "bench/BenchApp.h"
#include "engine/scene/Ref.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace Warloom {
class Unit;
} // namespace Warloom

namespace Bench {

/// The game's own scene, its main menu showing, at this battle level.
struct BattleApp : BenchApp {
    explicit BattleApp(int level = 1);

    /// Clicks the button whose path ends so, as a tap does. Throws when there is none.
    void Click(std::string_view path);
    /// Starts the battle by its button and leaves the field to the benchmark: no waves, and bases that do not
    /// fall.
    void StartQuietBattle();
};

/// So that nobody dies, and the battle stays as it is.
void MakeTough(Warloom::Unit& unit);

/// One side of a battle of the game's units, which keeps its number: whoever falls is replaced at its rear.
class Army {
public:
    /// `front` and `rear` are places along the lane, and the army faces from its rear to its front. It
    /// marches on, fighting, to `goal`; without one it stands where it is made.
    Army(bool enemy, float front, float rear, std::optional<float> goal)
        : enemy(enemy), front(front), rear(rear), goal(goal) {}

    /// Fills the stretch from the front to the rear with this many more units.
    void Deploy(int count);
    /// Replaces those that have fallen since the last call, and answers how many.
    int Reinforce();
    [[nodiscard]] int Size() const { return static_cast<int>(units.size()); }
    [[nodiscard]] const std::vector<Engine::Ref<Warloom::Unit>>& Units() const { return units; }

private:
    /// At a place along the lane, in one of its columns.
    void Make(float column, float z);

    bool enemy;
    float front;
    float rear;
    std::optional<float> goal;
    int strength = 0; ///< What the army keeps to.
    int made = 0;
    std::vector<Engine::Ref<Warloom::Unit>> units;
};

/// Times the frames that a benchmark times by hand, for the manual timing that its registration asks for, and
/// reports the 99th percentile of those frames over their median as the counter "p99/median". It reports the
/// same of the processor time that the frames took as "cpu p99/median": on a busy machine the other's frames
/// that waited for a core have their wait counted too, and this one's have not.
class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : state(state) {}
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes();

    template <class Frame> void Time(Frame&& frame) {
        const auto start = Clock::now();
        const double processorStart = ProcessorSeconds();
        frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        processorTimes.push_back(ProcessorSeconds() - processorStart);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Of this thread.
    static double ProcessorSeconds();

    benchmark::State& state;
    std::vector<double> times;
    std::vector<double> processorTimes;
};

/// Reports, as this counter, the memory in MiB that the process holds now.
void ReportResidentMemory(benchmark::State& state, std::string_view counter = "MiB");

} // namespace Bench
