#pragma once

#include "game/Forward.h"

namespace Game {

/// The kinds that the static store and its widgets name: those of ItemType, by the same numbers.
enum class CurrencyType {
    Exp = static_cast<int>(ItemType::Exp),
    Gem = static_cast<int>(ItemType::Gem),
    Coin = static_cast<int>(ItemType::Coin),
    Unit = static_cast<int>(ItemType::Unit),
    Energy = static_cast<int>(ItemType::Energy),
    Key = static_cast<int>(ItemType::Key),
    Star = static_cast<int>(ItemType::Star),
    GoldenPassPoints = static_cast<int>(ItemType::GoldenPassPoints),
};

/// An older static store of gems, coins and experience, with an event for each change.
namespace CurrencyController {

[[nodiscard]] int gems();
[[nodiscard]] int coins();
[[nodiscard]] int exp();
/// Only experience, gems and coins grow; a negative amount does nothing.
void addCurrency(CurrencyType type, int amount, std::string_view src);
/// False when the balance is short or the amount negative; true, unchanged, for the other kinds.
[[nodiscard]] bool spendCurrency(CurrencyType type, int amount, std::string_view src);

/// The kind, the old balance and the new one.
inline AppStatic<Engine::Event<CurrencyType, int, int>> updateCurrency;

} // namespace CurrencyController

/// Shows one balance of the static store, counting to each new one.
class CurrencyIndicator final : public Engine::Component {
public:
    static void Describe(Engine::Class<CurrencyIndicator>& type);

    void updateView(CurrencyType typeUpdated, int amountPrev, int amount);

private:
    void OnWake() override;
    void OnEnable() override;
    Routine count(int from, int to);

    CurrencyType type = CurrencyType::Coin;
    Ref<Engine::Text> currencyCountText;
    float addTime = 0.2F;
    RoutineHandle counting;
};

/// The beat of the old counters: each step of a count swells the number, which settles before the next.
namespace OldCount {

inline constexpr float StepSeconds = 0.03F;
void punch(Engine::Text& text);

} // namespace OldCount

} // namespace Game
