#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <optional>

namespace Engine {

// The services that a game reports to. Here each writes a Journal and nothing leaves the machine; a publisher
// puts a vendor's behind the same interface in Reporting.cpp.

class IAnalyticsService {
public:
    [[nodiscard]] static IAnalyticsService& Current();
    virtual ~IAnalyticsService() = default;

    /// Each parameter is an integer, a float or a text.
    virtual void CustomEvent(std::string_view name, const Json::Object& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, const Json& value) = 0;
    virtual void CurrencyAccrual(std::string_view currency, int amount, std::string_view accrualType) = 0;
    virtual void VirtualPayment(std::string_view purchaseId, std::string_view purchaseType, int amount,
                                int price, std::string_view currency) = 0;
    virtual void RealPayment(std::string_view transactionId, float revenue, std::string_view productId,
                             std::string_view currencyCode) = 0;
    virtual void LevelUp(int level, const Json::Object& balances) = 0;
    virtual void TutorialStep(int step) = 0;
};

/// Ties an installation to the campaign that brought the player.
class IAttributionService {
public:
    [[nodiscard]] static IAttributionService& Current();
    virtual ~IAttributionService() = default;

    virtual void Start(std::string_view developerKey, std::string_view applicationId) = 0;
    virtual void SendEvent(std::string_view name, const Json::Object& values = {}) = 0;
    /// The service's own name for this device; empty while it has none.
    [[nodiscard]] virtual std::string DeviceId() const = 0;
};

class ISocialService {
public:
    [[nodiscard]] static ISocialService& Current();
    virtual ~ISocialService() = default;

    virtual void ActivateApp() = 0;
    /// `answer` gets the link through which the app was installed, if there was one.
    virtual void FetchDeferredAppLink(std::function<void(std::optional<std::string>)> answer) = 0;
};

} // namespace Engine
