/*
 * Records the game's analytics, attribution and social reports as named entries with JSON fields,
 * in one journal per service. Callers reach a service through its Current function, which hands
 * out a reference to the object held in the anonymous namespace. Two requests are answered instead
 * of recorded: the device id comes from Device, and the deferred link from Settings.
 */
#include "engine/platform/Reporting.h"

#include "engine/core/AppStatic.h"
#include "engine/platform/Device.h"
#include "engine/platform/Journal.h"
#include "engine/platform/Settings.h"

namespace Engine {

namespace {
class LocalAnalytics final : public IAnalyticsService {
public:
    void CustomEvent(std::string_view name, const Json::Object& parameters) override {
        journal.Add("event", {{"name", name}, {"parameters", parameters}});
    }
    void SetUserProperty(std::string_view name, const Json& value) override {
        journal.Add("userProperty", {{"name", name}, {"value", value}});
    }
    void CurrencyAccrual(std::string_view currency, int amount, std::string_view accrualType) override {
        journal.Add("accrual", {{"currency", currency}, {"amount", amount}, {"type", accrualType}});
    }
    void VirtualPayment(std::string_view purchaseId, std::string_view purchaseType, int amount, int price,
                        std::string_view currency) override {
        journal.Add("virtualPayment", {{"id", purchaseId},
                                       {"type", purchaseType},
                                       {"amount", amount},
                                       {"price", price},
                                       {"currency", currency}});
    }
    // Revenue is a float, unlike the whole-number price of a virtual payment, and is passed on
    // without rounding.
    void RealPayment(std::string_view transactionId, float revenue, std::string_view productId,
                     std::string_view currencyCode) override {
        journal.Add("realPayment", {{"transaction", transactionId},
                                    {"revenue", revenue},
                                    {"product", productId},
                                    {"currency", currencyCode}});
    }
    void LevelUp(int level, const Json::Object& balances) override {
        journal.Add("levelUp", {{"level", level}, {"balances", balances}});
    }
    void TutorialStep(int step) override { journal.Add("tutorial", {{"step", step}}); }

private:
    // Attribution also writes entries named "event"; separate files keep the two apart.
    Journal journal{"analytics.jsonl"};
};

class LocalAttribution final : public IAttributionService {
public:
    void Start(std::string_view developerKey, std::string_view /*applicationId*/) override {
        // Notes whether there was a key, not the key itself, so the secret stays out of the
        // journal: "" gives hasKey false, "abc" gives true. The application id is dropped.
        journal.Add("start", {{"hasKey", !developerKey.empty()}});
    }
    void SendEvent(std::string_view name, const Json::Object& values) override {
        journal.Add("event", {{"name", name}, {"values", values}});
    }
    std::string DeviceId() const override { return Device::Id(); }

private:
    Journal journal{"attribution.jsonl"};
};

class LocalSocial final : public ISocialService {
public:
    void ActivateApp() override { journal.Add("activation", {}); }
    // Calls `answer` before returning, so whatever the callback touches must be ready by the time
    // of the call. An empty setting becomes nullopt, so the callback need not test for empty text.
    void FetchDeferredAppLink(std::function<void(std::optional<std::string>)> answer) override {
        const std::string link = Settings::Get("deferredAppLink");
        answer(link.empty() ? std::nullopt : std::optional(link));
    }

private:
    Journal journal{"social.jsonl"};
};

AppStatic<LocalAnalytics> analytics;
AppStatic<LocalAttribution> attribution;
AppStatic<LocalSocial> social;
} // namespace

IAnalyticsService& IAnalyticsService::Current() {
    return *analytics;
}
IAttributionService& IAttributionService::Current() {
    return *attribution;
}
ISocialService& ISocialService::Current() {
    return *social;
}

} // namespace Engine
