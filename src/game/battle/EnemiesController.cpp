/*
 * Buys the enemy's units, gathers them near their base and sends them off in groups. The start of
 * a battle resets the budget, spends it on an opening wave, starts one of two timers and places
 * the base. From then on the timer drives everything: each purchase updates the budget, picks the
 * next kind and checks whether the group may leave. Outside the arena the budget is biomass that
 * grows with time and level; in the arena purchases are limited by a coin pool that the battle
 * host refills.
 */
#include "game/battle/EnemiesController.h"

#include "game/battle/BattleController.h"
#include "game/battle/Lane.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"

namespace Game {

using Warloom::Unit;
using Warloom::WarloomHelper::FREE_FACTION_ID;

namespace {
// Indexed by nextUnitId, like the template lists, so prices and templates must keep the same
// order.
constexpr std::array BiomassForUnit{80, 35};
/// Deliberately not what the arena's units then cost, so its pool can fall below zero.
constexpr std::array BiomassArenaUnit{50, 40};
constexpr int StartBiomass = 240;
constexpr int TargetY = 20; ///< Where groups are sent: just in front of the player's base.
constexpr std::array SpawnColumns{-1.0F, Lane::CentreX, 6.4F};
constexpr int ArenaOpeningWave = 5;
constexpr int CheapestArenaUnit = 50;

BattleController& battle() {
    return **BattleController::instance;
}
} // namespace

void EnemiesController::Describe(Engine::Class<EnemiesController>& type) {
    type.Field("enemiesTemplates", &EnemiesController::enemiesTemplates);
    type.Field("arenaEnemiesTemplates", &EnemiesController::arenaEnemiesTemplates);
    type.Field("buildingEnemyTemplate", &EnemiesController::buildingEnemyTemplate).Required();
    type.Field("buildingArenaEnemyTemplate", &EnemiesController::buildingArenaEnemyTemplate).Required();
    type.Check([](const EnemiesController& side) -> std::string {
        return side.enemiesTemplates.size() == 2 && side.arenaEnemiesTemplates.size() == 2
                   ? ""
                   : "each list needs two templates";
    });
}

int EnemiesController::ySpawn() {
    // With a lane of 60 enemies appear at 77, gather at 74 and have their base at 82.
    return TargetY + battle().mapsLenght - 3;
}

int EnemiesController::nextBiomass() const {
    return (battle().isArena ? BiomassArenaUnit : BiomassForUnit).at(nextUnitId);
}

float EnemiesController::startbiomassOnLevel() const {
    // A calculated level of 1 gives 240 and one of 5 gives 320.
    return static_cast<float>(battle().isArena ? arenaCoins - 100
                                               : StartBiomass + 20 * battle().battleLevelCalc() - 20);
}

void EnemiesController::createEnemiesOnStart() {
    enemies.clear();
    enemiesGroup.clear();
    buildingEnemy = nullptr;
    biomassCreated = {};
    biomassGroup = 0;
    biomass = currentbiomassOnLevel = startbiomassOnLevel();
    // Needs the cleared spending above, which it compares, and must precede the opening wave,
    // whose prices depend on the kind it picks.
    setNextEnemy();
    createOpeningWave();
    biomassRoutine = StartRoutine(battle().isArena ? arenaTimer() : biomassTimer());
    createBase();
}

void EnemiesController::createOpeningWave() {
    if (!battle().isArena) {
        // With a budget of 240 and only the kind at 35, six units are bought and 30 remains. Their
        // worth of 210 is below 240, so they wait. A refused unit must end the loop, since it
        // leaves the budget unchanged.
        while (biomass > static_cast<float>(nextBiomass()) && createEnemy()) {
        }
        return;
    }
    for (int i = 0; i < ArenaOpeningWave; ++i) {
        // Set on each pass because createEnemy() picks the next kind itself. Clearing the spending
        // afterwards keeps the opening wave out of the later balance between the kinds.
        nextUnitId = 0;
        createEnemy();
        biomassCreated[0] = 0;
    }
}

void EnemiesController::createBase() {
    const Vector3 place = Lane::at(yBuildingSpawn());
    buildingEnemy =
        BattleController::createUnit(battle().isArena ? *buildingArenaEnemyTemplate : *buildingEnemyTemplate,
                                     FREE_FACTION_ID, place, place, true);
    if (!battle().isArena) {
        const Warloom::HealthUpdateArgs health{100 * battle().battleLevelCalc() + 1000, buildingEnemy};
        buildingEnemy->Health()->SetMaxLocal(health);
        buildingEnemy->Health()->AddLocal(health);
    }
    // The base joins the living but not the gathered group, so it isn't sent down the lane.
    enemies.push_back(buildingEnemy);
    battle().allUnits.push_back(buildingEnemy);
}

void EnemiesController::setNextEnemy() {
    if (BattleController::battleLevel() == 1 && !battle().isArena) {
        nextUnitId = 1;
    } else if (biomassCreated[0] == biomassCreated[1]) {
        nextUnitId = Engine::Random::Range(0, 2);
    } else {
        // Balances what is spent, not the number of units: after one unit at 80, the kind at 35
        // follows until it reaches 105, three units later.
        nextUnitId = biomassCreated[1] > biomassCreated[0] ? 0 : 1;
    }
}

bool EnemiesController::createEnemy() {
    const bool isArena = battle().isArena;
    const float drawnX = SpawnColumns.at(Engine::Random::Range(0, static_cast<int>(SpawnColumns.size())));
    const Vector3 place(isArena ? Lane::CentreX : drawnX, 0, ySpawn());
    const Unit& nextUnit = *(isArena ? arenaEnemiesTemplates : enemiesTemplates).at(nextUnitId);
    Unit* enemy = BattleController::createUnit(nextUnit, FREE_FACTION_ID, place, Lane::at(yGroup()), true);
    if (!enemy) {
        return false;
    }
    enemies.emplace_back(enemy);
    enemiesGroup.emplace_back(enemy);
    battle().allUnits.emplace_back(enemy);

    // Everything booked here must come before setNextEnemy(), which may change the kind and with
    // it the price that nextBiomass() reports.
    biomass -= static_cast<float>(nextBiomass());
    biomassCreated.at(nextUnitId) += nextBiomass();
    arenaCoins -= isArena ? priceOf(*enemy) : 0;
    biomassGroup += isArena ? priceOf(*enemy) : nextBiomass();
    setNextEnemy();
    checkMoveGroup();
    battle().checkReplaceTarget(*enemy);
    return true;
}

void EnemiesController::checkMoveGroup() {
    // A pool too small for another unit sends the group as it is, which might otherwise wait for a
    // worth it can't reach.
    const bool isBroke = battle().isArena && arenaCoins < CheapestArenaUnit;
    if (currentbiomassOnLevel > static_cast<float>(biomassGroup) && !isBroke) {
        return;
    }
    Log::Info(Format("biomassGroup {0}", std::exchange(biomassGroup, 0)));
    Log::Info(Format("currentbiomassOnLevel {0}", currentbiomassOnLevel));
    // The list is emptied as it is taken, so the next unit bought starts a new group.
    for (Unit* enemy : Warloom::WarloomHelper::Present(std::exchange(enemiesGroup, {}))) {
        march(*enemy, TargetY, false);
    }
}

// The group's counted worth stays as it was, so a death while gathering doesn't delay the
// departure.
void EnemiesController::forget(Unit& deadEnemy) {
    const Ref<Unit> dead = &deadEnemy;
    std::erase(enemies, dead);
    std::erase(enemiesGroup, dead);
}

Routine EnemiesController::biomassTimer() {
    const auto levelsAbove = static_cast<float>(battle().battleLevelCalc() - 1);
    for (int levelSeconds = 1;; ++levelSeconds) {
        co_await Engine::Seconds(1);
        // At a calculated level of 1, growth after 100 seconds is 1.4: 14 biomass a second, and
        // 336 as the worth of a group. Higher levels start from a larger income but grow more
        // slowly.
        const float growth = (0.004F - 0.00001F * levelsAbove) * static_cast<float>(levelSeconds) + 1;
        biomass += (levelsAbove * 0.5F + 10) * growth;
        while (biomass >= static_cast<float>(nextBiomass()) && createEnemy()) {
        }
        // Raised after the purchases, so units bought in this second are still measured against
        // the previous worth.
        currentbiomassOnLevel = growth * startbiomassOnLevel();
    }
}

Routine EnemiesController::arenaTimer() {
    while (true) {
        Log::Info(Format("arenaTimer: {0}", arenaCoins));
        co_await Engine::Seconds(2);
        // Buys at most one unit every two seconds. The worth at which a group leaves isn't updated
        // here: it stays at the opening pool less 100.
        if (arenaCoins >= nextBiomass()) {
            createEnemy();
        }
    }
}

} // namespace Game
