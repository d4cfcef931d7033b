#pragma once

#include "engine/scene/Event.h"

namespace Engine {

/// The ad network. Its events come in the platform phase. Here it shows a TestAdCard.
class IAdService {
public:
    [[nodiscard]] static IAdService& Current();
    virtual ~IAdService() = default;

    /// Begins to load ads and reports their availability, also when it has been started before.
    virtual void Start() = 0;
    [[nodiscard]] virtual bool IsRewardedAvailable() const = 0;
    /// Both do nothing before Start, or while an ad is showing.
    virtual void ShowRewarded() = 0;
    virtual void ShowInterstitial() = 0;

    Event<bool> RewardedAvailabilityChanged;
    /// It was watched to its end. One that is closed before that reports only RewardedClosed.
    Event<> RewardedCompleted;
    Event<> RewardedClosed;
    Event<> InterstitialClosed;
};

} // namespace Engine
