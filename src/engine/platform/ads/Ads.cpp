/*
 * Shows ads as cards of the engine's own, one at a time, and turns what happens to a card into the
 * service's events. These events are posted as platform callbacks and not raised on the spot.
 * Rewarded availability is reported again when a card opens and when it closes.
 */
#include "engine/platform/ads/Ads.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ads/TestAdCard.h"
#include "engine/ui/text/Translation.h"

namespace Engine {

namespace {
class TestAds final : public IAdService, public Tracked {
public:
    void Start() override {
        started = true;
        ReportAvailability();
    }
    bool IsRewardedAvailable() const override { return started && !card; }

    void ShowRewarded() override {
        if (Open("ui/platform/RewardedAd", RewardedClosed)) {
            card->Watched.Subscribe(this, [this] { Report(RewardedCompleted); });
        }
    }
    void ShowInterstitial() override { Open("ui/platform/InterstitialAd", InterstitialClosed); }

private:
    bool Open(std::string_view window, Event<>& closed) {
        if (!started || card) {
            return false;
        }
        card = Instantiate(Content::Current().Template(window)).GetComponent<TestAdCard>();
        Scene::KeepAcrossLoads(card->Object());
        Translation::Apply(card->Object());
        card->Closed.Subscribe(this, [this, &closed] {
            Report(closed);
            ReportAvailability();
        });
        ReportAvailability();
        return true;
    }

    static void Report(Event<>& event) {
        PostPlatformCallback([&event] { event.Raise(); });
    }
    void ReportAvailability() {
        // Availability is read when the callback runs. At the time of the call a closing card
        // still exists, since it raises Closed before it is destroyed, and the answer would be
        // false.
        PostPlatformCallback([this] { RewardedAvailabilityChanged.Raise(IsRewardedAvailable()); });
    }

    bool started = false;
    Ref<TestAdCard> card;
};

AppStatic<TestAds> ads;
} // namespace

IAdService& IAdService::Current() {
    return *ads;
}

} // namespace Engine
