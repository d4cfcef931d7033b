/*
 * Connects the game to the platform's ad service, pays out rewards and keeps the gaps between ads.
 * A request goes out through ShowRewarded or ShowInterstitial; the service answers through
 * callbacks, which start short routines that wait until the app is back before they touch game
 * state. The loaded flag, the two timers and the pending reward are static, so buttons and other
 * callers read them without the instance. The frame update drives both timers, and finished ads
 * set them back to zero.
 */
#include "game/app/ads/AdController.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/ads/Ads.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/battle/tutorial/Tutorial.h"

namespace Game {

using Engine::IAdService;

namespace {
constexpr float CallbackDelay = 0.1F; ///< Real seconds, for the app to come back from under the ad.
// The interstitial timer stops growing here, so a minimumGap well above this value would not be
// reached.
constexpr float LongestGap = 600;
} // namespace

void AdController::Describe(Engine::Class<AdController>& type) {
    type.Field("notLoadedAdText", &AdController::notLoadedAdText).Required();
    type.Action("ShowRewarded", &AdController::ShowRewarded);
}

void AdController::awakeCustom() {
    StartRoutine(connect());
}

Routine AdController::connect() {
    // The handlers are attached before Start, so that an availability event raised while the
    // service starts is not lost.
    co_await Engine::NextFrame();
    IAdService& ads = IAdService::Current();
    ads.RewardedAvailabilityChanged.Subscribe(this, &AdController::RewardedVideoAvailabilityChangedEvent);
    ads.RewardedCompleted.Subscribe(this, &AdController::rewardedCompleted);
    ads.InterstitialClosed.Subscribe(this, &AdController::InterstitialClosed);
    ads.Start();
}

void AdController::OnFrame() {
    if (*interstitialTimer < LongestGap) {
        *interstitialTimer += Engine::Time::FixedStep;
    }
    // The timer rests 10 past the delay. With a delay of 30 it stops at 40, and raising the delay
    // to 60 then opens a new cooldown of 20. The initial 200 is above that limit and simply stays
    // until a reward resets it.
    if (*rewardedTimer < static_cast<float>(*rewardedDelay) + 10) {
        *rewardedTimer += Engine::Time::FixedStep;
    }
}

void AdController::ShowRewarded(std::string_view placement) {
    placementNameSave = placement.empty() ? "default" : placement;
    // Only the loaded flag decides here; the cooldown is left to the callers.
    if (isAdReady()) {
        AnalyticsController::sendEvent("RewardedShow", {{"Placement", placementNameSave}});
        IAdService::Current().ShowRewarded();
        return;
    }
    // Where the scene has no hint button, the notice hangs from this controller's own object.
    SceneObject* hintButton = Engine::Scene::Current().Find("GameUI/Puzzle/HintButton");
    const Notice notice = showNotice(hintButton ? *hintButton : Object(), -70);
    // The pointer is copied into the handler, because the local Notice is gone when the fade ends.
    notice.fade.OnComplete(&notice.object, [object = &notice.object] { Engine::Destroy(object); });
}

AdController::Notice AdController::showNotice(SceneObject& parent, float height) const {
    SceneObject& notice = Engine::Instantiate(*notLoadedAdText, &parent);
    notice.SetLocalScale(Vector3(1));
    notice.SetLocalPosition({0, height, 0});
    // The text stays for 2 seconds and fades to nothing in the third. Callers may attach their
    // clean-up to the returned tween.
    return {notice, Tweens::Fade(*Ref(notice.Child(0).GetComponent<Engine::Text>()), 0, 1).SetDelay(2)};
}

void AdController::RewardedVideoAvailabilityChangedEvent(bool available) {
    // The flag changes before the event, so a handler that asks isAdReady gets the new answer.
    rewardedLoaded = available;
    Log::Info(Format("RewardedVideoAvailabilityChangedEvent: {0}", available));
    (available ? adLoaded : adDisabled)->Raise();
}

void AdController::rewardedCompleted() {
    Log::Info("rewardedCompleted");
    StartRoutine(completeRewarded());
}

Routine AdController::completeRewarded() {
    co_await Engine::RealSeconds(CallbackDelay);
    grantReward();
    countEarlyWatch();
    // The ad just watched may have been the last one loaded, so availability is asked again after
    // the reward.
    if (!IAdService::Current().IsRewardedAvailable()) {
        disableAds();
    }
    Log::Info("rewardedAdRevenuePaid");
    // A rewarded ad also restarts the interstitial gap, so that the two kinds do not follow each
    // other closely.
    interstitialTimer = 0;
}

Routine AdController::rewardRoutineOnEditor() {
    co_await Engine::NextFrame();
    // Mimics a service that has used up its ad. The day counters and the interstitial timer are
    // left alone on this path.
    disableAds();
    co_await Engine::RealSeconds(0.5F);
    grantReward();
}

void AdController::grantReward() {
    // The slot is emptied before the call, so a reward runs once and may itself set the next one.
    // The count and the cooldown below apply even if no reward was set.
    if (const auto reward = std::exchange(*giveReward, nullptr)) {
        reward();
    }
    rewardedWatched.set(raised(rewardedWatched.get()));
    rewardedTimer = 0;
}

void AdController::countEarlyWatch() {
    // Dates are compared, not spans of 24 hours: from 23:50 on the install date to 00:10 on the
    // next is day 1. Later days get no counter of their own.
    const int day = (Engine::Time::Utc().Date() - AnalyticsController::installDate->Date()).Days();
    if (day == 0 || day == 1) {
        Engine::Preferences& preferences = Engine::Preferences::Current();
        const std::string key = Format("REWARDED_WATCHED_{0}", day);
        preferences.SetInt(key, raised(preferences.GetInt(key)));
    }
}

void AdController::disableAds() {
    rewardedLoaded = false;
    adDisabled->Raise();
}

void AdController::ShowInterstitial(std::string_view placement, int minimumGap) {
    const bool timerDone = *interstitialTimer >= static_cast<float>(minimumGap);
    Log::Info("ShowInterstitial mayInterstitial: True");
    if (!Tutorial::basicFinished()) {
        return;
    }
    Log::Info(Format("ShowInterstitial timerDone: {0}", timerDone));
    if (!timerDone) {
        return;
    }
    Log::Info("ShowInterstitial IsInterstitialReady: True");
    Log::Info(Format("ShowInterstitial Timer: {0}", *interstitialTimer));
    // Clearing first keeps an earlier placement from being counted again. Another handler for this
    // ad must be added after this call, or it is removed here. The name is copied because the view
    // may not live until the ad closes.
    OnInterstitialWatched.Clear();
    OnInterstitialWatched.Subscribe(this, [name = std::string(placement)] { countInterstitial(name); });
    AnalyticsController::sendEvent("InterstitialShow");
    IAdService::Current().ShowInterstitial();
}

void AdController::InterstitialClosed() {
    StartRoutine(closeInterstitial());
}

Routine AdController::closeInterstitial() {
    co_await Engine::RealSeconds(CallbackDelay);
    OnInterstitialWatched.Raise();
}

void AdController::countInterstitial(const std::string& placement) {
    Log::Info("OnInterstitialWatched");
    interstitialWatched.set(raised(interstitialWatched.get()));
    // The gap starts when the ad has closed, not when it was requested.
    interstitialTimer = 0;
    AnalyticsController::sendEvent("InterstitialShown", {{"Placement", placement}});
    AnalyticsController::sendEvent2("ad_interstitial_show", {{"Placement", placement}}, true, false);
}

} // namespace Game
