#pragma once

#include "warloom/match/contracts/ITimeModifier.h"

namespace Warloom {

class TimeModifier final : public virtual ITimeModifier {
public:
    static void Describe(Engine::Class<TimeModifier>& type);

    void Init(IGameManager& manager) override;

    const TimeModifierOptions& Options() const override { return options; }
    int CurrOptionIndex() const override { return currOptionIndex; }
    bool CanFreezeTimeOnPause() const override { return canFreezeTimeOnPause; }
    void SetOptions(std::vector<TimeModifierOption> values, int initialIndex) override;

    ErrorMessage SetModifier(float newModifier, bool playerCommand) override;
    ErrorMessage SetModifierLocal(float newModifier, bool playerCommand) override;

    void AddTimer(GlobalTimeModifiedTimer& timer) override;
    void RemoveTimer(GlobalTimeModifiedTimer& timer) override;
    /// How many timers it holds, counting those that have stopped since its last frame, or, in a frame that
    /// let the most timers expire, since its walk last passed them.
    [[nodiscard]] int TimerCount() const { return static_cast<int>(timers.size()); }

private:
    /// Removing a timer only makes its entry stale, so that callbacks never shift the list under the walk.
    struct TimerEntry {
        /// Null when stale.
        [[nodiscard]] GlobalTimeModifiedTimer* Timer() const;

        Ref<GlobalTimeModifiedTimer> timer;
        std::uint64_t registration;
    };

    void OnFrame() override;
    void OnDestroy() override;
    void HandleGameStateUpdated();
    void Apply(float modifier);
    ErrorMessage Refuse(std::string_view reason) const;

    float defaultModifier = 1; ///< Of the one option that a match without a builder has.
    TimeModifierOptions options;
    int currOptionIndex = 0;
    bool canFreezeTimeOnPause = true;
    std::vector<TimerEntry> timers;
    static constexpr std::size_t MinCompactionSize = 1024;
    static constexpr std::size_t ReadAhead = 8;     ///< How many entries ahead the walk reads a timer.
    std::size_t compactionSize = MinCompactionSize; ///< Drops every stale entry once the list is this long.
    std::uint64_t lastRegistration = 0;
    IGameManager* gameMgr = nullptr;
    IInputManager* inputMgr = nullptr;
    /// The factor before this match first changed it, which its end puts back.
    std::optional<float> foundModifier;
};

} // namespace Warloom
