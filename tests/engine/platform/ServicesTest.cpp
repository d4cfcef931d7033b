/*
 * Runs the ad, store, notification, analytics and link services inside a running app and checks
 * what they announce or leave on disk. Event handlers append words to one string, heard, so a
 * single comparison shows which events came, in which order and how often. Clicks step the app a
 * frame, and waits let the ads play. What must outlast a run is checked by restarting the app or
 * by reading the files in its data folder.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Reporting.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/store/StoreButton.h"
#include "support/AppTest.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace Engine;

class ServicesTest : public Testing::AppTest, public Tracked {
protected:
    void SetUp() override { LoadScene("empty"); }

    // The button is looked up again at each call, so the path may name a window opened by the
    // click before. The step lets the click take effect before the next line of the test.
    void Click(std::string_view path) {
        Find<Button>(path).Click();
        Step();
    }
    // The handler keeps its own copy of the word, as it is called long after this function has
    // returned.
    void Hear(Event<>& event, std::string word) {
        event.Subscribe(this, [this, word] { heard += word; });
    }
    std::string DataFile(std::string_view name) {
        return GetApp().Options().dataFolder + '/' + std::string(name);
    }

    std::string heard;
};

TEST_F(ServicesTest, OnlyAnAdWatchedToItsEndCompletes) {
    IAdService& ads = IAdService::Current();
    Hear(ads.RewardedCompleted, "completed ");
    Hear(ads.RewardedClosed, "closed ");
    Hear(ads.InterstitialClosed, "interstitial ");
    ads.RewardedAvailabilityChanged.Subscribe(this,
                                              [this](bool available) { heard += available ? "+" : "-"; });
    ads.Start();
    Step();

    Time::SetScale(0); // A paused game must not hold the ad up.
    // In the first round + is the ad that Start made ready, - the same ad being shown, and the
    // last + the next one becoming ready. The second round begins with - because its ad is ready
    // already. One second is too short to earn completed, four are enough, and completed comes
    // before closed.
    for (const auto& [seconds, expected] :
         {std::pair(1, "+-closed +"), std::pair(4, "-completed closed +")}) {
        ads.ShowRewarded();
        // Asking again while the ad is up must add nothing: each expected text has a single
        // closed.
        ads.ShowRewarded();
        Wait(seconds);
        Click("RewardedAd/Window/Body/AdCloseButton");
        Wait(4);
        // The exchange empties the string, so that each round is compared alone.
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
    ads.ShowInterstitial();
    Wait(4);
    Click("InterstitialAd/Window/Body/AdCloseButton");
    // The rewarded ad is unavailable while the interstitial is up, and available again once it
    // closes.
    EXPECT_EQ(heard, "-interstitial +");
}

TEST_F(ServicesTest, TheStoreAnswersEveryPurchaseOnce) {
    StartScene("children: {Buy: {base: ui/kit/PlainButton, components: {StoreButton: {productId: offer5}}}}");
    auto& button = Find<StoreButton>("Buy");
    button.PurchaseFailed.Subscribe(this, [this](PurchaseFailure why) { heard += ToText(why) + ' '; });
    button.PurchaseCompleted.Subscribe(this, [this](const Product& product) {
        heard +=
            Format("{0}:{1}:{2} ", product.storeSpecificId, product.localizedPrice, product.transactionID);
    });

    // The first click opens the sheet and the second meets a purchase under way, so anotherPending
    // is heard before the sheet's cancelled.
    Click("Buy");
    Click("Buy");
    Click("StoreSheet/Window/Body/StoreCancelButton");
    // Buying the same product twice must give two transactions, numbered 000001 and 000002.
    for (int i = 0; i < 2; ++i) {
        Click("Buy");
        Click("StoreSheet/Window/Body/StoreBuyButton");
    }
    button.SetProductId("moon");
    Click("Buy");
    // The click on the disabled component must be silent: the expected text has just one
    // unknownProduct, from the click before.
    button.SetEnabled(false);
    Click("Buy");
    EXPECT_EQ(
        heard,
        "anotherPending cancelled offer5:4.99:sandbox-000001 offer5:4.99:sandbox-000002 unknownProduct ");
}

TEST_F(ServicesTest, APurchaseOutlivesItsButton) {
    StartScene("children: {Buy: {base: ui/kit/PlainButton, components: {StoreButton: {productId: gems1}}}}");
    IStoreService::Current().PurchaseUnclaimed.Subscribe(this,
                                                         [this](const Product& paid) { heard += paid.id; });
    Click("Buy");
    // The new scene takes the button and its handlers away while the sheet stays open, so the
    // payment has to arrive through PurchaseUnclaimed.
    LoadScene("empty");
    Click("StoreSheet/Window/Body/StoreBuyButton");
    EXPECT_EQ(heard, "gems1");
}

TEST_F(ServicesTest, APurchaseWhoseGrantGaveNothingStaysPendingUntilAGrantGives) {
    constexpr std::string_view Shop =
        "children: {Buy: {base: ui/kit/PlainButton, components: {StoreButton: {productId: gems1}}}}";
    // Makes a handler that notes who was asked to grant the product and, unless it gives, calls
    // GaveNothing from within the grant. The name is kept as a view, so pass only text that lives
    // as long as the handler, such as a literal.
    const auto grant = [this](std::string_view who, bool gives) {
        return [this, who, gives](const Product& paid) {
            heard += Format("{0}:{1}{2} ", who, paid.id, gives ? "+" : "-");
            if (!gives) {
                IStoreService::Current().GaveNothing();
            }
        };
    };
    StartScene(Shop);
    Find<StoreButton>("Buy").PurchaseCompleted.Subscribe(this, grant("button", false));
    IStoreService::Current().GaveNothing(); // Outside a grant it withholds nothing.
    Click("Buy");
    Click("StoreSheet/Window/Body/StoreBuyButton");
    IStoreService::Current().DeliverPending(); // Not again in the run that bought it.
    Step();

    Restart();
    LoadScene("empty"); // Its button is gone.
    // Handlers are subscribed anew after each restart, and before DeliverPending, which would
    // otherwise find nobody to grant the purchase.
    IStoreService::Current().PurchaseUnclaimed.Subscribe(this, grant("unclaimed", false));
    IStoreService::Current().DeliverPending();
    Step();
    // The first start grants the purchase and so settles it. The second must deliver nothing,
    // which is why button:gems1+ is expected once.
    for (int start = 0; start < 2; ++start) {
        Restart();
        StartScene(Shop);
        Find<StoreButton>("Buy").PurchaseCompleted.Subscribe(this, grant("button", true));
        IStoreService::Current().DeliverPending();
        Step();
    }
    EXPECT_EQ(heard, "button:gems1- unclaimed:gems1- button:gems1+ ");
    // One message for each of the two grants that gave nothing; the call made outside a grant logs
    // none.
    EXPECT_EQ(Logged("could not be granted now: it stays pending"), 2);
}

TEST_F(ServicesTest, TheScheduleOutlastsARestartAndHoldsEachIdOnce) {
    // The temporary stream closes at the end of the statement, so the unreadable file is on disk
    // before the service is first used.
    std::ofstream(DataFile("notifications.json")) << "[{damaged";
    INotificationService::Current().Schedule({.id = 1, .title = "old"});
    INotificationService::Current().Schedule({.id = 2, .title = "kept"});
    Restart();
    INotificationService::Current().Schedule({.id = 1, .title = "new"});

    std::string text;
    std::getline(std::ifstream(DataFile("notifications.json")), text);
    const Json schedule = Json::Parse(text).value();
    ASSERT_EQ(schedule.AsArray()->size(), 2U);
    // Scheduling an id again drops its old entry and appends the new one: old, kept becomes kept,
    // new. The size stays 2 and the new title is last.
    EXPECT_EQ(*schedule.AsArray()->back().Find("title"), Json("new"));
}

TEST_F(ServicesTest, AScheduleThatCannotBeWrittenKeepsTheOneBefore) {
    const std::string file = DataFile("notifications.json");
    const auto read = [&] { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); };
    INotificationService::Current().Schedule({.id = 1, .title = "kept"});
    const std::string before = read();
    {
        // No file may grow beyond the schedule as it is, as on a disk that has just filled up.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard one stays, as an ordinary process could not
        // raise it again afterwards.
        const rlimit full{.rlim_cur = before.size(), .rlim_max = limit.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the service can report.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        INotificationService::Current().Schedule({.id = 2, .title = "more than there is room for"});
        // The limit holds for every file the process writes, so it is lifted right after the one
        // call under test.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, signal);
    }
    EXPECT_EQ(read(), before);
    EXPECT_EQ(Logged("The schedule of notifications cannot be written: File too large."), 1);
    EXPECT_FALSE(std::filesystem::exists(file + ".writing"));
}

TEST_F(ServicesTest, JournalsAreWrittenAtPauseAndStayBounded) {
    const std::string file = DataFile("analytics.jsonl");
    IAnalyticsService::Current().TutorialStep(1);
    // An event waits in memory; pausing the app is what writes it out.
    EXPECT_FALSE(std::filesystem::exists(file));
    GetApp().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(file));

    // This makes at least 1000 * 10,000 = 10 million bytes, more than twice what the two files may
    // hold together. The size query throws for a missing file, so the older file must exist too.
    for (int i = 0; i < 1000; ++i) {
        IAnalyticsService::Current().SetUserProperty("big", std::string(10'000, 'x'));
    }
    Restart();
    EXPECT_LT(std::filesystem::file_size(file) + std::filesystem::file_size(file + ".old"), 4'300'000U);
}

TEST_F(ServicesTest, OnlyWebLinksOpen) {
    EXPECT_TRUE(Device::OpenLink("https://127.0.0.1/terms"));
    // Refused are an empty link, another scheme, text that a command would read as an option, and
    // web links holding a space or a line break.
    for (const char* link :
         {"", "file:///etc/passwd", "--help", "http://127.0.0.1/ --new-window", "http://a\nb"}) {
        EXPECT_FALSE(Device::OpenLink(link)) << link;
    }
}

} // namespace
