/*
 * Keeps gem, coin and experience balances in Preferences and animates the widgets that show them.
 * A change goes through setBalance, which writes the new figure and then raises updateCurrency
 * with the old and new ones. An indicator subscribes on waking and counts from one to the other;
 * on being enabled it reads the balance directly, since it ignores events while inactive.
 */
#include "game/economy/legacy/CurrencyController.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/SaveController.h"
#include "game/app/util/Tools.h"

namespace Game {

using Engine::Preferences;

// Setting the scale to 1.2 outright, not multiplying it, keeps repeated punches from adding up.
void OldCount::punch(Engine::Text& text) {
    text.Object().SetLocalScale(Vector3(1.2F));
    Tweens::Scale(text.Object(), Vector3(1), StepSeconds).SetEase(Engine::Ease::inOutBounce);
}

namespace {
struct StoredBalance {
    std::string_view key;
    int fallback;
};

// The one list of kinds that have a balance here. For the others the empty result makes balance
// read 0 and setBalance do nothing, so a new kind needs a key and a starting amount here.
std::optional<StoredBalance> storedBalance(CurrencyType type) {
    switch (type) {
    case CurrencyType::Gem: return StoredBalance{"GEMS", 0};
    case CurrencyType::Coin: return StoredBalance{"COINS", 200};
    case CurrencyType::Exp: return StoredBalance{"EXP", 0};
    default: return std::nullopt;
    }
}

int balance(CurrencyType type) {
    const std::optional<StoredBalance> stored = storedBalance(type);
    return stored ? Preferences::Current().GetInt(stored->key, stored->fallback) : 0;
}

void setBalance(CurrencyType type, int value) {
    const std::optional<StoredBalance> stored = storedBalance(type);
    if (!stored) {
        return;
    }
    // Read before the write, because listeners need the old figure to count from.
    const int old = balance(type);
    Preferences::Current().SetInt(stored->key, value);
    CurrencyController::updateCurrency->Raise(type, old, value);
}
} // namespace

int CurrencyController::gems() {
    return balance(CurrencyType::Gem);
}

int CurrencyController::coins() {
    return balance(CurrencyType::Coin);
}

int CurrencyController::exp() {
    return balance(CurrencyType::Exp);
}

void CurrencyController::addCurrency(CurrencyType type, int amount, std::string_view /*src*/) {
    if (amount >= 0 && storedBalance(type)) {
        setBalance(type, raised(balance(type), amount));
    }
}

bool CurrencyController::spendCurrency(CurrencyType type, int amount, std::string_view /*src*/) {
    if (amount < 0) {
        return false;
    }
    if (!storedBalance(type)) {
        return true; // Deliberately: the store keeps no other kinds.
    }
    if (balance(type) < amount) {
        return false;
    }
    setBalance(type, balance(type) - amount);
    return true;
}

void CurrencyIndicator::Describe(Engine::Class<CurrencyIndicator>& type) {
    type.Field("type", &CurrencyIndicator::type);
    type.Field("currencyCountText", &CurrencyIndicator::currencyCountText).Required();
    type.Field("addTime", &CurrencyIndicator::addTime);
}

void CurrencyIndicator::OnWake() {
    CurrencyController::updateCurrency->Subscribe(this, &CurrencyIndicator::updateView);
}

void CurrencyIndicator::OnEnable() {
    currencyCountText->SetText(Tools::getNumberString(balance(type)));
}

// An unchanged amount starts no count, and a newer change replaces the count still running, so
// that two routines never write the same text.
void CurrencyIndicator::updateView(CurrencyType typeUpdated, int amountPrev, int amount) {
    if (typeUpdated != type || !Object().IsActive() || amountPrev == amount) {
        return;
    }
    counting.Stop();
    counting = StartRoutine(count(amountPrev, amount));
}

Routine CurrencyIndicator::count(int from, int to) {
    // Seven is the number of beats of 0.03 s that start within the default addTime of 0.2 s.
    // Integer division drops the remainder: from 100 to 120 the step is 2, so the beats end on 114
    // and the last line of the routine writes 120.
    const int step = (to - from) / 7;
    int shown = from;
    for (float passed = 0; passed < addTime; passed += OldCount::StepSeconds) {
        shown += step;
        currencyCountText->SetText(Tools::getNumberString(shown));
        OldCount::punch(*currencyCountText);
        co_await Engine::RealSeconds(OldCount::StepSeconds);
    }
    currencyCountText->SetText(Tools::getNumberString(to));
}

} // namespace Game
