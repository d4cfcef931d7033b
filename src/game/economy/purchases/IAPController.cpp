/*
 * Turns a completed store purchase into its grant and then into its records. A store button's
 * completion enters at onPurchaseComplete, GetPurchaseReward picks the grant by product id, and
 * finishPurchase hides the wait window, sets the stored first-purchase flags and sends the
 * analytics event. A purchase whose button is gone comes in through the subscription made in
 * OnWake, and a shop row may grant it instead. The grant has to run before finishPurchase, which
 * asks the store whether the purchase is withheld.
 */
#include "game/economy/purchases/IAPController.h"

#include "engine/platform/Reporting.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/util/InstanceCreator.h"
#include "game/app/windows/UIController.h"
#include "game/economy/offers/OfferBase.h"
#include "game/economy/offers/OffersController.h"
#include "game/economy/purchases/PackPopup.h"
#include "game/economy/shop/ShopController.h"
#include "game/economy/shop/VipController.h"

namespace Game {

namespace {
constexpr double FirstPurchaseLateDays = 7;
} // namespace

void IAPController::Describe(Engine::Class<IAPController>& type) {
    type.Action("onPurchaseComplete", &IAPController::onPurchaseComplete);
    type.Action("finishPurchase", &IAPController::finishPurchase);
    type.Action("purchaseFailed", &IAPController::purchaseFailed);
}

// Built on the first call and then shared, so a pointer that Find returns into it stays valid. An
// id without an entry, such as "removeads" or "week", leaves the context's priceDollar as it was
// constructed.
const Engine::OrderedMap<std::string, int>& IAPController::prices() {
    static const Engine::OrderedMap<std::string, int> table{{"gems1", 2},
                                                            {"gems2", 5},
                                                            {"gems3", 10},
                                                            {"gems4", 20},
                                                            {"gems5", 50},
                                                            {"gems6", 100},
                                                            {"offer1", 1},
                                                            {"offer3", 3},
                                                            {"offer5", 5},
                                                            {"offer7", 7},
                                                            {"offer10", 10},
                                                            {"offer15", 15},
                                                            {"offer20", 20},
                                                            {"offer50", 50},
                                                            {"offer100", 100},
                                                            {"set1", 7},
                                                            {"set2", 15},
                                                            {"set3", 30},
                                                            {"adventurerpassport", 9},
                                                            {"goldenpass", 10}};
    return table;
}

// Subscribing comes before DeliverPending, so that purchases handed over from an earlier run find
// a handler. A controller that fails to claim the instance returns before that, as a second
// subscription could grant the same purchase twice.
void IAPController::OnWake() {
    if (!claimInstance(*instance, *this)) {
        return;
    }
    Engine::Scene::KeepAcrossLoads(Object());
    // A purchase that was paid for after its button was gone: a gem row of the shop grants its own amount,
    // which is not the gem window's step.
    Engine::IStoreService::Current().PurchaseUnclaimed.Subscribe(
        this, [](const Engine::Product& product, const std::string& buyer) {
            // True means only that the buyer was a gem row, not that gems were added: when the row
            // cannot be found, GaveNothing is called and finishPurchase goes by Withheld. Calling
            // onPurchaseComplete here as well would add the gem window's pack on top.
            if (ShopController::addGemsOfGoneRow(buyer)) {
                finishPurchase(product);
            } else {
                onPurchaseComplete(product);
            }
        });
    // Those paid for in an earlier run whose grant was never stored, as when the game was killed in between.
    Engine::IStoreService::Current().DeliverPending();
}

void IAPController::onPurchaseComplete(const Engine::Product& product) {
    Log::Info("onPurchaseComplete");
    GetPurchaseReward(product);
}

void IAPController::GetPurchaseReward(const Engine::Product& product) {
    const std::string& id = product.id;
    Log::Info("onPurchareComplete: " + id);
    // For "offer15" the text after the first five characters is "15", so the price is 15. An id
    // such as "offerx" yields no number and ends in the warning branch below.
    const std::optional<int> offerPrice =
        id.starts_with("offer") ? Engine::ParseInt(std::string_view(id).substr(5)) : std::nullopt;
    if (id == "removeads") {
        removeAds.set(1);
        UIController::hidePopupIfAny("RewardPopup");
    } else if (id == "week" || id == "month") {
        Log::Info("Subscription bought");
        if (VipController::vip.get() == 0) {
            VipController::setVip(true);
        }
    } else if (id.starts_with("set")) {
        ShopController::BuyShopSet(id);
    } else if (id.starts_with("gems")) {
        // The number in the id plays no part here: the window's stored step chooses the pack and
        // then moves on.
        GemsPopup::buy();
    } else if (id.starts_with("coins")) {
        CoinsPopup::buy();
    } else if (offerPrice) {
        OffersController::buyOffer(*offerPrice, product.sold);
    } else if (id.starts_with("offer")) {
        Log::Warning(Format("The product '{0}' names no offer price, so it grants nothing.", id));
    }
    finishPurchase(product);
}

void IAPController::finishPurchase(const Engine::Product& product) {
    UIController::hidePopupIfAny("WaitPopup");
    // The wait window is hidden before this check, so a withheld purchase does not keep the player
    // behind it. The flags and the event below are left for the later delivery.
    if (Engine::IStoreService::Current().Withheld()) {
        return; // It stays pending, and is reported when it is granted.
    }
    // Read before it is set below, so that the user property and the late flag depend on the first
    // purchase alone. A first purchase at exactly 7 days played sets the late flag, one at 6 does
    // not.
    if (firstPurchase.get() == 0) {
        Engine::IAnalyticsService::Current().SetUserProperty("UG_PAID", 1);
        if (AnalyticsController::totalDaysPlayed() >= FirstPurchaseLateDays) {
            firstPurchaseAfter7Days.set(1);
        }
    }
    firstPurchase.set(1);

    PurchaseContext context;
    if (const int* dollars = prices().Find(product.id)) {
        context.priceDollar = *dollars;
    }
    if (const std::optional<OfferSale> sale = OfferSale::Parse(product.sold)) {
        context.offerId = ToText(sale->offer); // What was bought, also when another offer is shown by now.
    } else if (*OfferBase::instance) {
        context.offerId = ToText(OfferBase::instance->id);
    }
    context.offerShownFrom = *OffersController::offerShownFrom;
    if (*VipController::payButtonClicked) {
        context.subscribedFrom = *VipController::from;
    }
    AnalyticsController::sendEventPurchase(product, context);
}

void IAPController::purchaseFailed(Engine::PurchaseFailure failure) {
    if (failure != Engine::PurchaseFailure::anotherPending) {
        UIController::hidePopupIfAny("WaitPopup");
    }
}

std::string IAPController::ToStringRevenue(float revenue) {
    return AnalyticsController::ToStringRevenue(revenue);
}

} // namespace Game
