/*
 * Runs a wallet counter that holds a real balance and a displayed one, and lets energy grow back
 * with time. setValue stores the real balance and, for ItemType::Energy, starts or stops the
 * countdown; setVisualValue animates the text towards the displayed one, and updateView brings the
 * two together. The countdown's start time is saved, so initEnergyTimer can work out what grew
 * back while no routine was running. The window's buttons act on the shared Currency shortcuts,
 * not on this counter's own balance.
 */
#include "game/economy/legacy/CurrencyOld.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Reporting.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/C.h"
#include "game/app/SaveController.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"
#include "game/economy/legacy/CurrencyController.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/VipController.h"

namespace Game {

using Engine::DateTime;
using Engine::Preferences;

namespace {
constexpr float CountSeconds = 0.4F;
constexpr int CountSteps = 14;
constexpr int EnergyPurchase = 100;
constexpr float LevelPopupDelay = 1.5F;

// Coins and gems sound the same whether gained or spent; for the other kinds spending selects no
// clip.
void playSound(ItemType kind, bool spending) {
    if (!*AudioController::instance) {
        return;
    }
    AudioController& audio = **AudioController::instance;
    AudioController::play(kind == ItemType::Coin  ? audio.coinsSound.Get()
                          : kind == ItemType::Gem ? audio.gemSound.Get()
                          : spending              ? nullptr
                                                  : audio.expSound.Get());
}

// The window name is taken by value because the routine outlives the call: a reference to the
// caller's temporary would dangle after the wait.
Routine showLater(std::string window, float seconds) {
    co_await Engine::RealSeconds(seconds);
    UIController::showPopup(window);
}
} // namespace

void CurrencyOld::Describe(Engine::Class<CurrencyOld>& type) {
    type.Field("type", &CurrencyOld::type);
    type.Field("defaultValue", &CurrencyOld::defaultValue);
    type.Field("valueText", &CurrencyOld::valueText).Required();
    type.Field("expProgressBar", &CurrencyOld::expProgressBar);
    type.Field("expRadialImage", &CurrencyOld::expRadialImage);
    type.Field("levelText", &CurrencyOld::levelText);
    type.Field("timerText", &CurrencyOld::timerText);
    type.Action("init", &CurrencyOld::init);
    type.Action("buy", &CurrencyOld::buy);
    type.Action("watchVideo", &CurrencyOld::watchVideo);
    type.Action("onClick", &CurrencyOld::onClick);
}

// Read from Preferences once and then cached; defaultValue stands in only while nothing is stored.
int CurrencyOld::value() const {
    if (!value_) {
        value_ = Preferences::Current().GetInt(Format("CURRENCY_{0}", type), defaultValue);
    }
    return *value_;
}

void CurrencyOld::setValue(int newValue) {
    SaveController::save(Format("CURRENCY_{0}", type), newValue);
    value_ = newValue;
    OnValueChange.Raise();
    if (type != ItemType::Energy) {
        return;
    }
    // A countdown already running is left alone, so spending more energy does not restart the
    // period. With a maximum of 65, going from 65 to 60 starts one, going on to 55 keeps it, and
    // reaching 65 stops it.
    if (newValue < *maxEnergy && !energyRoutine.IsRunning()) {
        startEnergyTimer(0);
    } else if (newValue >= *maxEnergy) {
        stopEnergyTimer();
    }
}

int CurrencyOld::visualValue() const {
    if (!visualValue_) {
        visualValue_ = value();
    }
    return *visualValue_;
}

void CurrencyOld::setVisualValue(int newValue) {
    Log::Info(Format("visualValue {0}", newValue));
    if (Object().IsActive()) {
        countRoutine.Stop();
        // The starting figure is read here, before visualValue_ is overwritten below, so the count
        // begins at the old number. An inactive counter only takes the new figure, without a
        // routine.
        countRoutine = StartRoutine(countTo(visualValue(), newValue));
    }
    visualValue_ = newValue;
}

std::string CurrencyOld::suffix() const {
    switch (type) {
    case ItemType::Energy: return Format("/{0}", *maxEnergy);
    case ItemType::Unit: return Format("/{0}", maxUnit);
    case ItemType::EventGoalsPoints: return Format("/{0}", maxEventGoalPoints);
    default: return "";
    }
}

Routine CurrencyOld::countTo(int from, int to) {
    // A difference of one has nothing to count through. The wait for a frame lets setVisualValue
    // finish storing the new figure before updateView compares it with the balance; otherwise
    // updateView could start another count.
    if (std::abs(to - from) == 1) {
        co_await Engine::NextFrame();
        updateView();
        co_return;
    }
    double shown = from;
    for (float passed = 0; passed < CountSeconds; passed += OldCount::StepSeconds) {
        // Beats of 0.03 s within 0.4 s make 14 passes, which is CountSteps. From 0 to 140 each
        // pass adds 10, held as a double so that small differences do not round to nothing.
        shown += static_cast<double>(to - from) / CountSteps;
        // Passing the target ends the count early. A fall does so at once: from 100 to 30 the
        // first step gives 95, which is above 30, so the final number appears on the next frame.
        if (to < shown) {
            co_await Engine::NextFrame();
            updateView();
            co_return;
        }
        valueText->SetText(Format("{0}{1}", static_cast<int>(shown), suffix()));
        OldCount::punch(*valueText);
        if (type == ItemType::Exp || type == ItemType::GoldenPassPoints) {
            showExperience(static_cast<int>(shown));
        }
        co_await Engine::RealSeconds(OldCount::StepSeconds);
    }
    updateView();
}

void CurrencyOld::updateView() {
    // If the displayed figure lags, this starts a count towards the balance, while the lines below
    // already write the real one.
    if (visualValue() != value()) {
        setVisualValue(value());
    }
    valueText->SetText(Format("{0}{1}", value(), suffix()));
    if (expProgressBar && (type == ItemType::Energy || type == ItemType::EventGoalsPoints)) {
        expProgressBar->SetValue(static_cast<float>(value()));
    }
    if (type == ItemType::Exp || type == ItemType::GoldenPassPoints) {
        showExperience(value());
    }
}

// Turns a total into progress within the current level. If the level begins at 100 and the next at
// 250, a total of 160 shows as 60/150 and fills the radial image to 0.4. This text replaces the
// plain amount that the callers have just written.
void CurrencyOld::showExperience(int amount) const {
    const int level = LevelController::level.get();
    const int from = LevelController::expSumToLevel(level);
    // At least 1, so that two levels with the same sum cannot cause a division by zero.
    const int span = std::max(1, LevelController::expSumToLevel(level + 1) - from);
    if (expProgressBar) {
        expProgressBar->SetMaxValue(static_cast<float>(span));
        expProgressBar->SetValue(static_cast<float>(amount - from));
    }
    if (expRadialImage) {
        expRadialImage->SetFillAmount(static_cast<float>(amount - from) / static_cast<float>(span));
    }
    valueText->SetText(Format("{0}/{1}", amount - from, span));
    if (levelText) {
        levelText->SetText(ToText(type == ItemType::Exp ? level : level + 1));
    }
}

void CurrencyOld::init() {
    Log::Info("init");
    setValue(defaultValue);
    if (type == ItemType::Exp && *exp) { // Without the shortcut there is no experience to raise.
        exp->setValue(std::max(exp->value(), LevelController::expSumToLevel(LevelController::level.get())));
    }
    if (regrows()) {
        // The VIP maximum has to be in place before the timer is set up, since regrowLimit reads
        // maxEnergy.
        if (VipController::vip.get() == 1) {
            maxEnergy = VipController::VipEnergy;
        }
        initEnergyTimer();
        if (type == ItemType::EQ_Energy) {
            Object().SetActive(false);
        }
        if (expProgressBar) {
            expProgressBar->SetMaxValue(static_cast<float>(*maxEnergy));
        }
    }
    // Drops the cached balance so that the next value() reads Preferences again; the countdown is
    // then rebuilt from that reading.
    value_.reset();
    if (regrows()) {
        energyRoutine.Stop();
        initEnergyTimer();
    }
    updateView();
}

// Credits the whole periods since the saved start and carries the rest over. After 290 s, with
// periods of 120 s, the balance gains 2 and the new countdown has 50 s behind it and 70 s to go.
// At the limit nothing is started.
void CurrencyOld::initEnergyTimer() {
    if (!regrows() || value() >= regrowLimit()) {
        return;
    }
    // Without a readable start time the count begins at DateTime::Min. The seconds stay in 64 bits
    // until the limit has capped the sum, so the narrowing to int comes last.
    const DateTime began =
        DateTime::Parse(Preferences::Current().GetString(timerKey())).value_or(DateTime::Min());
    const auto elapsed = static_cast<std::int64_t>((Engine::Time::Utc() - began).TotalSeconds());
    const std::int64_t periods = elapsed / energyMaxSeconds;
    // Started before setValue, which for Energy then finds a running countdown, keeps its 50 s,
    // and can still stop it if the balance has reached the maximum.
    startEnergyTimer(static_cast<int>(elapsed - periods * energyMaxSeconds));
    if (periods > 0) {
        setValue(static_cast<int>(std::min<std::int64_t>(regrowLimit(), value() + periods)));
        updateView();
    }
}

void CurrencyOld::startEnergyTimer(int s) {
    if (timerText) {
        timerText->Object().SetActive(true);
    }
    if (regrows()) {
        // The saved start is moved back by the s seconds already served, so a later
        // initEnergyTimer counts them too.
        SaveController::save(timerKey(), (Engine::Time::Utc() - Engine::TimeSpan::FromSeconds(s)).ToText());
    }
    energyTimerSecondsLeft = energyMaxSeconds - s;
    energyRoutine.Stop();
    energyRoutine = StartRoutine(energyTimer());
}

void CurrencyOld::stopEnergyTimer() {
    if (timerText) {
        timerText->Object().SetActive(false);
    }
    energyRoutine.Stop();
}

Routine CurrencyOld::energyTimer() {
    while (true) {
        if (timerText) {
            timerText->SetText(Tools::getTimeStrMS(Engine::TimeSpan::FromSeconds(energyTimerSecondsLeft)));
        }
        co_await Engine::RealSeconds(1);
        // Below the limit, a finished period gives one unit to both the real and the displayed
        // balance. With a full balance the seconds wrap round to a new period instead.
        if (--energyTimerSecondsLeft == 0 && value() < regrowLimit()) {
            energyRoutine = {}; // So that the new balance starts the next period.
            setValue(value() + 1);
            setVisualValue(visualValue() + 1);
            // For Energy still below the maximum, setValue has already started the next countdown,
            // so this routine must end or two would tick at once.
            co_return;
        }
        if (energyTimerSecondsLeft <= 0) {
            energyTimerSecondsLeft = energyMaxSeconds;
        }
    }
}

// Without visualAdd the displayed figure stays behind until updateView or setVisualValue catches
// it up.
void CurrencyOld::add(int count, std::string_view /*src*/, bool purchased, bool visualAdd) {
    setValue(raised(value(), count));
    if (visualAdd) {
        setVisualValue(raised(visualValue(), count));
    }
    playSound(type, false);
    Engine::IAnalyticsService::Current().CurrencyAccrual(ToText(type), count,
                                                         purchased ? "purchased" : "earned");
    const Popup* level = UIController::findPopup("LevelPopup");
    // The bar's value is the progress within the level: at 60 of 150, a gain of 90 or more opens
    // the level window after the delay. The routine is started on C::instance, not on this
    // counter.
    if (type == ItemType::Exp && expProgressBar && level && !level->isActive() &&
        expProgressBar->Value() + static_cast<float>(count) >= expProgressBar->MaxValue() && *C::instance) {
        C::instance->StartRoutine(showLater("LevelPopup", LevelPopupDelay));
    }
}

// The balance is not compared with count here, so the caller has to know that it is covered.
void CurrencyOld::spend(int count, std::string_view src, std::string_view itemId) {
    setValue(value() - count);
    setVisualValue(visualValue() - count);
    playSound(type, true);
    Currency::reportSpend(type, count, src, itemId);
}

void CurrencyOld::buy() {
    if (!*gems) {
        Log::Warning("The old energy window has no gem wallet, so it sells nothing.");
    } else if (gems->value() < EnergyShopItem::price()) {
        ShopController::instance->showShop("Gems");
    } else if (*energy) {
        // Price and payment come before setNextPrice, so this purchase is charged at the price
        // that was checked above.
        gems->spend(EnergyShopItem::price(), "BuyEnergy100InPopup");
        energy->add(EnergyPurchase, "BuyEnergy100InPopup");
        EnergyShopItem::setNextPrice();
        ShopController::playPurchaseSound();
    }
    UIController::hidePopupIfAny("EnergyPopup");
}

// The reward callback is stored before the ad is requested. It captures nothing and looks up the
// energy wallet when the reward arrives, so it does not depend on this counter still existing.
void CurrencyOld::watchVideo() {
    *AdController::giveReward = [] {
        if (!*energy) {
            Log::Warning("The old energy window has no energy wallet, so the ad grants nothing.");
            return;
        }
        energy->add(ShopController::takeAdEnergy(), "ShowVideoEnergy10InPopup");
        UIController::hidePopupIfAny("EnergyPopup");
        ShopController::playPurchaseSound();
    };
    AdController::instance->ShowRewarded("shop_energy_10");
}

void CurrencyOld::onClick() const {
    Log::Info(Format("{0} click", type));
}

void CurrencyOld::OnAppFocus(bool focused) {
    if (focused && regrows() && energyRoutine.IsRunning()) {
        // Goes back to the saved start time, so that periods which ended while the app was out of
        // focus are credited.
        energyRoutine.Stop();
        initEnergyTimer();
    }
}

} // namespace Game
