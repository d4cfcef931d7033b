#pragma once

#include "engine/tween/Tween.h"
#include "game/app/SaveController.h"

namespace Game {

/// The one place that knows about ads. To pay with one, set `giveReward` and call ShowRewarded.
///
/// Its timers deliberately grow by one fixed step a frame, so at 30 frames a second a gap of 30 lasts 50 s.
class AdController final : public Engine::Component {
public:
    static void Describe(Engine::Class<AdController>& type);

    void awakeCustom();

    /// Without an ad to show it tells the player so, and `giveReward` stays as it is.
    void ShowRewarded(std::string_view placement);
    /// Does nothing until `minimumGap` has passed since the last ad.
    void ShowInterstitial(std::string_view placement, int minimumGap);
    [[nodiscard]] static bool isAdReady() { return *rewardedLoaded; }

    // The network's callbacks.
    void rewardedCompleted();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void InterstitialClosed();

    /// Stands in for a network where there is none: it grants the reward after half a second.
    Routine rewardRoutineOnEditor();

    struct Notice {
        SceneObject& object;
        Engine::Tween fade;
    };
    /// Shows that there is no ad, at a height over `parent`. It fades; the caller destroys it.
    [[nodiscard]] Notice showNotice(SceneObject& parent, float height) const;

    static inline Instance<AdController> instance;
    /// Runs once, when the next rewarded ad is watched to its end. It may outlive its owner: capture Refs.
    static inline AppStatic<std::function<void()>> giveReward;
    static inline AppStatic<Engine::Event<>> adLoaded, adDisabled;
    /// Rewarded ads cool down while the timer is below the delay.
    static inline AppStatic<float> rewardedTimer{200};
    static inline AppStatic<int> rewardedDelay;
    static inline AppStatic<float> interstitialTimer; ///< Since the last ad of either kind.
    static inline StoredInt rewardedWatched{"REWARDED_WATCHED", 0};
    static inline StoredInt interstitialWatched{"INTERSTITIAL_WATCHED", 0};

    std::string placementNameSave; ///< Of the last rewarded request.
    /// Each request for an interstitial replaces all handlers.
    Engine::Event<> OnInterstitialWatched;

private:
    void OnFrame() override;

    Routine connect();
    Routine completeRewarded();
    Routine closeInterstitial();
    static void grantReward();
    static void countEarlyWatch();
    static void disableAds();
    static void countInterstitial(const std::string& placement);

    static inline AppStatic<bool> rewardedLoaded;
    Ref<SceneObject> notLoadedAdText; ///< A template whose first child is the text.
};

} // namespace Game
