/*
 * Turns a price written in content into an object that can be paid, and drives the buy button that
 * shows it. A press goes through PurchaseButton::Claim, which makes a payable object for that
 * press and hands it the button's claim; the claim then runs at once, after a spend, or from the
 * ad controller's reward callback. Store prices take another path: Refresh gives the store button
 * its product and enables it, and Claim ignores them. Setup has to come before the other button
 * calls matter, because it sets the price, the lock test and the chosen view they read.
 */
#include "game/economy/offers/Price.h"

#include "engine/core/Json.h"
#include "engine/platform/store/StoreButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/app/l10n/L.h"
#include "game/economy/Currency.h"

namespace Game {

namespace {
/// Costs nothing: a free price, and a store price, whose store button has taken the money already.
class PriceFree final : public IProductPrice {
public:
    [[nodiscard]] std::unique_ptr<IValueAmount> Value() const override {
        return std::make_unique<Amount>(Amount::CreateOriginal(0));
    }
    // There is nothing to check or take, so the claim runs before this returns.
    void pay(Game::Claim claim) override { addReward(claim); }
};

using PriceIap = PriceFree;

class PriceAd final : public IProductPrice {
public:
    [[nodiscard]] std::unique_ptr<IValueAmount> Value() const override {
        return std::make_unique<Amount>(Amount::CreateOriginal(0));
    }
    // Grants nothing by itself: the claim is left in the ad controller's shared reward callback,
    // and a later ad price that is paid puts its own claim there instead.
    void pay(Game::Claim claim) override {
        // The claim outlives this price, which is dropped once it is paid.
        *AdController::giveReward = [claim = std::move(claim)] {
            if (claim) {
                claim();
            }
        };
        // Called after the callback is in place, so an ad that answers at once already finds the
        // right claim.
        AdController::instance->ShowRewarded("progression_offer");
    }
};

/// Coins or gems.
template <ItemType Kind> class PriceOfCurrency final : public IProductPrice {
public:
    // The price is a function and is asked anew on each Value() call, so what it returns may
    // differ between calls.
    PriceOfCurrency(std::function<int()> price, std::string alias)
        : price(std::move(price)), alias(std::move(alias)) {}

    [[nodiscard]] std::unique_ptr<IValueAmount> Value() const override {
        return std::make_unique<Amount>(Amount::CreateOriginal(price()));
    }
    void pay(Game::Claim claim) override {
        // Read once, so that the amount checked against the balance is the amount spent.
        const int cost = Value()->Current();
        Currency* wallet = Currency::find(Kind);
        // A balance equal to the cost is enough: with a cost of 50, a wallet of 50 pays and one of
        // 49 returns with nothing spent and no claim run.
        if (!wallet || wallet->value() < cost) {
            return;
        }
        wallet->spend(cost, alias);
        if (*AudioController::instance) {
            AudioController::play(AudioController::instance->purchaseSound);
        }
        // Comes after the spend, so whatever the claim does or shows sees the reduced balance.
        addReward(claim);
    }

private:
    std::function<int()> price;
    std::string alias;
};

using PriceCoins = PriceOfCurrency<ItemType::Coin>;
using PriceGems = PriceOfCurrency<ItemType::Gem>;
} // namespace

void Price::Describe(Engine::Class<Price>& type) {
    type.Field("_type", &Price::_type);
    type.Field("_iapId", &Price::_iapId);
    type.Field("_price", &Price::_price);
}

// The amount stays 0 because the dollars are in the product's value; Cost() gives none for such a
// price, and Iap() gives the product.
Price Price::CreateRealMoneyPrice(OfferIAPId product) {
    Price price(PriceType::Iap, 0);
    price._iapId = product;
    return price;
}

// None means that the price is not in a currency, which differs from a coin or gem price of 0.
std::optional<int> Price::Cost() const {
    return _type == PriceType::Coins || _type == PriceType::Gems ? std::optional(_price) : std::nullopt;
}

std::optional<OfferIAPId> Price::Iap() const {
    return _type == PriceType::Iap ? std::optional(_iapId) : std::nullopt;
}

// Adds the bonus percentage to the original and rounds down, but not below 1. An original of 200
// with a bonus of 50 gives 200 * 150 / 100 = 300; an original of 1 with a bonus of -50 gives a
// product of 50, which is under 100, so the result is 1.
Amount::Amount(AmountType type, int original, int bonus) : _original(original), type(type), bonus(bonus) {
    // Without a bonus the amount is kept exactly, zero included. The formula below would turn 0
    // into 1, and a free price would then show a cost.
    if (bonus == 0) {
        current = original;
        return;
    }
    // Multiplied in 64 bits, since a large original times the percentage may not fit an int; the
    // quotient is then capped at the largest int.
    const std::int64_t product = std::int64_t{original} * (bonus + FullPercent);
    current =
        product > FullPercent - 1
            ? static_cast<int>(std::min<std::int64_t>(product / FullPercent, std::numeric_limits<int>::max()))
            : 1;
}

// The correction is subtracted after the rounding and the lower limit of 1: 200 with a bonus of 50
// and a correction of 1 gives 299.
Amount::Amount(AmountType type, int amount, int bonus, int correction) : Amount(type, amount, bonus) {
    current -= correction;
}

// Present just when a bonus makes the current amount differ in origin from the base one, so a view
// can tell whether there is a second figure to show.
std::optional<int> Amount::Original() const {
    return bonus != 0 ? std::optional(_original) : std::nullopt;
}

// The digits come from the enum's value, so changing a value also changes the product id asked of
// the store.
std::string productId(OfferIAPId product) {
    return Format("offer{0}", static_cast<int>(product));
}

std::unique_ptr<IProductPrice> GetProducrPrice(const Price& price, std::string_view alias) {
    switch (price.Type()) {
    case PriceType::Free: return std::make_unique<PriceFree>();
    case PriceType::Ad: return std::make_unique<PriceAd>();
    case PriceType::Iap: return std::make_unique<PriceIap>();
    case PriceType::Coins:
        // The cost is copied into the function, so the result does not depend on the lifetime of
        // the price passed in.
        return std::make_unique<PriceCoins>([cost = price.Cost().value_or(0)] { return cost; },
                                            std::string(alias));
    case PriceType::Gems:
        return std::make_unique<PriceGems>([cost = price.Cost().value_or(0)] { return cost; },
                                           std::string(alias));
    }
    Log::Warning(Format("No {0} implementation for {1}", "IProductPrice", static_cast<int>(price.Type())));
    return nullptr;
}

// The tier key is left out when there is none, and Parse reads its absence the same way. Tier 0 is
// written, since it is a real index: {"offer":12,"tier":0,"dollars":5}.
std::string OfferSale::ToText() const {
    Engine::Json::Object record{{"offer", offer}};
    if (tier) {
        record.emplace_back("tier", *tier);
    }
    record.emplace_back("dollars", dollars);
    return Engine::Json(std::move(record)).Dump();
}

std::optional<OfferSale> OfferSale::Parse(std::string_view text) {
    const std::optional<Engine::Json> record = text.empty() ? std::nullopt : Engine::Json::Parse(text);
    OfferSale sale;
    int tier = -1;
    // Offer and dollars must both be present and readable, or the whole record is refused; no
    // half-filled sale is returned.
    if (!record || !record->AsObject() || !record->Find("offer") || !record->Find("dollars") ||
        !record->Read("offer", sale.offer) || !record->Read("dollars", sale.dollars) ||
        !record->Read("tier", tier)) {
        return std::nullopt;
    }
    // The tier is set only if the key exists, so a sale without one comes back as none and not as
    // the placeholder -1.
    if (record->Find("tier")) {
        sale.tier = tier;
    }
    return sale;
}

void PurchaseButtonVariant::Describe(Engine::Class<PurchaseButtonVariant>& type) {
    type.Field("Type", &PurchaseButtonVariant::Type);
    type.Field("Button", &PurchaseButtonVariant::Button).Required();
    type.Field("Title", &PurchaseButtonVariant::Title);
}

void PurchaseButton::Describe(Engine::Class<PurchaseButton>& type) {
    type.Field("_price", &PurchaseButton::_price);
    type.Field("_analyticsAlias", &PurchaseButton::_analyticsAlias);
    type.Field("_lockedIndicator", &PurchaseButton::_lockedIndicator);
    type.Field("_buttonsView", &PurchaseButton::_buttonsView);
    type.Field("_iapButton", &PurchaseButton::_iapButton).Required();
    type.Action("Claim", &PurchaseButton::Claim);
}

// Can be called again on the same button for another price; everything that depends on the price
// is set before Refresh reads it.
void PurchaseButton::Setup(const Price& price, std::string alias, Game::Claim claimed, LockTest isLocked) {
    _price = price;
    _analyticsAlias = std::move(alias);
    Claimed = std::move(claimed);
    IsLocked = std::move(isLocked);
    // Points into _buttonsView, so that list must not grow or be replaced while the pointer is in
    // use.
    _currentButtonView = SelectView(price.Type());
    for (const PurchaseButtonVariant& variant : _buttonsView) {
        variant.Button->SetActive(variant.Type == price.Type());
    }
    // Switched off first for every kind of price. Refresh turns it on again only for an unlocked
    // store price, so a button that showed a store price before does not stay buyable under a coin
    // price.
    _iapButton->SetEnabled(false);
    Refresh();
}

void PurchaseButton::Sells(const OfferSale& sale) {
    _iapButton->SetSold(sale.ToText());
}

// Takes the first variant of the kind, or null if the button has no look for it; the callers here
// test for null.
const PurchaseButtonVariant* PurchaseButton::SelectView(PriceType type) const {
    const auto found = std::ranges::find(_buttonsView, type, &PurchaseButtonVariant::Type);
    return found != _buttonsView.end() ? &*found : nullptr;
}

// Without a lock test the button counts as unlocked.
void PurchaseButton::RefreshStatus() const {
    if (_lockedIndicator) {
        _lockedIndicator->SetActive(locked());
    }
    // A locked button takes no press, so that nothing waits on a purchase that cannot start.
    if (auto* button =
            _currentButtonView ? _currentButtonView->Button->GetComponent<Engine::Button>() : nullptr) {
        button->SetInteractable(!locked());
    }
}

void PurchaseButton::Refresh() {
    RefreshStatus();
    Engine::Text* title = _currentButtonView ? _currentButtonView->Title.Get() : nullptr;
    switch (_price.Type()) {
    case PriceType::Free:
        if (title) {
            title->SetText(L::s("Free"));
        }
        break;
    case PriceType::Coins:
    case PriceType::Gems:
        if (title) {
            title->SetText(ToText(_price.Cost().value_or(0)));
        }
        break;
    case PriceType::Ad: break;
    case PriceType::Iap: {
        // The fallback is not reached here, as Iap() has a value for each price of this kind.
        const OfferIAPId product = _price.Iap().value_or(OfferIAPId::offer1);
        if (title) {
            // Shows one cent less than the whole dollars: product value 5 becomes 4.99 and the
            // title "$4.99".
            title->SetText("$" + Engine::Fixed(static_cast<int>(product) - 0.01, 2));
        }
        // A locked store price leaves before the product is set; the next Refresh after it unlocks
        // sets the product and enables the button.
        if (locked()) {
            _iapButton->SetEnabled(false);
            break;
        }
        _iapButton->SetProductId(productId(product));
        _iapButton->SetEnabled(true);
        break;
    }
    }
}

void PurchaseButton::SetStoreTitle(std::string title) const {
    if (_iapButton) {
        _iapButton->SetTitle(std::move(title));
    }
}

// Checks the lock again at the press, as the lock test may have changed since the last refresh.
void PurchaseButton::Claim() {
    if (locked() || _price.Type() == PriceType::Iap) {
        return; // A store price is bought by the enabled store button.
    }
    if (std::unique_ptr<IProductPrice> payable = GetProducrPrice(_price, _analyticsAlias)) {
        // The claim is copied into the call, so the button keeps its own for another press, and an
        // ad may run its copy after the payable object is gone.
        payable->pay(Claimed);
    }
}

} // namespace Game
