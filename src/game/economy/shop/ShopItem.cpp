/*
 * Keeps the stock of shop rows, the daily price ladder for energy and the first purchase look of
 * the gem rows, with stock and ladder held in Preferences. A stock change goes through setLeft
 * into the store and the row's cache, and refresh has to follow before the buttons and texts show
 * it. For energy, price has to be read before setNextPrice, because that call moves the ladder on.
 * Gem rows compare their place among their siblings with the furthest slot bought.
 */
#include "game/economy/shop/ShopItem.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/SaveController.h"
#include "game/app/l10n/L.h"
#include "game/economy/items/Item.h"
#include "game/economy/purchases/IAPController.h"

namespace Game {

using Engine::DateTime;
using Engine::Preferences;

namespace {
constexpr float SoldOutFontSize = 35;
constexpr float StockFontSize = 55;
// Tenths keep the sum in whole numbers: 13 / 10 is the amount and 30 per cent more.
constexpr int FirstPurchaseBonusTenths = 13;

constexpr std::string_view EnergyCounterKey = "ENERGY_GEM_PRICE_COUNTER";
constexpr std::string_view EnergyDayKey = "ENERGY_GEM_PRICE_DAY";

/// The day of the last change of the energy price; none before the first.
std::optional<DateTime> lastPriceDay() {
    return DateTime::Parse(Preferences::Current().GetString(EnergyDayKey));
}

// Both sides are UTC dates, so the ladder's day turns at midnight UTC; a missing day counts as not
// today.
bool isToday(const std::optional<DateTime>& day) {
    return day && day->Date() == Engine::Time::Utc().Date();
}
} // namespace

void ShopItem::Describe(Engine::Class<ShopItem>& type) {
    type.Field("count", &ShopItem::count);
    type.Field("item", &ShopItem::item);
    type.Field("leftText", &ShopItem::leftText).Required();
    type.Field("soldText", &ShopItem::soldText);
    type.Field("priceButton", &ShopItem::priceButton).Required();
    type.Field("adButton", &ShopItem::adButton);
    type.Field("badge", &ShopItem::badge);
    type.Field("_inactiveImageGO", &ShopItem::_inactiveImageGO);
    type.Action("setDefaultCounts", &ShopItem::setDefaultCounts);
    type.Action("showContent", &ShopItem::showContent);
}

void ShopItem::showContent() const {
    if (item) {
        ItemExtensions::ShowContent(*item);
    }
}

// The object's name is part of the key, so renaming a row loses its stock, and two rows of one
// name share it.
std::string ShopItem::key(std::string_view what) const {
    return Format("SHOP_ITEM_{0}_{1}", Object().Name(), what);
}

// Preferences are read once per row and number; later reads come from the cache, so a change has
// to go through store for this row to notice it.
int ShopItem::stored(std::optional<int>& cache, std::string_view what, int fallback) const {
    if (!cache) {
        cache = Preferences::Current().GetInt(key(what), fallback);
    }
    return *cache;
}

void ShopItem::store(std::optional<int>& cache, std::string_view what, int value) {
    SaveController::save(key(what), value);
    cache = value;
}

void ShopItem::setDefaultCounts() {
    setLeft(count);
    refresh();
}

bool ShopItem::inSaleSection() const {
    const SceneObject* parent = Object().Parent();
    return parent && (parent->Name() == "ChipsSaleContent" || parent->Name() == "BoostersContent");
}

void ShopItem::refresh() {
    // A row whose stock was never stored reads -1, which counts as sold out until setDefaultCounts
    // fills it.
    const bool inStock = left() > 0;
    priceButton->SetActive(inStock);
    if (auto* button = GetComponent<Engine::Button>()) {
        button->SetInteractable(inStock);
    }
    if (badge) {
        badge->SetActive(inStock);
    }
    if (inSaleSection()) {
        // A row offered for an ad shows no price, so this overrides the state set above.
        priceButton->SetActive(inStock && forAd() == 0);
        if (adButton) {
            adButton->SetActive(forAd() > 0);
        }
        updateLeftText();
    } else if (Object().Name() == "2Gems" && Preferences::Current().GetInt("2GEMS_AD_SHOWN") == 1) {
        if (SceneObject* icon = Object().Find("Icon")) {
            icon->SetActive(true);
        }
        if (SceneObject* first = Object().Find("First")) {
            first->SetActive(false);
        }
    }
}

void ShopItem::updateLeftText() {
    const bool chipsSale = Object().Parent() && Object().Parent()->Name() == "ChipsSaleContent";
    if (left() <= 0) {
        if (chipsSale) {
            if (_inactiveImageGO) {
                _inactiveImageGO->SetActive(true);
            }
            if (soldText) {
                soldText->SetText(L::s("Sold"));
            }
            leftText->SetText("");
        } else {
            leftText->SetText(L::s("Out of stock"));
        }
        leftText->SetFontSize(SoldOutFontSize);
        return;
    }
    if (chipsSale) {
        if (_inactiveImageGO) {
            _inactiveImageGO->SetActive(false);
        }
        if (soldText) {
            soldText->SetText("");
        }
    }
    leftText->SetText(Format("{0} {1}", left(), L::s("left")));
    leftText->SetFontSize(StockFontSize);
}

void EnergyShopItem::Describe(Engine::Class<EnergyShopItem>& /*type*/) {}

// With no day yet the step is 0, a price of 5; on the same day it is the stored one; on another
// day it is 1, a price of 10.
int EnergyShopItem::priceCounter() {
    const std::optional<DateTime> day = lastPriceDay();
    if (!day) {
        return 0;
    }
    return isToday(day) ? Preferences::Current().GetInt(EnergyCounterKey) : 1;
}

int EnergyShopItem::price() {
    // A counter past the ladder stays on its last step: 9 becomes 6, a price of 50.
    const int step = std::clamp<int>(priceCounter(), 0, static_cast<int>(Prices.size()) - 1);
    return Prices[static_cast<std::size_t>(step)];
}

void EnergyShopItem::setNextPrice() {
    const std::optional<DateTime> day = lastPriceDay();
    // The counter is read before the new day is saved; afterwards the count of an earlier day
    // would pass for today's.
    int step = raised(priceCounter());
    if (!isToday(day)) {
        // After the first purchase of a new day, at 10, the next costs Prices[2], 15; after the
        // very first one, at 5, the next costs 10.
        step = day ? 2 : 1; // The ladder restarts at 10, not 5.
        SaveController::save(EnergyDayKey, Engine::Time::Utc().Date().ToText());
    }
    SaveController::save(EnergyCounterKey, step);
}

void ShopIAP::Describe(Engine::Class<ShopIAP>& type) {
    type.Field("title", &ShopIAP::title).Required();
    type.Field("firstPurchase", &ShopIAP::firstPurchase).Required();
    type.Field("titleText", &ShopIAP::titleText).Required();
    type.Field("valueText", &ShopIAP::valueText).Required();
    type.Field("oldValueText", &ShopIAP::oldValueText).Required();
}

void ShopIAP::OnFirstFrame() {
    oldValueText->SetText(titleText->GetText());
    if (const std::optional<int> value = Engine::ParseInt(titleText->GetText())) {
        valueText->SetText(ToText(withFirstPurchaseBonus(*value)));
    }
}

// Multiplies in 64 bits, as 13 times the amount can exceed an int, and cuts off the fraction: 25
// gives 325 / 10 = 32.
int ShopIAP::withFirstPurchaseBonus(int amount) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{amount} * FirstPurchaseBonusTenths / 10,
                                                   std::numeric_limits<int>::max()));
}

void ShopIAP::OnEnable() {
    // With slot 2 the furthest bought, rows 0 to 2 show the title and row 3 the first purchase
    // offer, so the order of the siblings matters.
    const bool bought = IAPController::maxBoughtGemsSlot.get() >= Object().SiblingIndex();
    title->SetActive(bought);
    firstPurchase->SetActive(!bought);
}

} // namespace Game
