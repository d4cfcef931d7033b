/*
 * Drives the game's lane battle for benchmarks: it presses the game's own buttons, stocks armies
 * and turns measured frames into counters. The battle has to be started before an army deploys, as
 * units are made through the battle controller for the running game's factions. Deploy raises an
 * army's strength and Reinforce, called between frames, fills it up again; both place units
 * through Make. FrameTimes gathers samples and reports them only on destruction.
 */
#include "bench/Battle.h"

#include "engine/content/Content.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "game/app/C.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Bench {

using namespace Game;

namespace {

constexpr int Toughness = 1'000'000;
/// Across the walkable lane, a body's width apart.
constexpr int Columns = 13;
constexpr float ColumnSpacing = 1.35F;
/// How many rows at an army's rear take its replacements in turn, so that they do not stand on each other.
constexpr int RearRows = 3;
constexpr float MaxRowSpacing = 2;

// Searches depth first, a parent before its children, and returns the first match or null. Only
// the end of the path is compared, so "ResultOkButton" is enough, but a longer name with that
// ending matches too.
Engine::Button* FindButton(Engine::SceneObject& object, std::string_view path) {
    if (auto* button = object.GetComponent<Engine::Button>(); button && object.Path().ends_with(path)) {
        return button;
    }
    for (Engine::SceneObject* child : object.Children()) {
        if (Engine::Button* button = FindButton(*child, path)) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

BattleApp::BattleApp(int level) {
    app.LoadScene("game");
    Step(4);
    BattleController::setBattleLevel(level);
}

void BattleApp::Click(std::string_view path) {
    for (Engine::SceneObject* root : Engine::Scene::Current().Roots()) {
        if (Engine::Button* button = FindButton(*root, path)) {
            button->Click();
            return;
        }
    }
    throw std::runtime_error(Engine::Format("There is no button '{0}'", path));
}

void BattleApp::StartQuietBattle() {
    Click("MainUI/Safe/BattleButton");
    Step();
    EnemiesController::instance->endGenerateEnemies();
    MakeTough(*EnemiesController::instance->buildingEnemy);
    for (Warloom::Unit* unit : Warloom::WarloomHelper::Present((*BattleController::instance)->playerUnits)) {
        if (unit->Name() == PlayerBaseName) {
            MakeTough(*unit);
        }
    }
}

void MakeTough(Warloom::Unit& unit) {
    unit.Health()->SetMaxLocal({Toughness, nullptr});
    unit.Health()->Add({Toughness, nullptr});
}

void Army::Deploy(int count) {
    const int rows = (count + Columns - 1) / Columns;
    // Rows close up when the stretch is short: 150 units between 34 and 24 make 12 rows, 10 / 12 =
    // 0.83 apart.
    const float spacing = std::min(MaxRowSpacing, std::abs(front - rear) / static_cast<float>(rows));
    const float back = front < rear ? 1 : -1;
    strength += count;
    for (int i = 0; i < count; ++i) {
        const int row = i / Columns;
        Make(static_cast<float>(i % Columns), front + back * spacing * static_cast<float>(row));
    }
}

int Army::Reinforce() {
    std::erase_if(units,
                  [](const Engine::Ref<Warloom::Unit>& unit) { return !unit || unit->Health()->IsDead(); });
    const float forward = front > rear ? 1 : -1;
    // Measured against the strength, not the entries just erased, so a unit that could not be
    // created earlier is tried again.
    const int fallen = strength - Size();
    for (int i = 0; i < fallen; ++i) {
        // Make advances the count, so replacements cycle through 13 * 3 = 39 places: a count of
        // 500 gives slot 32, which is row 2, column 6.
        const int slot = made % (Columns * RearRows);
        const int row = slot / Columns;
        Make(static_cast<float>(slot % Columns), rear + forward * ColumnSpacing * static_cast<float>(row));
    }
    return fallen;
}

void Army::Make(float column, float z) {
    const std::array<const char*, 2> kinds =
        enemy ? std::array{"units/Spitter", "units/Biter"} : std::array{"units/Soldier", "units/Flamer"};
    // The kinds alternate with each unit made. As a row has an odd number of columns, neighbouring
    // rows start with different kinds.
    const auto& unitTemplate =
        *Engine::Content::Current().Template(kinds.at(made++ % 2)).GetComponent<Warloom::Unit>();
    const int faction =
        enemy ? Warloom::WarloomHelper::FREE_FACTION_ID : C::instance->gameManager->LocalFactionSlotID();
    constexpr int MiddleColumn = Columns / 2;
    // Column 6 of 0 to 12 lies on the lane's centre, and the outermost stand 6 * 1.35 = 8.1 to
    // either side.
    const Vector3 place(Lane::CentreX + (column - MiddleColumn) * ColumnSpacing, 0, z);
    Warloom::Unit* unit = BattleController::createUnit(unitTemplate, faction, place, place, enemy);
    if (!unit) {
        return;
    }
    if (goal) {
        march(*unit, static_cast<int>(*goal), !enemy); // As the game sends each side.
    }
    units.emplace_back(unit);
}

FrameTimes::~FrameTimes() {
    // Without samples there is no median, and size() - 1 would wrap around.
    if (times.empty()) {
        return;
    }
    const auto spread = [](std::vector<double>& measured) {
        const auto at = [&](double fraction) {
            // The index is rounded down: of 300 samples the median is number 149 and the 99th
            // percentile number 296, counted from zero. Selecting reorders the samples, which
            // changes no later selection.
            const auto nth = measured.begin() +
                             static_cast<std::ptrdiff_t>(fraction * static_cast<double>(measured.size() - 1));
            std::ranges::nth_element(measured, nth);
            return *nth;
        };
        const double median = at(0.5);
        return at(0.99) / median;
    };
    state.counters["p99/median"] = spread(times);
    state.counters["cpu p99/median"] = spread(processorTimes);
}

double FrameTimes::ProcessorSeconds() {
    timespec now{};
    // Counts the calling thread alone, so work that a frame hands to other threads is not in it.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void ReportResidentMemory(benchmark::State& state, std::string_view counter) {
    state.counters[std::string(counter)] = Engine::Device::ResidentMebibytes();
}

} // namespace Bench
