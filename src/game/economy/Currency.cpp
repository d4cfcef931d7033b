/*
 * Keeps one balance per currency object, cached in memory and saved under its key, and animates
 * the label that shows it. After init has made the object reachable by kind, add and spend go
 * through change, which refuses a result out of range, and then setValue, which saves, caches and
 * redraws. Only accepted changes are tallied and reported. The number on the label, visualValue,
 * is kept apart from the balance, so that a count can start from what the player sees.
 */
#include "game/economy/Currency.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Reporting.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/battle/BattleController.h"

namespace Game {

namespace {
constexpr int NumberedSpends = 10;
constexpr int NumberedPayments = 5;

// Null for a kind without a shortcut, which init then skips.
Instance<Currency>* shortcutOf(ItemType kind) {
    switch (kind) {
    case ItemType::Exp: return &Currency::exp;
    case ItemType::Gem: return &Currency::gems;
    case ItemType::Coin: return &Currency::coins;
    case ItemType::Unit: return &Currency::units;
    case ItemType::Energy: return &Currency::energy;
    case ItemType::Key: return &Currency::keys;
    case ItemType::Star: return &Currency::stars;
    case ItemType::Biomass: return &Currency::biomass;
    case ItemType::ArenaCoin: return &Currency::arenaCoins;
    default: return nullptr;
    }
}
} // namespace

void Currency::Describe(Engine::Class<Currency>& described) {
    described.Field("type", &Currency::type);
    described.Field("defaultValue", &Currency::defaultValue);
    described.Field("maxValue", &Currency::maxValue);
    described.Field("valueText", &Currency::valueText).Required();
    described.Action("afterInit", &Currency::afterInit);
    described.Action("onClick", &Currency::onClick);
}

void Currency::init() {
    Log::Info("init");
    // Units do not carry over: each init overwrites the saved number with the default.
    if (type == ItemType::Unit) {
        setValue(defaultValue);
    }
    // A registered object keeps its place in the map, while the shortcut below goes to the one
    // initialised last.
    if (Ref<Currency>& registered = (*currencies)[type]; !registered) {
        registered = this;
    }
    if (Instance<Currency>* shortcut = shortcutOf(type)) {
        *shortcut = this;
    }
    afterInit();
}

// The shown number is set to the balance first, so the label does not count up from a stale one.
void Currency::afterInit() {
    visualValue = value();
    updateView(CountSeconds);
}

// Null when the scene has no such currency, so callers must check.
Currency* Currency::find(ItemType kind) {
    Currency* found = (*currencies)[kind];
    if (!found) {
        Log::Warning(Format("The scene has no currency of kind {0}, so a change of it is skipped.", kind));
    }
    return found;
}

// The saved number is read once and cached, so a later change must go through setValue to be seen.
// A stored -5 with a default of 100 reads as 100.
int Currency::value() const {
    if (!balance) {
        const int stored = Engine::Preferences::Current().GetInt(key(), defaultValue);
        balance = stored >= 0 ? stored : defaultValue; // No change could ever leave a negative balance.
    }
    return *balance;
}

// Takes the number as it is: the range is checked in change, not here.
void Currency::setValue(int newValue) {
    SaveController::save(key(), newValue);
    balance = newValue;
    updateView(CountSeconds);
}

void Currency::resetValue(int newValue) {
    // Must come before setValue, which redraws starting from this number.
    visualValue = newValue;
    setValue(newValue);
}

// The sum is made in 64 bits, so going past the largest int is noticed and not wrapped. A change
// is taken whole or not at all: 30 less 50 gives -20, so the balance stays 30 and the result is
// false.
bool Currency::change(std::int64_t by) {
    const std::int64_t result = value() + by;
    const bool fits = result >= 0 && result <= std::numeric_limits<int>::max();
    if (fits) {
        setValue(static_cast<int>(result));
    }
    return fits;
}

void Currency::add(int count, std::string_view src, bool purchased) {
    if (!change(count)) {
        return;
    }
    // This tally is what the battle's result window shows as earned.
    if (src == "Battle") {
        BattleController::instance->battleCurrencies[type] += count;
    }
    Engine::IAnalyticsService::Current().CurrencyAccrual(ToText(type), count,
                                                         purchased ? "purchased" : "earned");
}

// A price above the balance is dropped without a word to the caller, so whoever hands something
// over must compare the balance first, as GameUI does. The count is widened before it is negated,
// as the lowest int has no positive counterpart.
void Currency::spend(int count, std::string_view src, std::string_view itemId) {
    if (!change(-std::int64_t{count})) {
        return;
    }
    reportSpend(type, count, src, itemId);
}

void Currency::reportSpend(ItemType type, int count, std::string_view src, std::string_view itemId) {
    AnalyticsController::sendEvent("CurrencySpend", {{"Currency", ToText(type)}, {"Src", ToText(src)}},
                                   static_cast<float>(count));
    // The item names the purchase if there is one, otherwise the source does: a spend with only
    // "Fog" is reported as "Fog" of the type "Other".
    const std::string_view purchase = itemId.empty() ? src : itemId;
    Engine::IAnalyticsService::Current().VirtualPayment(purchase, itemId.empty() ? "Other" : "Item", 1, count,
                                                        ToText(type));
    Engine::Preferences& preferences = Engine::Preferences::Current();
    const auto send = [&](const std::string& name) {
        // Counts calendar days, not spans of 24 hours: installed at 23:50, a spend at 00:10 is on
        // day 1.
        const Engine::TimeSpan sinceInstall =
            Engine::Time::Utc().Date() - AnalyticsController::installDate->Date();
        EventParameters parameters{{"Purchase", ToText(purchase)},
                                   {"Currency", ToText(type)},
                                   {"Value", ToText(count)},
                                   {"LastCompletedTask", preferences.GetString("LAST_COMPLETED_TASK")},
                                   {"GameDay", ToText(sinceInstall.TotalDays())},
                                   {"SessionsCount", ToText(AnalyticsController::SESSIONS_COUNT.get())}};
        AnalyticsController::addTimePlayed(parameters);
        AnalyticsController::sendEvent(name, std::move(parameters));
    };
    // One counter serves all currencies. The first spend sends CurrencySpend1, the tenth
    // CurrencySpend10, and later ones send no numbered event.
    if (const int earlier = preferences.GetInt("SPENDS_COUNT"); earlier < NumberedSpends) {
        preferences.SetInt("SPENDS_COUNT", earlier + 1);
        send(Format("CurrencySpend{0}", earlier + 1));
    }
    // Going back to 0 limits this to the first spend after a payment: payment 3 sends
    // SpendAfterPayment3 once.
    if (const int payment = AnalyticsController::lasPaymentForCurrencySpend.get();
        payment >= 1 && payment <= NumberedPayments) {
        send(Format("SpendAfterPayment{0}", payment));
        AnalyticsController::lasPaymentForCurrencySpend.set(0);
    }
}

// A maximum of -1 means none: 50 reads "50", or "50/100" with a maximum of 100. The maximum is
// only shown; change does not hold the balance to it.
void Currency::updateView(float /*animDurarion*/) {
    animView(visualValue, value(), maxValue == -1 ? "" : Format("/{0}", maxValue));
}

void Currency::animView(int from, int to, const std::string& addintText) {
    animView(from, to, [addintText](int shown) { return ToText(shown) + addintText; });
}

void Currency::animView(int from, int to, std::function<std::string(int)> shown) {
    const auto show = [this, text = std::move(shown)](int value) {
        visualValue = value; // So that a change in the middle of a count goes on from what the player sees.
        valueText->SetText(text(value));
    };
    // The label shows the start at once, and the old count is killed so that two do not write to
    // it in turn. Real time keeps the count running while a covered battle holds the time scale at
    // 0.
    show(from);
    Tweens::Kill(*valueText);
    Tweens::Count(*valueText, from, to, CountSeconds, show).UseRealTime();

    SceneObject& label = valueText->Object();
    // The scale tween belongs to the object and not to the text, so it needs its own kill.
    // Starting from a fixed 1.2 keeps quick changes from adding up.
    Tweens::Kill(label);
    label.SetLocalScale(Vector3(1.2F));
    Tweens::Scale(label, Vector3(1), CountSeconds).SetEase(Engine::Ease::inOutBounce).UseRealTime();
}

// Leaves visualValue alone, so the next count still starts from the last number shown.
void Currency::showText(const std::string& text) const {
    valueText->SetText(text);
}

void Currency::onClick() {
    Log::Info(Format("{0} click", type));
    if (type == ItemType::Coin) {
        add(10000, "Cheat");
    }
}

} // namespace Game
