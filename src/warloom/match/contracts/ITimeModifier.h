#pragma once

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class GlobalTimeModifiedTimer;

struct TimeModifierOption {
    static void Describe(Engine::Class<TimeModifierOption>& type);

    std::string name;
    float modifier = 0;
};

struct TimeModifierOptions {
    static void Describe(Engine::Class<TimeModifierOptions>& type);

    std::vector<TimeModifierOption> values;
    int initialValueIndex = 0;
};

/// The speed of the match: one factor on all of its timers, speeds and animations, beside the engine's own
/// time scale.
class ITimeModifier : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ITimeModifier); }

    /// One for the whole app. A match that ends puts back the factor that it found (1 when that was 0).
    [[nodiscard]] static float CurrentModifier() { return *currentModifier; }
    [[nodiscard]] static float ApplyModifier(float value) { return value * CurrentModifier(); }

    [[nodiscard]] virtual const TimeModifierOptions& Options() const = 0;
    [[nodiscard]] virtual int CurrOptionIndex() const = 0;
    [[nodiscard]] virtual bool CanFreezeTimeOnPause() const = 0;
    /// Leaves the factor and CurrOptionIndex as they are.
    virtual void SetOptions(std::vector<TimeModifierOption> values, int initialIndex) = 0;

    virtual ErrorMessage SetModifier(float newModifier, bool playerCommand) = 0;
    virtual ErrorMessage SetModifierLocal(float newModifier, bool playerCommand) = 0;

    /// For GlobalTimeModifiedTimer::SetIsActive. A timer that is registered already keeps its place.
    virtual void AddTimer(GlobalTimeModifiedTimer& timer) = 0;
    virtual void RemoveTimer(GlobalTimeModifiedTimer& timer) = 0;

    Event<ITimeModifier&> ModifierUpdated;

protected:
    static inline AppStatic<float> currentModifier{1};
};

} // namespace Warloom
