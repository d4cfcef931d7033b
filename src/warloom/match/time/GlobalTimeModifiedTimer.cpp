/*
 * Connects a countdown to the match's time modifier, which holds the timers that are running. Init
 * supplies the service, owner and run length; SetIsActive then enters or removes the timer.
 */
#include "warloom/match/time/GlobalTimeModifiedTimer.h"

#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

void GlobalTimeModifiedTimer::Describe(Engine::Class<GlobalTimeModifiedTimer>& type) {
    type.Field("enabled", &GlobalTimeModifiedTimer::enabled);
    type.Field("defaultValueRange", &GlobalTimeModifiedTimer::defaultValueRange);
}

void GlobalTimeModifiedTimer::Init(IGameManager& gameMgr, const Engine::Tracked* owner, Callback callback,
                                   float seconds) {
    callbackOwner = owner;
    removalCallback = std::move(callback);
    timeModifier = gameMgr.GetService<ITimeModifier>();
    SetDefaultValue(seconds);
    isInitialized = true;
}

void GlobalTimeModifiedTimer::Init(IGameManager& gameMgr, const Engine::Tracked* owner, Callback callback) {
    // Makes each later start draw a new length, not just this first one.
    reloadWithDefaultValueRange = true;
    Init(gameMgr, owner, std::move(callback), defaultValueRange.RandomValue());
}

void GlobalTimeModifiedTimer::SetIsActive(bool value) {
    if (enabled && !isInitialized) {
        // A timer switched on before any Init sets itself up from the running match, with no
        // callback and a random length.
        WarloomHelper::TryGameInitPostStart([this](IGameManager& gameMgr) { Init(gameMgr); });
    }
    isActive = value && enabled && timeModifier;
    if (timeModifier) {
        // Removed even when starting, so that a restart does not enter it twice.
        timeModifier->RemoveTimer(*this);
    }
    if (isActive) {
        Reload(reloadWithDefaultValueRange ? defaultValueRange.RandomValue() : DefaultValue());
        timeModifier->AddTimer(*this);
    }
}

void GlobalTimeModifiedTimer::CallOwner() const {
    // An owner that was given and then destroyed silences the callback; one that was never given
    // does not.
    if (removalCallback && (callbackOwner || !callbackOwner.WasSet())) {
        removalCallback();
    }
}

} // namespace Warloom
