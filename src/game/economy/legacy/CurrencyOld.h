#pragma once

#include "game/Forward.h"

namespace Game {

class Currency;
class Item;

/// An older wallet counter, with energy that regrows over time. It shares its stored keys with Currency, so
/// no scene of the game places one.
class CurrencyOld final : public Engine::Component {
public:
    static void Describe(Engine::Class<CurrencyOld>& type);

    [[nodiscard]] int value() const;
    void setValue(int newValue);
    [[nodiscard]] int visualValue() const;
    void setVisualValue(int newValue);

    /// Overwrites the stored balance with the default, deliberately.
    void init();
    void updateView();
    void initEnergyTimer();
    void startEnergyTimer(int s);
    void stopEnergyTimer();
    void add(int count, std::string_view src, bool purchased = false, bool visualAdd = false);
    void spend(int count, std::string_view src, std::string_view itemId = {});
    /// The energy window's buttons. Without the shortcut that they act on, they do nothing.
    void buy();
    void watchVideo();
    void onClick() const;

    Engine::Event<> OnValueChange;

    static inline AppStatic<Engine::OrderedMap<ItemType, Ref<CurrencyOld>>> currencies;
    /// Filled by nothing: a scene that binds the old energy window has no wallet for it.
    static inline Instance<Currency> gems, coins, energy, keys, exp, stars;
    static inline AppStatic<int> maxEnergy{65};
    static constexpr int maxUnit = 200;
    static constexpr int maxEqEnergy = 50;
    static constexpr int maxEventGoalPoints = 53;
    static constexpr int energyMaxSeconds = 120;

private:
    void OnAppFocus(bool focused) override;
    [[nodiscard]] bool regrows() const { return type == ItemType::Energy || type == ItemType::EQ_Energy; }
    [[nodiscard]] int regrowLimit() const { return type == ItemType::EQ_Energy ? maxEqEnergy : *maxEnergy; }
    [[nodiscard]] std::string timerKey() const {
        return type == ItemType::EQ_Energy ? "EQ_ENERGY_TIMER" : "ENERGY_TIMER";
    }
    [[nodiscard]] std::string suffix() const;
    void showExperience(int amount) const;
    Routine countTo(int from, int to);
    Routine energyTimer();

    ItemType type{};
    int defaultValue = 0;
    Ref<Engine::Text> valueText;
    Ref<Engine::Slider> expProgressBar; ///< Also the energy bar.
    Ref<Engine::Image> expRadialImage;
    Ref<Engine::Text> levelText;
    Ref<Engine::Text> timerText;

    mutable std::optional<int> value_;
    mutable std::optional<int> visualValue_;
    RoutineHandle energyRoutine;
    RoutineHandle countRoutine;
    int energyTimerSecondsLeft = 0;
};

} // namespace Game
