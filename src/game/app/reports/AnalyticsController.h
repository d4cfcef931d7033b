#pragma once

#include "game/app/SaveController.h"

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

/// Sends analytics events, and keeps the facts that every event carries: groups, sessions and play time.
class AnalyticsController final : public Engine::Component {
public:
    static void Describe(Engine::Class<AnalyticsController>& type);

    void awakeCustom();

    static void sendEvent(std::string_view name, EventParameters parameters = {},
                          std::optional<float> count = {});
    /// Adds the play time in minutes, five minutes, hours and days.
    static void addTimePlayed(EventParameters& parameters);

    /// 0 for a test that gave the player no value.
    [[nodiscard]] static int getGroup(ABGroupTitle title);
    [[nodiscard]] static bool gameplayDefault() { return getGroup(ABGroupTitle::UG_GAMEPLAY) == 0; }
    [[nodiscard]] static double totalDaysPlayed() { return (Engine::Time::Utc() - *installDate).TotalDays(); }
    static void DeferredAppLinkData(const std::optional<std::string>& link);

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

    static inline AppStatic<Engine::OrderedMap<ABGroupTitle, int>> userGroups;

    std::vector<ABGroup> abGroups;
    bool focus = false;
};

} // namespace Game
