/*
 * Drives the app's services through whole runs: start, focus and pause, ads, notifications,
 * purchases and a typed window. A test loads a scene where it needs one, moves time by Wait, Step
 * or the test clock, and reads the outcome from stored preferences, the scene or the journals in
 * the data folder. Wait runs the app on, while clock->Advance jumps the time, so play time and
 * time away can be set apart. Preferences and settings that the start reads are written before it.
 */
#include "game/app/ShellTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/store/Store.h"
#include "game/app/ads/AdController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/services/NotificationController.h"
#include "game/app/services/PingStatus.h"
#include "game/app/services/SessionController.h"
#include "game/app/windows/Window.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Game;
using Engine::Json;
using Engine::TimeSpan;
using Testing::ShellTest;

TEST_F(ShellTest, StartsInOrderWithEnrichedEventsAndNoSocket) {
    const int sockets = Testing::OpenSocketCount();
    StartGame();
    Wait(3);
    EXPECT_EQ(Testing::OpenSocketCount(), sockets);

    const Json open = Events("AppOpen").at(0);
    // The whole text is compared, so the order of the keys and the numeric type of the values
    // count too.
    EXPECT_EQ(open.Dump(), R"({"From":"","UG_GAMEPLAY":0,"Level":1,"DaysPlaying":0,"HoursPlaying":0,)"
                           R"("SessionsCount":1,"GameCount":0})");
    const std::string journal = DataFile("analytics.jsonl");
    EXPECT_LT(journal.find("MainUI"), journal.find("AppOpen"));
    EXPECT_LT(journal.find("AppOpen"), journal.find("InitScene"));
    EXPECT_EQ(Logged(Stored().GetString("DEVICE_ID")), 0);
}

TEST_F(ShellTest, SessionsAndPlayTimeFollowTheFocus) {
    Stored().SetString("INSTALL_DATE", "no date");
    StartGame();
    // 29 minutes away keep the session and 31 begin another, which puts the limit between them.
    for (const auto& [minutesAway, sessions] : {std::pair(29, 1), {31, 2}}) {
        Wait(6);
        GetApp().SetFocused(false);
        Wait(10);
        clock->Advance(minutesAway * 60);
        GetApp().SetFocused(true);
        EXPECT_EQ(Stored().GetInt("SESSIONS_COUNT"), sessions);
    }
    // Two focused waits of 6 seconds give 12, of which 10 are stored; the waits without focus and
    // the clock's jumps add nothing.
    EXPECT_EQ(Stored().GetInt("TIME_PLAYED"), 10);

    AnalyticsController::sendEvent("Sample", {{"Ratio", "0.5"}, {"SessionsCount", "mine"}}, 3);
    // The fourth argument decides whether the event reaches the attribution journal: this call and
    // the next differ in nothing else but the name.
    AnalyticsController::sendEvent2("kept", {}, true, false);
    AnalyticsController::sendEvent2("sent", {}, true, true);
    Step();
    // Ratio turns from text into a number, and the caller's SessionsCount keeps its place but gets
    // the real count, 2. HoursPlaying is 1 because the clock moved 29 + 31 = 60 minutes, and the
    // unreadable install date leaves DaysPlaying at 0. The last argument comes out as Count.
    EXPECT_EQ(Events("Sample").at(0).Dump(), R"({"Ratio":0.5,"SessionsCount":2,"UG_GAMEPLAY":0,"Level":1,)"
                                             R"("DaysPlaying":0,"HoursPlaying":1,"GameCount":0,"Count":3})");
    EXPECT_TRUE(Events("kept", "attribution.jsonl").empty());
    EXPECT_EQ(Member(Events("sent", "attribution.jsonl").at(0), "level_number"), "\"1\"");
}

TEST_F(ShellTest, APlayStoredWhileTheClockWasAheadStopsNoCountOfSessions) {
    constexpr double Year = 365 * 86'400.0;
    clock->Advance(Year);
    StartGame();
    Restart(); // Which stores the last play, a year ahead.
    clock->Advance(-Year);
    // The stored play now lies a year in the future, and this start must still count as the second
    // session.
    StartGame();
    EXPECT_EQ(Stored().GetInt("SESSIONS_COUNT"), 2);
    GetApp().SetFocused(false);
    clock->Advance(29 * 60);
    GetApp().SetFocused(true);
    EXPECT_EQ(Stored().GetInt("SESSIONS_COUNT"), 2) << "the clock that was put right counts from now on";
}

TEST_F(ShellTest, TheSwitchesHoldFromTheStartAndTheFirstSecondIsSilent) {
    Stored().SetInt("MUSIC", 0);
    // Text that is no number counts as switched on, unlike the stored 0 above.
    Stored().SetString("SOUNDS", "no number");
    StartGame();
    EXPECT_TRUE(Engine::Audio::IsMuted(Engine::AudioGroup::music));
    EXPECT_FALSE(Engine::Audio::IsMuted(Engine::AudioGroup::effects));
    EXPECT_EQ(Find<Engine::AudioListener>("Camera").Volume(), 0);
    Wait(1);
    EXPECT_EQ(Find<Engine::AudioListener>("Camera").Volume(), 1);

    // Click calls the button component itself, so no step opens the popup first.
    Click("SettingsPopup/Window/Body/SoundButton");
    Click("SettingsPopup/Window/Body/MusicButton");
    EXPECT_FALSE(Engine::Audio::IsMuted(Engine::AudioGroup::music));
    EXPECT_TRUE(Engine::Audio::IsMuted(Engine::AudioGroup::effects));
    EXPECT_TRUE(Find<Engine::AudioSource>("Game/Audio/MenuMusic").IsPlaying());
    Click("MainUI/Safe/BattleButton");
    EXPECT_FALSE(Find<Engine::AudioSource>("Game/Audio/MenuMusic").IsPlaying());
    EXPECT_TRUE(Find<Engine::AudioSource>("Game/Audio/BattleMusic").IsPlaying());
}

TEST_F(ShellTest, OnlyAWatchedAdRewardsAndOnlyOnce) {
    StartGame();
    int rewards = 0;
    AdController::giveReward = [&rewards] { ++rewards; };
    // Closed after 1 second the ad pays nothing, after 4 it pays once; the third is watched in
    // full and pays no more, as giveReward was set just once.
    for (const auto& [seconds, expected] : {std::pair(1, 0), {4, 1}, {4, 1}}) {
        AdController::instance->ShowRewarded("");
        Wait(seconds);
        Click("RewardedAd/Window/Body/AdCloseButton");
        Wait(0.5);
        EXPECT_EQ(rewards, expected);
        // A day passes after the first watched ad, so the two watched ads fall into the counters 0
        // and 1 instead of one.
        clock->Advance(seconds == 4 ? 86'400 : 0);
    }
    EXPECT_EQ(Stored().GetInt("REWARDED_WATCHED"), 2);
    EXPECT_EQ(Stored().GetInt("REWARDED_WATCHED_0"), 1);
    EXPECT_EQ(Stored().GetInt("REWARDED_WATCHED_1"), 1);
    EXPECT_EQ(Member(Events("RewardedShow").at(0), "Placement"), "\"default\"");
}

TEST_F(ShellTest, AnAdButtonGreysAndSaysSoWhileThereIsNoAd) {
    Write("ui/Watch.yaml", R"({base: ui/kit/PlainButton, children: {Grey: {active: false}},
        components: {AdButton: {button: "@", inactive: "@Grey", timerText: "@Face/Label"}}})");
    StartGame();
    const SceneObject& button = Instantiate(Engine::Content::Current().Template("ui/Watch"), &Find("MainUI"));
    Step();
    AdController::instance->RewardedVideoAvailabilityChangedEvent(false);
    EXPECT_TRUE(button.Find("Grey")->IsActive());
    Click("MainUI/Watch");
    AdController::instance->ShowRewarded("hint");
    EXPECT_TRUE(button.Find("NoAdNotice"));
    Wait(3.2);
    // The notice can hang on the button or under the services, so both places must be clear.
    EXPECT_FALSE(button.Find("NoAdNotice") || Find("Game/Services").Find("NoAdNotice"));
    EXPECT_TRUE(Events("RewardedShow").empty());
    AdController::instance->RewardedVideoAvailabilityChangedEvent(true);
    EXPECT_FALSE(button.Find("Grey")->IsActive());
}

TEST_F(ShellTest, AnInterstitialNeedsItsGapInFixedStepsPerFrame) {
    StartGame();
    const auto request = [] {
        AdController::instance->ShowInterstitial("StartPuzzle", 3);
        return Engine::Scene::Current().Find("InterstitialAd") != nullptr;
    };
    // StartGame has stepped 4 frames, so the two requests come around frames 144 and 154. A fixed
    // step of 0.02 seconds puts the end of the 3-second gap between them: 3 / 0.02 = 150.
    Step(140);
    EXPECT_FALSE(request());
    Step(10);
    ASSERT_TRUE(request());
    Click("InterstitialAd/Window/Body/AdCloseButton");
    Wait(0.3);
    EXPECT_FALSE(request());
    EXPECT_EQ(Stored().GetInt("INTERSTITIAL_WATCHED"), 1);
    EXPECT_EQ(Member(Events("InterstitialShown").at(0), "Placement"), "\"StartPuzzle\"");
}

TEST_F(ShellTest, NotificationsKeepOutOfTheNight) {
    const Engine::DateTime midnight = Engine::Time::Local().Date() + TimeSpan::FromDays(1);
    // The night lasts from 23:00 to 09:00, and a time inside it moves to the hour from 09:00 with
    // its minutes kept: 08:59 becomes 09:59, 23:40 becomes 09:40 the next day. 09:00 and 22:59 are
    // the first and last minutes left alone.
    for (const auto& [minute, expected] : {std::pair(0, "03 09:00"),
                                           {539, "03 09:59"},
                                           {540, "03 09:00"},
                                           {1379, "03 22:59"},
                                           {1380, "04 09:00"},
                                           {1420, "04 09:40"}}) {
        const TimeSpan delay = midnight + TimeSpan::FromMinutes(minute) - Engine::Time::Local();
        EXPECT_EQ((Engine::Time::Local() + NotificationController::correctDelay(delay)).ToText("dd HH:mm"),
                  expected);
    }
}

TEST_F(ShellTest, NotificationsAreScheduledOnLeavingAndCancelledOnReturn) {
    StartGame();
    GetApp().SetFocused(false);
    const Json::Array schedule = *Json::Parse(DataFile("notifications.json")).value().AsArray();
    ASSERT_EQ(schedule.size(), 15U);
    EXPECT_EQ(Member(schedule.back(), "customData"), "\"17\"");
    EXPECT_EQ(Member(schedule.back(), "localTime"), "\"2026-05-14 12:00:00\""); // Day 73.

    GetApp().SetFocused(true);
    NotificationController::instance->deny();
    GetApp().SetFocused(false);
    // Empty also stands for a missing file. None of the 15 entries is left, and leaving after
    // deny() wrote no new ones.
    EXPECT_EQ(DataFile("notifications.json"), "");
}

TEST_F(ShellTest, TheProbeFollowsItsHost) {
    // Held by pointer so that the test can take the server down halfway.
    auto server = std::make_unique<Testing::LoopbackServer>();
    folder.Write("data/settings.yaml", "pingAddress: " + server->Address());
    StartScene("children: {Probe: {components: {PingStatus: {}}}}");
    const auto becomes = [this](bool connected) {
        return Testing::Eventually([&] {
            Step();
            return *PingStatus::isConnected == connected;
        });
    };
    EXPECT_TRUE(becomes(true));
    server.reset();
    EXPECT_TRUE(becomes(false));
}

TEST_F(ShellTest, OnlyALongPauseBeginsAnotherSession) {
    const SessionController& sessions = SessionController::Instance();
    // The limit is 15 minutes and belongs to the new session: 899 seconds keep the old one, 900
    // begin the next.
    for (const auto& [seconds, expected] : {std::pair(899, 1), {900, 2}}) {
        GetApp().SetPaused(true);
        clock->Advance(seconds);
        GetApp().SetPaused(false);
        EXPECT_EQ(sessions.SessionsCount(), expected);
    }
}

TEST_F(ShellTest, PurchasesAreNumberedUpToTheFifth) {
    StartGame();
    for (int i = 0; i < 6; ++i) {
        AnalyticsController::sendEventPurchase(
            {.id = "offer100", .storeSpecificId = "o100", .localizedPrice = 99.99},
            {.priceDollar = 100, .offerId = "12", .offerShownFrom = "Shop"});
    }
    EXPECT_EQ(Events("PurchaseProduct").size(), 6U);
    EXPECT_TRUE(Events("Payment6").empty());
    const Json fifth = Events("Payment5").at(0);
    EXPECT_EQ(Member(fifth, "ProductId") + Member(fifth, "PriceDollar") + Member(fifth, "Placement"),
              R"("Offer_12"100"Shop")");
    // 70% of the price is reported: 99.99 * 0.7 = 69.993.
    EXPECT_EQ(Member(Events("purchase", "attribution.jsonl").at(0), "revenue"), "\"69.993\"");
    EXPECT_EQ(AnalyticsController::lasPaymentForCurrencySpend.get(), 6);
}

TEST_F(ShellTest, ASubscriptionIsPostedOnlyWithItsTokenWhichIsNeverLogged) {
    const Testing::LoopbackServer server;
    folder.Write("data/settings.yaml",
                 "{bundleId: b, subscriptionServer: 'http://" + server.Address() + "'}");
    StartGame();
    // This receipt holds no token, so no request may go out for it; the first request checked
    // below must be the one for week.
    AnalyticsController::sendEventPurchase(
        {.id = "month", .type = Engine::ProductType::subscription, .receipt = "{}"}, {});
    Engine::IStoreService::Current().Purchase("week", {}, {}, [](const Engine::PurchaseResult& result) {
        AnalyticsController::sendEventPurchase(result.product, {.subscribedFrom = "Shop"});
    });
    Click("StoreSheet/Window/Body/StoreBuyButton");
    Step();

    ASSERT_TRUE(Testing::Eventually([&] { return !server.Requests().empty(); }));
    const std::string request = server.Requests().front();
    EXPECT_TRUE(request.starts_with("POST /notifications_app.php "));
    // The blank line ends the HTTP headers, so the first part must open the body. The values of
    // VendorId and TallyvaneId are left open.
    for (const char* part :
         {"\r\n\r\nBundleId=b&IDFA=sandbox-000001&original_transaction_id=sandbox-000001&VendorId=",
          "&ProductId=week&ProductValue=4.99&Currency=USD&ProductValue2=4.99USD&purchase_token=token-sandbox-"
          "000001&TallyvaneId="}) {
        EXPECT_NE(request.find(part), std::string::npos) << request;
    }
    EXPECT_EQ(Logged("token-sandbox"), 0);
    // Index 1 is week, after month; its price is 4.99 * 0.7 = 3.493, while the revenue of a trial
    // is 0.
    EXPECT_EQ(Events("start_trial", "attribution.jsonl").at(1).Dump(),
              R"({"price":"3.493","revenue":"0.0","currency":"USD"})");
    EXPECT_EQ(Events("SubscriptionBought").size(), 1U);
}

struct PrivacyPopup final : Engine::Component, IParametricWindow<int> {
    void Setup(int& data) override { shown = data; }
    int shown = 0;
};

TEST_F(ShellTest, ATypedWindowThatShowsIsRefreshedInPlace) {
    StartGame();
    Find("PrivacyPopup").AddComponent<PrivacyPopup>();
    const auto window = Window<int, PrivacyPopup>::Instance();
    for (int record : {1, 2}) {
        window.Show(record);
    }
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.Logic().shown, 2);
    // The second Show hands over its record without another showPopup in the log.
    EXPECT_EQ(Logged("showPopup PrivacyPopup"), 1);
}

} // namespace
