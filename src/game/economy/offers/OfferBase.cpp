/*
 * Takes an offer from its conditions through activation and a timer to its purchase or expiry, and
 * adapts its price to the player. Status, cell, earliest activation time and price step are stored
 * under the offer's id and cached after the first read. A purchase and a timeout both end in
 * deactivate, which finishes the offer and unlocks its successor. They also move the shared
 * offerRate, up after a purchase and down or level after a timeout, and findPrice turns that rate
 * into a price step on the next activation.
 */
#include "game/economy/offers/OfferBase.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/store/Store.h"
#include "game/app/SaveController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/timers/TimerController.h"
#include "game/app/windows/UIController.h"
#include "game/app/windows/Window.h"
#include "game/battle/puzzle/FieldController.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"
#include "game/economy/offers/OfferViews.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/offers/ProgressionOfferViews.h"
#include "game/economy/shop/ShopSet.h"

namespace Game {

using Engine::DateTime;
using Engine::Preferences;

namespace {
constexpr double ShownHours = 4;
constexpr double ChainDelayAfterPurchase = 4;
constexpr int TopRate = 49;
constexpr int CappedRate = 40;
constexpr std::size_t FixedRows = 8;
constexpr int FixedRowsEnergy = 250;

int lastStep() {
    return static_cast<int>(OffersController::prices.size()) - 1;
}

// Steps outside the table take the nearest end, which requires prices to hold at least one entry.
int stepPrice(int step) {
    return OffersController::prices[static_cast<std::size_t>(std::clamp(step, 0, lastStep()))];
}
} // namespace

void OfferCondition::Describe(Engine::Class<OfferCondition>& type) {
    type.Field("level", &OfferCondition::level);
    type.Field("afterCompleteQuest", &OfferCondition::afterCompleteQuest);
    type.Field("afterCompleteIsland", &OfferCondition::afterCompleteIsland);
    type.Field("additionalConditionEnergy", &OfferCondition::additionalConditionEnergy);
    type.Field("afterOpenGame", &OfferCondition::afterOpenGame);
}

void OfferBase::Describe(Engine::Class<OfferBase>& type) {
    type.Field("id", &OfferBase::id);
    type.Field("title", &OfferBase::title);
    type.Field("duration", &OfferBase::duration);
    type.Field("nextOfferId", &OfferBase::nextOfferId);
    type.Field("inChain", &OfferBase::inChain);
    type.Field("buyRate", &OfferBase::buyRate);
    type.Field("passRate", &OfferBase::passRate);
    type.Field("condition", &OfferBase::condition);
    type.Field("ShopPanelTemplate", &OfferBase::ShopPanelTemplate);
    type.Field("ButtonTemplate", &OfferBase::ButtonTemplate);
    type.Field("ShowOnField", &OfferBase::ShowOnField);
    type.Field("priority", &OfferBase::_priority);
}

// Clears state left from an earlier run, so that Status and cellId read their stored values again.
void OfferBase::OnLoaded() {
    timer = nullptr;
    status_ = OfferStatus::None;
    shown = false;
    cellId_.reset();
    lastShown = DateTime::Min();
}

// None means not read yet. A stored number outside the enum's range counts as Inactive, so it is
// never cast to a status that does not exist.
OfferStatus OfferBase::Status() const {
    if (status_ == OfferStatus::None) {
        const int stored = Preferences::Current().GetInt(OfferStatusKey());
        status_ = stored >= 0 && stored <= static_cast<int>(OfferStatus::CanBeActivatedInChain)
                      ? static_cast<OfferStatus>(stored)
                      : OfferStatus::Inactive;
    }
    return status_;
}

void OfferBase::setStatus(OfferStatus value) {
    SaveController::save(OfferStatusKey(), static_cast<int>(value));
    status_ = value;
}

int OfferBase::cellId() const {
    if (!cellId_) {
        // The fallback of -1 marks an offer that has no stored cell.
        cellId_ = Preferences::Current().GetInt(Format("OFFER_{0}_CELL_ID", id), -1);
    }
    return *cellId_;
}

void OfferBase::setCellId(int value) {
    SaveController::save(Format("OFFER_{0}_CELL_ID", id), value);
    cellId_ = value;
}

DateTime OfferBase::canActivateTime() const {
    if (!canActivateTime_) {
        canActivateTime_ =
            DateTime::Parse(Preferences::Current().GetString(Format("OFFER_{0}_CAN_ACTIVATE_TIME", id)))
                .value_or(DateTime::Min());
    }
    return *canActivateTime_;
}

void OfferBase::setCanActivateTime(DateTime value) {
    SaveController::save(Format("OFFER_{0}_CAN_ACTIVATE_TIME", id), value.ToText());
    canActivateTime_ = value;
}

// True for four hours after the offer was last shown: shown at 10:00, it counts as shown until
// 14:00. The flag is not stored, so after OnLoaded it is false whatever the hour.
bool OfferBase::Shown() const {
    return shown && (Engine::Time::Utc() - lastShown).TotalHours() < ShownHours;
}

// The level must be reached and energy must lie below the condition's figure: with a figure of 50,
// 49 passes and 50 does not. A chained offer also waits for its predecessor to unlock it and for
// the delay to pass, while any other may start from Inactive or from the unlocked state.
bool OfferBase::canActivate() const {
    if (LevelController::level.get() < condition.level ||
        Currency::energy->value() >= condition.additionalConditionEnergy) {
        return false;
    }
    if (inChain) {
        return Status() == OfferStatus::CanBeActivatedInChain && Engine::Time::Utc() >= canActivateTime();
    }
    return Status() == OfferStatus::Inactive || Status() == OfferStatus::CanBeActivatedInChain;
}

// The quest path accepts only Inactive and looks at neither inChain nor the activation time.
bool OfferBase::canActivateForQuest() const {
    return Status() == OfferStatus::Inactive && LevelController::level.get() >= condition.level &&
           Currency::energy->value() < condition.additionalConditionEnergy;
}

// The waiting time has served its purpose once the offer is active, so its key is removed.
void OfferBase::activate() {
    setStatus(OfferStatus::Active);
    Preferences::Current().Delete(Format("OFFER_{0}_CAN_ACTIVATE_TIME", id));
    init(true);
}

void OfferBase::init(bool set) {
    Log::Info(Format("Offer init: {0}", id));
    // A timer already registered under this id is kept; creating another would give the offer two.
    if (!TimerController::find(ToText(id))) {
        setTimer(set);
    }
    if (!ShowOnField && ButtonTemplate && *OffersController::instance) {
        offerButton = &CreateButton();
        if (VerticalOffers* column = OffersController::instance->OfferButtonsContainer()) {
            column->Add(*offerButton);
        }
    }
}

void OfferBase::initOnField() {
    Log::Info(Format("Offer initOnField: {0}", id));
    if (ButtonTemplate) {
        (void)cellId();
    }
}

void OfferBase::setTimer(bool set) {
    Log::Info(Format("Offer {0} set timer", id));
    // The callback tests its Ref first, because the timer may end after the offer is gone.
    timer = &TimerController::Create(ToText(id), duration, [offer = Ref(this)] {
        if (offer) {
            offer->endTimer();
        }
    });
    timer->init(set, false);
}

OfferButton& OfferBase::CreateButton() {
    SceneObject& copy = Engine::Instantiate(*ButtonTemplate);
    OfferButton& button = *copy.GetComponent<OfferButton>();
    button.offer = this;
    return button;
}

// Shared end of a purchase and a timeout. Status and cell are written before Deactivated is
// raised, so listeners already see a finished offer. The delay, in hours, applies to the
// successor: 4 after a purchase, 0 after a timeout.
void OfferBase::deactivate(double activateDelay) {
    setStatus(OfferStatus::Finished);
    if (offerButton) {
        offerButton->Object().SetActive(false);
    }
    setCellId(FinishedCell);
    Deactivated.Raise(*this);
    if (nextOfferId > 0) {
        OfferBase* next =
            *OffersController::instance ? OffersController::instance->find(nextOfferId) : nullptr;
        if (next) {
            next->setStatus(OfferStatus::CanBeActivatedInChain);
            next->setCanActivateTime(Engine::Time::Utc() + Engine::TimeSpan::FromHours(activateDelay));
        } else {
            Log::Warning(Format("Offer {0} names a next offer {1} that there is not.", id, nextOfferId));
        }
    }
    // Only the stored step is removed. A step that priceId has cached stays in use until it is set
    // again or OnLoaded clears it.
    Preferences::Current().Delete(Format("OFFER_PRICE_ID_{0}", id));
}

void Offer::Describe(Engine::Class<Offer>& type) {
    type.Base<OfferBase>();
    type.Field("PopupTemplate", &Offer::PopupTemplate);
    type.Field("price", &Offer::price);
    type.Field("oldPrice", &Offer::oldPrice);
    type.Field("saleValue", &Offer::saleValue);
    type.Field("_items", &Offer::_items);
}

void Offer::OnLoaded() {
    OfferBase::OnLoaded();
    _itemsSave.clear();
    priceId_ = -1;
}

// Here -1 means not read yet. Without a stored step the offer takes step 2, and the clamp keeps an
// old number valid if the price table has become shorter.
int Offer::priceId() const {
    if (priceId_ == -1) {
        priceId_ =
            std::clamp(Preferences::Current().GetInt(Format("OFFER_PRICE_ID_{0}", id), 2), 0, lastStep());
    }
    return priceId_;
}

void Offer::setPriceId(int value) {
    SaveController::save(Format("OFFER_PRICE_ID_{0}", id), value);
    priceId_ = value;
}

// Offer 1 always gives its written rows; the others build theirs from the price step on first use
// and keep them.
const std::vector<OfferItem>& Offer::Items() {
    if (id == 1) {
        return _items;
    }
    if (_itemsSave.empty()) {
        _itemsSave = rowsAt(priceId());
    }
    return _itemsSave;
}

std::vector<OfferItem> Offer::rowsAt(int step) const {
    std::vector<OfferItem> rows = _items; // The rows stand as they are written.
    // For these ids the lowest step swaps the eight rows for a single grant. All are set to a
    // count of 0 and the second becomes 250 energy; the row count stays at eight, and buyAt skips
    // the empty ones.
    if ((id == 3 || id == 7 || id == 13) && step == 0 && rows.size() == FixedRows) {
        for (OfferItem& row : rows) {
            row = OfferItem{.count = 0};
        }
        rows[1] = OfferItem{.count = FixedRowsEnergy, .currencyType = ItemType::Energy};
    }
    return rows;
}

// Empty for an offer that is not sold through the store.
std::optional<OfferIAPId> Offer::StorePrice() {
    return price.Iap() ? std::optional(static_cast<OfferIAPId>(stepPrice(priceId()))) : std::nullopt;
}

void Offer::activate() {
    // The price step is chosen before the offer becomes active, so code that runs on activation
    // finds it already set.
    findPrice();
    OfferBase::activate();
}

// Takes the first price that is not below the rate, which needs the table in ascending order. With
// prices of 5, 10 and 20, a rate of 7 gives step 1. A rate above 49 takes the last step; if
// neither rule applies, the step stays as it was.
void Offer::findPrice() {
    const int rate = OffersController::offerRate.get();
    const auto found =
        std::ranges::find_if(OffersController::prices, [rate](int step) { return step >= rate; });
    if (found != OffersController::prices.end()) {
        setPriceId(static_cast<int>(found - OffersController::prices.begin()));
    }
    if (rate > TopRate) {
        setPriceId(lastStep());
    }
}

void Offer::buy() {
    buyAt(priceId());
}

// Finds the step from the dollars actually paid, so the grant matches the payment even if the
// offer has since moved to another price. A tiered sale or an unknown price grants nothing and
// tells the store so.
void Offer::buy(const OfferSale& sale) {
    const auto* step = std::ranges::find(OffersController::prices, sale.dollars);
    if (sale.tier || step == OffersController::prices.end()) {
        Log::Warning(Format("Offer {0} is sold at no price of ${1} and has no tiers, so its purchase grants "
                            "nothing.",
                            id, sale.dollars));
        Engine::IStoreService::Current().GaveNothing();
        return;
    }
    buyAt(static_cast<int>(step - OffersController::prices.begin()));
}

void Offer::buyAt(int step) {
    // Still on at the price that was paid, or over: then its price step is no longer stored, and its
    // successor was made available when it ended.
    const bool on = Status() == OfferStatus::Active && priceId() == step;
    const std::string source =
        price.Type() == PriceType::Iap ? productId(price._iapId) : ToText(price.Type());
    std::vector<OfferItem> granted;
    // One arm of the conditional is a temporary, so the result is a copy that lives for the whole
    // loop, and granting cannot disturb the rows being read.
    for (const OfferItem& row : step == priceId() ? Items() : rowsAt(step)) {
        // Only currency rows with a positive count are paid out. Those whose wallet exists are
        // also collected, so the reward window lists just what was added.
        if (row.count >= 1 && !row.item) {
            if (Currency* currency = Currency::find(row.currencyType)) {
                currency->add(row.count, source, true);
                granted.push_back(row);
            }
        }
    }
    // What arrived, as a bought set shows it: the counters alone give no sign of a purchase made in the shop.
    if (Popup* reward = UIController::findPopup("ShopSetRewardPopup"); reward && !granted.empty()) {
        reward->showPopup();
        reward->GetComponent<ShopSetRewardPopup>()->Setup(title, granted);
    }
    if (on) {
        deactivate(ChainDelayAfterPurchase);
        if (*instance == this) {
            UIController::popup("OfferPopup").hidePopupAfter(1);
        }
    } else {
        Log::Info(
            Format("Offer {0} was over when its purchase was granted, so it is not finished again.", id));
    }
    // The rate rises by the gap to the next price: with 5, 10 and 20, buying at 10 adds 10. The
    // last step has no next price and adds 50, which takes even a rate of 0 past TopRate, so the
    // next offer starts at the last step again.
    const int rise = step < lastStep() ? stepPrice(step + 1) - stepPrice(step) : 50;
    OffersController::offerRate.set(raised(OffersController::offerRate.get(), rise));

    const Popup* shop = UIController::findPopup("ShopPopup");
    const bool inShop = shop && shop->isActive();
    const bool onField = *FieldController::instance && FieldController::instance->gameUI &&
                         FieldController::instance->gameUI->Object().IsActive();
    AnalyticsController::sendEvent("OfferBought", {{"Id", ToText(id)},
                                                   {"Currency", ToText(price.Cost().value_or(-1))},
                                                   {"IfOfferOnField", "false"},
                                                   {"WhereBought", inShop    ? "InShop"
                                                                   : onField ? "OnField"
                                                                             : "OnMap"}});
}

void Offer::endTimer() {
    if (Status() != OfferStatus::Active) {
        return; // Bought already: its timer ends on in this run, but it cannot time out.
    }
    deactivate(0);
    const int step = priceId();
    // A timeout lowers the rate by the gap to the step below: with 5, 10 and 20, step 2 gives -10.
    // Step 0 changes nothing, and steps 3 and 4 use fixed falls of 2 and 4 instead.
    int change = step >= 1 ? stepPrice(step - 1) - stepPrice(step) : 0;
    if (step == 3) {
        change = -2;
    } else if (step == 4) {
        change = -4;
    }
    int rate = OffersController::offerRate.get() + change;
    // At the last step a rate still at 41 or more drops straight to 40, however high purchases had
    // driven it. The final max keeps the rate from going below 0.
    if (step == lastStep() && rate >= CappedRate + 1) {
        rate = CappedRate;
    }
    OffersController::offerRate.set(std::max(rate, 0));
}

// The time is noted before the window opens, so Shown() is already true for code that the window
// runs. The offer's real type picks the window; an offer of neither type is marked as shown but
// opens none.
void OfferItemExtensions::Show(OfferBase& offer, std::string_view placement) {
    offer.shown = true;
    offer.lastShown = Engine::Time::Utc();
    OffersController::offerShownFrom = std::string(placement);
    if (auto* rated = dynamic_cast<Offer*>(&offer)) {
        Window<Offer, OfferPopup>::Instance().Show(*rated);
    } else if (auto* tiered = dynamic_cast<ProgressionOffer*>(&offer)) {
        Window<ProgressionOffer, ProgressionOfferPopup>::Instance().Show(*tiered);
    }
}

// Pays out the currency rows and returns true if at least one row holds an item. Such items are
// not granted here, so the caller must act on the result. A null list gives false, and a currency
// without a wallet is passed over.
bool OfferItemExtensions::Claim(const std::vector<OfferItem>* rows, std::string_view src, bool isPurchase) {
    if (!rows) {
        return false;
    }
    bool heldItem = false;
    for (const OfferItem& row : *rows) {
        if (row.item) {
            heldItem = true;
        } else if (Currency* currency = Currency::find(row.currencyType)) {
            currency->add(row.count, src, isPurchase);
        }
    }
    return heldItem;
}

} // namespace Game
