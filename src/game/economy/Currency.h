#pragma once

#include "game/Forward.h"

#include <functional>

namespace Game {

/// One balance of the player's wallet, and the counter that shows it. Every change names its cause, is stored
/// at once and is reported. A change that would take the balance below zero or past 32 bits does nothing.
class Currency : public Engine::Component {
public:
    static void Describe(Engine::Class<Currency>& described);

    /// Registers it under its kind. Only the game root's list of currencies is initialised.
    virtual void init();
    void afterInit();

    [[nodiscard]] int value() const;
    /// Sets the balance outright, unreported.
    void setValue(int newValue);
    /// The same, and the counter jumps there instead of counting.
    void resetValue(int newValue);
    /// Reads the stored balance again at the next look: for a counter outside the wallet, whose kind another
    /// counter changes.
    void reload() { balance.reset(); }

    void add(int count, std::string_view src, bool purchased = false);
    /// `itemId` names the catalogue item that is bought, if any. Test `value()` first: a refusal is silent.
    void spend(int count, std::string_view src, std::string_view itemId = {});

    virtual void updateView(float animDurarion);
    /// A cheat: on the coin counter it grants coins.
    void onClick();

    /// The reports of a spend, also of the legacy wallets.
    static void reportSpend(ItemType type, int count, std::string_view src, std::string_view itemId);

    /// The registered currency of a kind; null, with a warning, when the scene has none.
    [[nodiscard]] static Currency* find(ItemType kind);

    static constexpr float CountSeconds = 0.4F;
    static inline AppStatic<Engine::OrderedMap<ItemType, Ref<Currency>>> currencies;
    // The last initialised currency of each kind.
    static inline Instance<Currency> exp, gems, coins, units, energy, keys, stars, biomass, arenaCoins;

    int visualValue = 0; ///< What the counter's next count starts from.

protected:
    void animView(int from, int to, const std::string& addintText);
    /// Counts the balance from `from` to `to`, showing each step as `shown` writes it.
    void animView(int from, int to, std::function<std::string(int)> shown);
    /// Without counting.
    void showText(const std::string& text) const;

private:
    [[nodiscard]] std::string key() const { return Format("CURRENCY_{0}", type); }
    bool change(std::int64_t by);

    ItemType type{};
    int defaultValue = 0;
    int maxValue = -1; ///< Only shown, as "57/200"; -1 for none.
    Ref<Engine::Text> valueText;

    mutable std::optional<int> balance; ///< Deliberately one for each component, not one for each kind.
};

} // namespace Game
