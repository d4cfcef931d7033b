/*
 * Runs the gem and coin pack windows from one stored step for each currency. The step selects the
 * amount, price, picture and product id when a window is shown; grant uses the same step to add
 * the currency and then advances it, so the next showing offers the next pack.
 */
#include "game/economy/purchases/PackPopup.h"

#include "engine/platform/store/StoreButton.h"
#include "engine/ui/Text.h"
#include "game/app/util/Tools.h"
#include "game/app/windows/UIController.h"
#include "game/economy/Currency.h"

namespace Game {

namespace {
/// A step from the store, which may hold anything.
int stepOf(StoredInt& stored) {
    // A stored 0 becomes 1 and a stored 12 becomes 7, which keeps the index, step - 1, inside the
    // seven-entry tables.
    return std::clamp(stored.get(), 1, PackPopup::Steps);
}

std::string dollars(float price) {
    return "$" + Engine::Fixed(price, 2);
}

} // namespace

void PackPopup::Describe(Engine::Class<PackPopup>& type) {
    type.Field("priceText", &PackPopup::priceText).Required();
    type.Field("oldPriceText", &PackPopup::oldPriceText).Required();
    type.Field("images", &PackPopup::images).Required();
    type.Field("iapButton", &PackPopup::iapButton).Required();
    type.Action("buyClick", &PackPopup::buyClick);
}

void PackPopup::buyClick() const {
    grant(kind(), step(), amounts(), Object().Name());
}

void PackPopup::grant(ItemType kind, StoredInt& step, const std::array<int, Steps>& amounts,
                      std::string_view window) {
    const int current = stepOf(step);
    if (Currency* currency = Currency::find(kind)) {
        currency->add(amounts[static_cast<std::size_t>(current - 1)], "ShopIAP");
    }
    // The last step is not passed: after pack 7 the window goes on offering pack 7.
    if (current < Steps) {
        step.set(current + 1);
    }
    UIController::hidePopupIfAny(window);
}

// At gem step 3, index 2 gives 500 gems for $4.99, the old price is 499 x 10 + 9 = 4999 cents, or
// $49.99, and the button sells "gems3".
void PackPopup::updateView() const {
    const int current = stepOf(step());
    const auto index = static_cast<std::size_t>(current - 1);
    amountText->SetText(ToText(amounts()[index]));
    priceText->SetText(dollars(Prices[index]));
    // In whole cents: in floats, 9.99 x 10 + 0.09 would read 99.98999.
    oldPriceText->SetText(dollars(static_cast<float>(std::lround(Prices[index] * 100) * 10 + 9) / 100));
    Tools::enableGO(*images, current - 1);
    iapButton->SetProductId(Format("{0}{1}", productPrefix(), current));
}

void GemsPopup::buy() {
    grant(ItemType::Gem, gemsIapId, Amounts, "GemsPopup");
}

void CoinsPopup::buy() {
    grant(ItemType::Coin, coinsIapId, Amounts, "CoinsPopup");
}

} // namespace Game
