/*
 * Reports a finished purchase to the attribution service, the analytics and, for subscriptions,
 * the game's own server. sendEventPurchase is the entry and splits by product type: a subscription
 * goes through reportSubscribeTrialAttribution, which posts the receipt's token by way of
 * SendSubscribeData, while other products are sent as revenue. Both ways meet in
 * sendEventPurchaseCustom, which raises the stored payment count and sends the game's events. The
 * attribution events carry the price times RevenueShare, but the server's form carries the full
 * price.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Reporting.h"
#include "engine/platform/Settings.h"
#include "engine/platform/network/Network.h"
#include "engine/platform/store/Store.h"
#include "game/app/l10n/SystemLanguage.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/reports/AttributionController.h"

// The AnalyticsController's reports of store purchases.
namespace Game {

using Engine::IAttributionService;
using Engine::Json;
using Engine::Product;

namespace {
constexpr int NumberedPayments = 5; ///< The first payments have events of their own.

/// A receipt is JSON in a text in JSON in a text in JSON.
std::optional<std::string> purchaseToken(std::string text) {
    // Each pass overwrites the text with the member it found, and the next pass parses that: the
    // receipt gives Payload, Payload gives json, and json gives the token. The order of the keys
    // is therefore the order of nesting. A layer that does not parse or lacks its key ends the
    // search with no token.
    for (const char* key : {"Payload", "json", "purchaseToken"}) {
        const std::optional<Json> record = Json::Parse(text);
        const Json* member = record ? record->Find(key) : nullptr;
        if (!member || !member->Get(text)) {
            return std::nullopt;
        }
    }
    return text;
}

/// Empty when no server is set. The form holds a token, so only this machine may get it unencrypted.
std::string subscriptionUrl() {
    constexpr std::string_view Loopback = "http://127.0.0.1:";
    const std::string server = Engine::Settings::Get("subscriptionServer");
    if (server.empty()) {
        return "";
    }
    const bool isLocal = server.starts_with(Loopback) && Engine::ParseInt(server.substr(Loopback.size()));
    const bool onAndroid = Engine::Device::GetSystem() == Engine::Device::System::android;
    return (isLocal ? server : "https://" + server) +
           (onAndroid ? "/notifications_app_android.php" : "/notifications_app.php");
}
} // namespace

std::string AnalyticsController::ToStringRevenue(float revenue) {
    // By way of its seven digits, so that 69.993 does not read 69.992996.
    std::string text = Engine::Fixed(Engine::ParseDouble(ToText(revenue)).value_or(0), 6);
    // Drops the trailing zeros but keeps one digit after the point: "69.993000" becomes "69.993"
    // and "5.000000" becomes "5.0". The second argument of max is the place of that first decimal.
    text.erase(std::max(text.find_last_not_of('0'), text.find('.') + 1) + 1);
    return text;
}

void AnalyticsController::sendEventPurchase(const Product& product, const PurchaseContext& context) {
    const auto price = static_cast<float>(product.localizedPrice);
    // A subscription returns early, so it sends neither the "purchase" event nor RealPayment; its
    // revenue goes out with "start_trial" instead.
    if (product.type == Engine::ProductType::subscription) {
        reportSubscribeTrialAttribution(product, price);
        sendEventPurchaseCustom(product, context);
        if (context.subscribedFrom) {
            sendEvent("SubscriptionBought", {{"From", *context.subscribedFrom}});
        }
        return;
    }
    const float revenue = price * RevenueShare;
    IAttributionService::Current().SendEvent("purchase", {{"revenue", ToStringRevenue(revenue)},
                                                          {"currency", product.isoCurrencyCode},
                                                          {"content_id", product.id},
                                                          {"receipt_id", product.transactionID}});
    Engine::IAnalyticsService::Current().RealPayment(product.transactionID, revenue, product.id,
                                                     product.isoCurrencyCode);
    sendEventPurchaseCustom(product, context);
}

void AnalyticsController::sendEventPurchaseCustom(const Product& product, const PurchaseContext& context) {
    Log::Info("*** ANALYTICS | Report purchase");
    // The new count is stored before the events go out, and the event names below are built from
    // it.
    const int number = raised(Engine::Preferences::Current().GetInt("PAYMENT_COUNT"));
    Engine::Preferences::Current().SetInt("PAYMENT_COUNT", number);

    // An id must have at least five characters, so "off_1" is an offer and "off1" is not. Offers
    // are reported under the context's offer id, other products under their store id and with an
    // empty placement.
    const bool isOffer = product.id.size() >= 5 && product.id.starts_with("off");
    EventParameters parameters{{"SessionsCount", ToText(SESSIONS_COUNT.get())},
                               {"IAPId", product.storeSpecificId},
                               {"ProductId", isOffer ? "Offer_" + context.offerId : product.storeSpecificId},
                               {"PriceDollar", ToText(context.priceDollar)},
                               {"Placement", isOffer ? context.offerShownFrom : ""}};
    addTimePlayed(parameters);
    // The fifth payment sends both Payment5 and PurchaseProduct, the sixth PurchaseProduct alone.
    if (number <= NumberedPayments) {
        sendEvent(Format("Payment{0}", number), parameters);
    }
    sendEvent("PurchaseProduct", parameters);
    lasPaymentForCurrencySpend.set(number);
}

void AnalyticsController::reportSubscribeTrialAttribution(const Product& product, float price) {
    Log::Info("*** ANALYTICS | Report subscribe");
    SendSubscribeData(product);
    const float share = RevenueShare * price;
    // Sent whether or not a token was found for the server. The product "week" reports a revenue
    // of "0.0" while its price keeps the share; for other products the two are equal.
    IAttributionService::Current().SendEvent("start_trial",
                                             {{"price", ToStringRevenue(share)},
                                              {"revenue", ToStringRevenue(product.id == "week" ? 0 : share)},
                                              {"currency", product.isoCurrencyCode}});
}

void AnalyticsController::SendSubscribeData(const Product& product) {
    const std::string price = ToText(product.localizedPrice);
    const std::string deviceId = IAttributionService::Current().DeviceId();
    for (const std::string& line :
         {std::string("sendData"), "ProductId " + product.id, "ProductId " + product.storeSpecificId,
          "ProductValue " + price, "Currency " + product.isoCurrencyCode,
          Engine::Device::Abridged(deviceId)}) {
        Log::Info(line);
    }
    // Without a token nothing is posted; the log lines above are written all the same.
    const std::optional<std::string> token = purchaseToken(product.receipt);
    if (!token) {
        return;
    }
    // ProductValue2 joins price and currency without a blank, so 4.99 and USD give "4.99USD".
    Engine::INetworkService::Form form{
        {"BundleId", Engine::Settings::Get("bundleId")},
        {"IDFA", product.transactionID}, // Deliberately: the server reads it so.
        {"original_transaction_id", product.transactionID},
        {"VendorId", *AttributionController::VENDOR_IDENTIFIER},
        {"Language", ToText(deviceLanguage())},
        {"ProductId", product.storeSpecificId},
        {"ProductValue", price},
        {"Currency", product.isoCurrencyCode},
        {"ProductValue2", price + product.isoCurrencyCode},
        {"purchase_token", *token}};
    // An empty device id leaves the field out of the form instead of sending it blank.
    if (!deviceId.empty()) {
        form.emplace_back("TallyvaneId", deviceId);
    }
    Engine::INetworkService::Current().PostForm(subscriptionUrl(), form);
}

} // namespace Game
