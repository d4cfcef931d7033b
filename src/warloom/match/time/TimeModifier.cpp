#include "warloom/match/time/TimeModifier.h"

#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/contracts/WarloomOptimizations.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/match/time/GlobalTimeModifiedTimer.h"

namespace Warloom {

void TimeModifier::Describe(Engine::Class<TimeModifier>& type) {
    type.Base<Component>();
    type.Field("defaultModifier", &TimeModifier::defaultModifier);
}

void TimeModifier::Init(IGameManager& manager) {
    gameMgr = &manager;
    inputMgr = manager.GetService<IInputManager>();
    if (!IsEnabled()) {
        Refuse("This component must be enabled in the inspector for the global timers to run as expected");
        return;
    }
    if (auto* globalEvent = manager.GetService<IGlobalEventPublisher>()) {
        globalEvent->GameStateUpdatedGlobal.Subscribe(this, &TimeModifier::HandleGameStateUpdated);
    }
    timers.reserve(WarloomOptimizations::INIT_TIME_MODIFIER_DATA_CAPACITY);

    // These stay when the builder's are refused.
    SetOptions({{"default", defaultModifier}}, 0);
    if (const IGameBuilder* builder = manager.CurrBuilder()) {
        canFreezeTimeOnPause = builder->CanFreezeTimeOnPause();
        const TimeModifierOptions& chosen = builder->Data().timeModifierOptions;
        SetOptions(chosen.values, chosen.initialValueIndex);
    }
    SetModifierLocal(options.values[options.initialValueIndex].modifier, false);
    currOptionIndex = options.initialValueIndex;
}

void TimeModifier::SetOptions(std::vector<TimeModifierOption> values, int initialIndex) {
    if (!WarloomHelper::IsValidIndex(initialIndex, values)) {
        Refuse(
            Format("Provided time modifier initial option index of {0} is not a valid index of the provided "
                   "options array of size {1}. Current options will not be changed.",
                   initialIndex, values.size()));
        return;
    }
    options = {std::move(values), initialIndex};
}

ErrorMessage TimeModifier::SetModifier(float newModifier, bool playerCommand) {
    if (!inputMgr) {
        return ErrorMessage::inactive;
    }
    return inputMgr->SendInput({.sourceMode = InputMode::master,
                                .targetMode = InputMode::setTimeModifier,
                                .floatValue = newModifier,
                                .playerCommand = playerCommand});
}

ErrorMessage TimeModifier::SetModifierLocal(float newModifier, bool /*playerCommand*/) {
    if (std::isnan(newModifier) || newModifier < 0) {
        return Refuse("Time Modifier must be >= 0.0f!");
    }
    const GameStateType state = gameMgr ? gameMgr->State() : GameStateType::ready;
    if (state == GameStateType::frozen) {
        return Refuse("Can not set the time modifier to any value when the game is frozen. Please use the "
                      "IGameManager.SetGameState() method to unfreeze the game first.");
    }
    if (state == GameStateType::running && newModifier == 0) {
        return Refuse("Can not set the time modifier to 0.0f when the game is running. Please use the "
                      "IGameManager.SetGameState() method to freeze or pause the game instead!");
    }
    Apply(newModifier);
    return ErrorMessage::none;
}

ErrorMessage TimeModifier::Refuse(std::string_view reason) const {
    WarloomHelper::LogError(Format("[TimeModifier] {0}", reason), this);
    return ErrorMessage::invalid;
}

void TimeModifier::Apply(float modifier) {
    if (!foundModifier) {
        foundModifier = *currentModifier;
    }
    currentModifier = modifier;
    const int index = WarloomHelper::FindIndex(
        options.values, [&](const TimeModifierOption& option) { return option.modifier == modifier; });
    if (index >= 0) {
        currOptionIndex = index;
    }
    ModifierUpdated.Raise(*this);
}

void TimeModifier::OnDestroy() {
    // What runs outside a match (menus, the lobby, its tweens and timers) must not stay frozen by a match
    // that was left while paused.
    if (foundModifier) {
        currentModifier = *foundModifier > 0 ? *foundModifier : 1;
    }
}

void TimeModifier::HandleGameStateUpdated() {
    const GameStateType state = gameMgr->State();
    if (state == GameStateType::frozen || (state == GameStateType::pause && canFreezeTimeOnPause)) {
        Apply(0);
    } else if (state == GameStateType::running) {
        const bool isCurrentStillThere = WarloomHelper::IsValidIndex(currOptionIndex, options.values);
        SetModifier(
            options.values[isCurrentStillThere ? currOptionIndex : options.initialValueIndex].modifier,
            false);
    }
}

GlobalTimeModifiedTimer* TimeModifier::TimerEntry::Timer() const {
    return timer && timer->registration == registration ? timer.Get() : nullptr;
}

void TimeModifier::AddTimer(GlobalTimeModifiedTimer& timer) {
    if (timer.registration == 0) {
        timer.registration = ++lastRegistration;
        timers.push_back({&timer, timer.registration});
    }
}

void TimeModifier::RemoveTimer(GlobalTimeModifiedTimer& timer) {
    timer.registration = 0;
}

void TimeModifier::OnFrame() {
    // Stale entries are dropped where the walk passes them. The walk ends at the frame's last expiry, so that
    // in a big battle, where it ends early, the rest of a list of thousands is not read in every frame.
    const std::size_t count = timers.size(); // What the callbacks add stands beyond it, for the next frame.
    std::size_t kept = 0;
    std::size_t next = 0;
    for (int expiries = 0; next < count && expiries < WarloomOptimizations::MAX_TIMER_REMOVALS_PER_FRAME;
         ++next) {
        // Each timer lies in a component of its own, so the walk waits for one line a timer: it asks for
        // those a few entries on before it needs them.
        if (next + ReadAhead < count) {
            const auto* ahead =
                static_cast<const GlobalTimeModifiedTimer*>(timers[next + ReadAhead].timer.Address());
            __builtin_prefetch(&ahead->registration);
        }
        GlobalTimeModifiedTimer* timer = timers[next].Timer();
        if (!timer) {
            continue;
        }
        if (!timer->ModifiedDecrease()) {
            timers[kept++] = timers[next];
            continue;
        }
        ++expiries;
        RemoveTimer(*timer); // Its entry is stale now, whatever the callback does.
        Engine::Faults::Guard([timer] { timer->CallOwner(); }, [] { return "the callback of a timer"; });
    }
    timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(kept),
                 timers.begin() + static_cast<std::ptrdiff_t>(next));
    // What the walks leave behind beyond their ends is dropped all at once whenever the list has doubled.
    if (timers.size() >= compactionSize) {
        std::erase_if(timers, [](const TimerEntry& entry) { return !entry.Timer(); });
        compactionSize = std::max(2 * timers.size(), MinCompactionSize);
    }
}

} // namespace Warloom
