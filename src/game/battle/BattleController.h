#pragma once

#include "game/app/SaveController.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Game {

class FieldLooks;

/// Runs the lane battle from its start to its result. A battle is a stretch of time inside the one running
/// match, and ends by the death of a base, by the clock or by the player's leaving; the match's own state
/// plays no part.
class BattleController final : public Engine::Component {
public:
    using Units = std::vector<Ref<Warloom::Unit>>;

    static void Describe(Engine::Class<BattleController>& type);

    void startBattleClick();
    void exitBattleClick();
    void cheatWinClick();
    /// The clock of a timer level has run out, which wins it.
    void endTimer();

    /// Null while the player is at the unit cap.
    static Warloom::Unit* createUnit(const Warloom::Unit& unitTemplate, int faction, Vector3 initPosition,
                                     Vector3 gotoPosition, bool free);
    /// Creates a unit at the player's end and lists it.
    Warloom::Unit* createPlayerUnit(const Warloom::Unit& unitTemplate, Vector3 initPosition,
                                    Vector3 gotoPosition);
    void onUnitDead(Warloom::Unit& unit);
    /// What the field showed at the end goes, with the result that was shown over it.
    void clearLooks() const;
    /// Turns idle units near the enemy base on it, and some of its attackers on the new enemy.
    void checkReplaceTarget(Warloom::Unit& enemy) const;

    /// From 1. Whatever is stored, the level's formulas stay within 32 bits.
    [[nodiscard]] static int battleLevel();
    static void setBattleLevel(int level) { storedLevel.set(level); }
    [[nodiscard]] bool isTimerLevel() const;
    /// The level by which waves and rewards are sized: timer levels count a hundred higher.
    [[nodiscard]] int battleLevelCalc() const { return battleLevel() + (isTimerLevel() ? 100 : 0); }
    [[nodiscard]] static int battleMaxSeconds() { return 2 * battleLevel(); }
    [[nodiscard]] static int mapCounts() { return (battleLevel() - 1) / 10 + 2; }

    static constexpr int LevelsPerWorld = 100;
    static inline Instance<BattleController> instance;

    bool isArena = false;
    bool battleStarted = false;
    bool win = false;      ///< The result of the last battle.
    bool baseFell = false; ///< The last battle ended in a base's fall, which its result lets play out.
    bool autobattle = false;
    int paidBack = 0; ///< What the last battle gave back for troops that it never fielded, in its own wallet.
    int mapsLenght = 0; ///< The length of the lane.
    Units playerUnits;  ///< The living ones, base included, in the order of their creation.
    Units allUnits;     ///< Both sides, the dead too.
    Engine::OrderedMap<ItemType, int> battleCurrencies; ///< What this battle has earned.

private:
    using Textures = std::vector<Ref<Engine::Texture>>;

    void startBattle();
    void dressTerrain() const;
    void endBattle(bool won);
    void payForVictory() const;
    void clearField();

    static inline StoredInt storedLevel{"BATTLE_LEVEL", 1};

    Ref<Warloom::Unit> soldierTemplate;
    Ref<Warloom::Unit> buldingBaseTemplate;
    std::vector<Ref<Engine::Material>> terrainMaterials;
    // One list for each world, in pairs: a texture for each of the two materials.
    Textures terrain1Sprites;
    Textures terrain2Sprites;
    Textures terrain3Sprites;
    std::vector<Ref<SceneObject>> worldScenery; ///< One for each world; only the current world's shows.
    Ref<FieldLooks> fieldLooks;                 ///< Keeps the field in sight while the end is shown.
};

} // namespace Game
