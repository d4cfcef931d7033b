#pragma once

#include "game/Forward.h"

#include <array>

namespace Game {

class Currency;

/// Sells one kind of unit. A tap pays and queues; each cooldown, shown as a fill in two halves, fields one
/// unit. At the unit cap it stops half way until one of the player's units dies.
///
/// What the queues hold in coins is kept in the store as it changes, so that a battle that the app never saw
/// to its end, quit or killed, pays it back at the next start.
class UnitSpawnButton final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitSpawnButton>& type);

    void createUnitClick();
    void resetSpawn();

    static void onStartBattle();
    /// Gives back what both queues hold, to the wallet that paid for it: the player is never charged for a
    /// unit that the battle did not field. Answers how much that was.
    static int onEndBattle();
    /// Resumes at most one button.
    static void onUnitDead();
    /// Gives back, once, the coins that the queues held when the app last stopped in the middle of a battle.
    static void payBackUnfinishedQueues();

private:
    void OnEnable() override { resetSpawn(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Seconds for one unit.
    [[nodiscard]] static float cd();
    void spawn();
    void spawnHalf();
    /// Runs half a cooldown, then `next` if the battle goes on and has room.
    void fillTo(float amount, void (UnitSpawnButton::*next)());
    void create();
    void setCounter(int queued);
    int refundQueue();
    /// Stores what both queues hold in coins; nothing in the arena, whose coins each arena start sets anew.
    static void storeQueues();
    /// Shows the price in the currency that this battle charges.
    void showPrice() const;
    /// The wallet that this battle's units are paid from.
    [[nodiscard]] static Currency& wallet();

    static inline AppStatic<std::array<Ref<UnitSpawnButton>, 2>> buttons; ///< The flamer's is the second.

    Ref<Warloom::Unit> unit;
    Ref<Engine::Image> cdIcon;
    Ref<Engine::Text> counterText;
    Ref<SceneObject> coinPrice;                      ///< Shown outside the arena.
    Ref<SceneObject> arenaPrice;                     ///< Shown in the arena, which charges arena coins.
    Engine::Color unpaidColour = Engine::Color::Red; ///< Of a price that the wallet cannot pay now.
    std::vector<Ref<Engine::Text>> priceTexts;       ///< The amounts of both prices.
    Engine::Color paidColour = Engine::Color::White; ///< Their own colour, as authored.

    int counter = 0; ///< Units paid for and not yet fielded.
    bool spawning = false;
    bool pause = false;
};

} // namespace Game
