/*
 * Runs a battle from start to end. startBattle spawns the player's soldiers and base, dresses the
 * terrain and starts the enemies and spikes. Player units are recorded in playerUnits and
 * allUnits; a death comes back through onUnitDead, and the fall of a base leads to endBattle, as
 * do the timer and the exit and cheat buttons. battleStarted guards both ends: it blocks a second
 * start click and lets endBattle do its work once per battle. endBattle pays out before it clears
 * the field, because the payment looks at the enemies that still stand.
 */
#include "game/battle/BattleController.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/Material.h"
#include "game/app/C.h"
#include "game/app/audio/AudioController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/reports/AttributionController.h"
#include "game/app/windows/UIController.h"
#include "game/battle/CameraControllerTemp.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/Lane.h"
#include "game/battle/SpikesController.h"
#include "game/battle/UnitSpawnButton.h"
#include "game/battle/effects/FieldLooks.h"
#include "game/battle/windows/GameUI.h"
#include "game/economy/Currency.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/entities/kinds/Unit.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Lists.h"

namespace Game {

using Warloom::Unit;
using Warloom::WarloomHelper::Present;

namespace {
constexpr int MapLength = 30; ///< The lane grows by this much every ten levels,
constexpr int MaxMaps = 11;   ///< up to this many times.
constexpr int ArenaMaps = 3;
constexpr int StartingSoldiers = 5;
constexpr int HighestLevel = 100'000;
constexpr float BaseLureDistance = 16; ///< Idle units this close to the enemy base attack it.
constexpr int MaxDistracted = 7;       ///< Of the base's attackers, so many turn on each new enemy.

Warloom::IEntity* targetOf(const Warloom::IAttackComponent& attack) {
    return attack.Target().instance;
}

void attack(Unit& unit, Unit& target) {
    unit.SetTargetFirst({.target = Warloom::TargetData<Warloom::IEntity>(&target)});
}
} // namespace

void BattleController::Describe(Engine::Class<BattleController>& type) {
    type.Field("soldierTemplate", &BattleController::soldierTemplate).Required();
    type.Field("buldingBaseTemplate", &BattleController::buldingBaseTemplate).Required();
    type.Field("terrainMaterials", &BattleController::terrainMaterials);
    type.Field("terrain1Sprites", &BattleController::terrain1Sprites);
    type.Field("terrain2Sprites", &BattleController::terrain2Sprites);
    type.Field("terrain3Sprites", &BattleController::terrain3Sprites);
    type.Field("worldScenery", &BattleController::worldScenery);
    type.Field("fieldLooks", &BattleController::fieldLooks);
    type.Action("startBattleClick", &BattleController::startBattleClick);
    type.Action("exitBattleClick", &BattleController::exitBattleClick);
    type.Action("cheatWinClick", &BattleController::cheatWinClick);
}

int BattleController::battleLevel() {
    // A stored level outside the range is read as its nearest end, so 0 counts as level 1.
    return Engine::Clamp(storedLevel.get(), 1, HighestLevel);
}

bool BattleController::isTimerLevel() const {
    const int level = battleLevel();
    // Level 5 fails, as its remainder cannot reach 10, and so does level 12, which is no multiple
    // of five. The arena never has a timer.
    return !isArena && level < 3 * LevelsPerWorld && level % 5 == 0 && level % LevelsPerWorld >= 10;
}

void BattleController::startBattleClick() {
    if (battleStarted) {
        return;
    }
    // Both windows are listed as screens but are switched with the popup calls, so the tutorial
    // check in showScreen does not apply here.
    UIController::screen("MainUI").hidePopup();
    AudioController::instance->playGameplayMusic();
    UIController::screen("GameUI").showPopup();
    startBattle();
}

void BattleController::startBattle() {
    // The lane is 90 long in the arena and at most 330 elsewhere.
    mapsLenght = MapLength * (isArena ? ArenaMaps : std::min(mapCounts(), MaxMaps));
    autobattle = false;
    baseFell = false;
    paidBack = 0;
    clearLooks();
    Log::Info("startBattle");
    battleCurrencies.Clear();
    for (int i = 0; i < StartingSoldiers; ++i) {
        createPlayerUnit(*soldierTemplate, Lane::PlayerSpawn, Lane::PlayerRally);
    }
    // createUnit checks this count but does not raise it, so the soldiers are added here in one
    // go. The base below is not counted.
    Currency::units->add(StartingSoldiers, "StartBattle");
    // Spawn point and destination are the same, so the base has nowhere to walk.
    createPlayerUnit(*buldingBaseTemplate, Lane::PlayerBase, Lane::PlayerBase);
    dressTerrain();
    EnemiesController::instance->createEnemiesOnStart();

    battleStarted = true;
    CameraControllerTemp::moveToStart();
    C::instance->fogOfWarTeam->Reinitialize();
    UnitSpawnButton::onStartBattle();
    SpikesController::instance->startCheck();
}

void BattleController::dressTerrain() const {
    // Worlds run from 0 to 2, and levels past the third world keep its look.
    const std::size_t world = std::min((battleLevel() - 1) / LevelsPerWorld, 2);
    const Textures& textures =
        world == 0 ? terrain1Sprites : (world == 1 ? terrain2Sprites : terrain3Sprites);
    if (const std::size_t pairs = textures.size() / 2; pairs > 0 && terrainMaterials.size() >= 2) {
        // Textures come in pairs, one for each of the two materials. With six textures there are
        // three pairs, so level 5 takes pair 4 % 3 = 1, which is textures 2 and 3. An odd last
        // texture is not used.
        const std::size_t pair = (battleLevel() - 1) % pairs;
        terrainMaterials[0]->SetMainTexture(textures[2 * pair]);
        terrainMaterials[1]->SetMainTexture(textures[2 * pair + 1]);
    }
    for (std::size_t i = 0; i < worldScenery.size(); ++i) {
        worldScenery[i]->SetActive(i == world);
    }
}

Unit* BattleController::createUnit(const Unit& unitTemplate, int faction, Vector3 initPosition,
                                   Vector3 gotoPosition, bool free) {
    // At the cap no unit is made and the result is null, which a caller has to check, as
    // createPlayerUnit does.
    if (Currency::units->value() >= MaxUnits) {
        return nullptr;
    }
    Unit& unit = Engine::Instantiate(unitTemplate, initPosition, unitTemplate.Object().Rotation());
    Warloom::InitUnitParameters parameters{{{.factionID = faction, .free = free}}};
    parameters.useGotoPosition = true;
    parameters.gotoPosition = gotoPosition;
    unit.Init(*C::instance->gameManager, parameters);
    return &unit;
}

Unit* BattleController::createPlayerUnit(const Unit& unitTemplate, Vector3 initPosition,
                                         Vector3 gotoPosition) {
    Unit* unit = createUnit(unitTemplate, C::instance->gameManager->LocalFactionSlotID(), initPosition,
                            gotoPosition, false);
    if (unit) {
        playerUnits.emplace_back(unit);
        allUnits.emplace_back(unit);
    }
    return unit;
}

void BattleController::onUnitDead(Unit& unit) {
    // Free units belong to EnemiesController's list and the others to playerUnits. Neither way
    // touches allUnits, so clearField can still find a player's unit that is falling.
    if (unit.IsFree()) {
        EnemiesController::instance->forget(unit);
    } else {
        std::erase(playerUnits, Ref(&unit));
    }
    if (auto* agent = unit.GetComponent<Engine::NavAgent>()) {
        agent->SetEnabled(false);
    }
    if (!unit.IsFree()) {
        UnitSpawnButton::onUnitDead();
    }
    if (unit.Name() == PlayerBaseName || unit.Name() == EnemyBaseName) {
        if (battleStarted) { // Not the bases that the cleared field takes after.
            baseFell = true;
            CameraControllerTemp::lookAt(unit.Object().Position());
        }
        // The player wins when the enemy base fell and loses when their own did. While the field
        // is being cleared this call returns at once.
        endBattle(unit.Name() == EnemyBaseName);
    }
}

void BattleController::endTimer() {
    Log::Info("endTimer");
    endBattle(true);
}

void BattleController::exitBattleClick() {
    Log::Info("exitBattleClick");
    endBattle(false);
}

void BattleController::cheatWinClick() {
    endBattle(true);
}

void BattleController::endBattle(bool won) {
    // Cleared first: clearing the field kills both bases.
    if (!std::exchange(battleStarted, false)) {
        return;
    }
    Log::Info("endBattle");
    paidBack = UnitSpawnButton::onEndBattle();
    // Set before clearField, which passes it on to fieldLooks.
    win = won;
    Log::Info(win ? "win" : "lose");
    if (win && !isArena) {
        // Has to come before clearField, which empties the enemy list: payForVictory would then
        // find no base and pay the gems for every win.
        payForVictory();
    }
    clearField();
    EnemiesController::instance->endGenerateEnemies();
    SpikesController::instance->stopCheck();
    // Comes after the field is cleared, so whatever the deaths did to the count, it ends at zero
    // and createUnit's cap starts afresh.
    Currency::units->resetValue(0);
    GameUI::instance->resumeClick();
    UIController::showPopup("BattleResultPopup");
}

void BattleController::payForVictory() const {
    const auto isBase = [](const Unit* enemy) { return enemy && enemy->Name() == EnemyBaseName; };
    // Gems are paid only if no enemy base is left in the list. A win through endTimer or
    // cheatWinClick while the base stands still raises the level but brings no gems. If
    // battleLevelCalc gives 10, the reward is 5 * 10 + 50 = 100.
    if (std::ranges::none_of(EnemiesController::instance->enemies, isBase)) {
        Currency::gems->add(5 * battleLevelCalc() + 50, "Battle");
    }
    AnalyticsController::sendEvent("BattleCompleted", {{"BattleLevel", ToText(battleLevel())}});
    AttributionController::sendEvent("level_" + Engine::Padded(battleLevel(), 3));
    // The level rises last, so the reward and both reports above refer to the level just won.
    setBattleLevel(battleLevel() + 1);
}

void BattleController::clearField() {
    Log::Info("clearField");
    if (fieldLooks) {
        // The looks are taken while the units still exist; the loops below destroy them.
        fieldLooks->keep(Present(allUnits), win, baseFell);
    }
    for (Units* side : {&playerUnits, &EnemiesController::instance->enemies}) {
        // Each list is emptied before its units die, because a death calls onUnitDead, which
        // erases from playerUnits and would otherwise change the list in the middle of the
        // clearing.
        for (const Unit* unit : Present(std::exchange(*side, {}))) {
            unit->Health()->Destroy2();
        }
    }
    for (const Unit* unit : Present(std::exchange(allUnits, {}))) { // Those that are still falling.
        Engine::Destroy(&unit->Object());
    }
}

void BattleController::clearLooks() const {
    if (fieldLooks) {
        fieldLooks->clear();
    }
}

// Spreads the player's units between the enemy base and a new enemy. The first pass sends idle
// units near the base against it; the second turns some of the base's attackers on `enemy`.
// Without an enemy base nothing changes.
void BattleController::checkReplaceTarget(Unit& enemy) const {
    Unit* enemyBase = EnemiesController::instance->buildingEnemy;
    if (!enemyBase) {
        return;
    }
    const std::vector<Unit*> units = Present(playerUnits);
    for (Unit* unit : units) {
        const auto* weapon = unit->FirstActiveAttackComponent();
        // The distance is measured along z only and keeps its sign. With the base at z 90, a unit
        // at 75 is 15 away and attacks, one at 74 is not close enough, and one beyond the base
        // always is.
        if (weapon && !weapon->HasTarget() &&
            enemyBase->Object().Position().z - unit->Object().Position().z < BaseLureDistance) {
            attack(*unit, *enemyBase);
        }
    }
    int baseAttackers = 0;
    for (Unit* unit : units) {
        const auto* weapon = unit->FirstActiveAttackComponent();
        if (weapon && targetOf(*weapon) && targetOf(*weapon)->Name() == EnemyBaseName &&
            ++baseAttackers <= MaxDistracted) {
            attack(*unit, enemy);
        }
    }
    Log::Info(Format("checkReplaceTarget: {0}", baseAttackers));
}

} // namespace Game
