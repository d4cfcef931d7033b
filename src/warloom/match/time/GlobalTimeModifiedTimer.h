#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"

#include <functional>

namespace Warloom {

/// A countdown that the game-speed service advances, and that calls its owner back when it expires. The
/// service knows it by identity, so it cannot be copied or moved; destroying it is enough to stop it.
class GlobalTimeModifiedTimer final : public TimeModifiedTimer, public Engine::Tracked {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::Class<GlobalTimeModifiedTimer>& type);

    /// One that is not enabled never runs.
    explicit GlobalTimeModifiedTimer(bool enabled = true) : enabled(enabled) {}
    GlobalTimeModifiedTimer(const GlobalTimeModifiedTimer&) = delete;
    GlobalTimeModifiedTimer& operator=(const GlobalTimeModifiedTimer&) = delete;

    /// Every run lasts `seconds`. The callback is not called once `owner` is destroyed.
    void Init(IGameManager& gameMgr, const Engine::Tracked* owner, Callback callback, float seconds);
    /// Every run draws its length from the default value range.
    void Init(IGameManager& gameMgr, const Engine::Tracked* owner = nullptr, Callback callback = {});
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    void SetDefaultValueRange(FloatRange range) { defaultValueRange = range; }

    [[nodiscard]] bool IsActive() const { return isActive && CurrValue() > 0; }
    /// True starts it from the top, also when it is running. False stops it without the callback.
    void SetIsActive(bool value);

private:
    friend class TimeModifier;

    void CallOwner() const;

    /// Tells its entry in the service's list from its earlier ones; 0: none. It lies beside the countdown,
    /// which the service reads with it in every frame.
    std::uint64_t registration = 0;
    bool enabled;
    FloatRange defaultValueRange{1, 2};
    bool reloadWithDefaultValueRange = false;
    bool isActive = false;
    bool isInitialized = false;
    Ref<const Engine::Tracked> callbackOwner;
    Callback removalCallback;
    Ref<ITimeModifier> timeModifier;
};

} // namespace Warloom
