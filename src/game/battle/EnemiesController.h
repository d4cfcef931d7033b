#pragma once

#include "game/Forward.h"

#include <array>

namespace Game {

/// The enemy's side of a battle. It buys units from a budget that grows every second, gathers them, and sends
/// each group down the lane once it is worth enough. In the arena it buys from a pool of arena coins instead.
class EnemiesController final : public Engine::Component {
public:
    static void Describe(Engine::Class<EnemiesController>& type);

    void createEnemiesOnStart();
    void endGenerateEnemies() const { biomassRoutine.Stop(); }
    void forget(Warloom::Unit& deadEnemy);

    // Along the lane: where enemies appear, where they gather, and where their base stands.
    [[nodiscard]] static int ySpawn();
    [[nodiscard]] static int yGroup() { return ySpawn() - 3; }
    [[nodiscard]] static int yBuildingSpawn() { return ySpawn() + 5; }

    static inline Instance<EnemiesController> instance;

    std::vector<Ref<Warloom::Unit>> enemies; ///< The living ones, base included.
    Ref<Warloom::Unit> buildingEnemy;
    int arenaCoins = 0;

private:
    [[nodiscard]] int nextBiomass() const;
    [[nodiscard]] float startbiomassOnLevel() const;
    void createOpeningWave();
    void createBase();
    /// False when the unit cap refuses it; then nothing is spent.
    bool createEnemy();
    void setNextEnemy();
    void checkMoveGroup();
    Routine biomassTimer();
    Routine arenaTimer();

    // Two kinds each: outside the arena the strong one, then the weak one.
    std::vector<Ref<Warloom::Unit>> enemiesTemplates;
    std::vector<Ref<Warloom::Unit>> arenaEnemiesTemplates;
    Ref<Warloom::Unit> buildingEnemyTemplate;
    Ref<Warloom::Unit> buildingArenaEnemyTemplate;

    std::vector<Ref<Warloom::Unit>> enemiesGroup; ///< Gathered, and not yet sent.
    float biomass = 0;                            ///< The budget.
    std::array<int, 2> biomassCreated{};          ///< Spent on each kind.
    int nextUnitId = 0;
    int biomassGroup = 0;            ///< What the gathered group is worth.
    float currentbiomassOnLevel = 0; ///< The worth at which it is sent.
    RoutineHandle biomassRoutine;
};

} // namespace Game
