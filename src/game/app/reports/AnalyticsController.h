#pragma once

#include "game/app/SaveController.h"

namespace Engine {
struct Product;
} // namespace Engine

namespace Game {

enum class ABGroupTitle { UG_FIRST_IMAGE, UG_INTERSTITIALS, UG_GAMEPLAY, UG_BACKGROUND };
enum class ABGroupState { Started, Finished };

/// One A/B test. Its title is also its stored key, its event and its user property.
struct ABGroup {
    static void Describe(Engine::Class<ABGroup>& type);

    ABGroupTitle title{};
    ABGroupState state{}; ///< Once finished, everyone gets the first value.
    bool onlyNewUsers = false;
    std::vector<int> values;
    std::vector<float> percents; ///< The share of each value, as a fraction of 1.
};

/// The values of an event as text; each is sent as an integer or a float when it reads as one.
using EventParameters = Engine::OrderedMap<std::string, std::string>;

/// What the economy knows about a purchase, for its reports.
struct PurchaseContext {
    int priceDollar = 0;                       ///< 0 for a product that the price table lacks.
    std::string offerId;                       ///< Of the current offer, if any.
    std::string offerShownFrom;                ///< The placement of the offer shown last.
    std::optional<std::string> subscribedFrom; ///< The VIP window's origin, once its pay button was pressed.
};

/// Sends analytics events, and keeps the facts that every event carries: groups, sessions and play time.
class AnalyticsController final : public Engine::Component {
public:
    static void Describe(Engine::Class<AnalyticsController>& type);

    void awakeCustom();

    static void sendEvent(std::string_view name, EventParameters parameters = {},
                          std::optional<float> count = {});
    /// For the attribution service, at the end of the frame. Without `toAttribution` nothing is transmitted.
    static void sendEvent2(std::string name, EventParameters parameters, bool withStandardParameters,
                           bool toAttribution);
    /// How far the player is through the tutorial: -1 when it starts, -2 when it is done, else a step.
    static void sendTutorialStep(int step);
    /// Call it after every completed store purchase.
    static void sendEventPurchase(const Engine::Product& product, const PurchaseContext& context);
    /// With one to six decimals.
    [[nodiscard]] static std::string ToStringRevenue(float revenue);
    /// Adds the play time in minutes, five minutes, hours and days.
    static void addTimePlayed(EventParameters& parameters);

    void setABTestGroups() const { initGroups(); }
    [[nodiscard]] const std::vector<ABGroup>& tests() const { return abGroups; }
    /// Draws a group by shares such as "30_70", stores its index and reports it.
    static void setGroupValue(std::string_view title, std::string_view titleForSave,
                              std::string_view percentsStr);
    /// 0 for a test that gave the player no value.
    [[nodiscard]] static int getGroup(ABGroupTitle title);
    [[nodiscard]] static bool gameplayDefault() { return getGroup(ABGroupTitle::UG_GAMEPLAY) == 0; }
    [[nodiscard]] static double totalDaysPlayed() { return (Engine::Time::Utc() - *installDate).TotalDays(); }
    static void DeferredAppLinkData(const std::optional<std::string>& link);
    static void DeepLinkCallback(const std::string& targetUrl, const std::string& url);

    static constexpr float RevenueShare = 0.7F; ///< What is left of a price after the store's cut.
    static inline Instance<AnalyticsController> instance;
    static inline AppStatic<Engine::DateTime> installDate; ///< UTC.
    static inline AppStatic<int> timePlayed;               ///< Seconds with focus.
    static inline StoredInt SESSIONS_COUNT{"SESSIONS_COUNT", 0};
    static inline StoredInt fromMAI{"FROM_MAI", 0};
    static inline StoredInt fromAEO{"FROM_AEO", 0};
    /// The number of the latest payment, until a spend has followed it.
    static inline StoredInt lasPaymentForCurrencySpend{"LAST_PAYMENT_FOR_CURRENCY_SPEND", 0};

private:
    void OnFirstFrame() override;
    void OnAppFocus(bool focused) override { updateSessions(focus = focused); }
    void OnAppPause(bool paused) override { updateSessions(focus = !paused); }
    void OnAppQuit() override { updateSessions(false); }

    void init();
    void initGroups() const;
    [[nodiscard]] static std::optional<int> resolveGroup(const ABGroup& test);
    static void updateSessions(bool hasFocus);
    Routine countPlayTime() const;
    static Routine markInstall();
    static Routine sendToAttribution(std::string name, EventParameters parameters);
    static void sendEventPurchaseCustom(const Engine::Product& product, const PurchaseContext& context);
    static void reportSubscribeTrialAttribution(const Engine::Product& product, float price);
    static void SendSubscribeData(const Engine::Product& product);

    static inline AppStatic<Engine::OrderedMap<ABGroupTitle, int>> userGroups;

    std::vector<ABGroup> abGroups;
    bool focus = false;
};

} // namespace Game
