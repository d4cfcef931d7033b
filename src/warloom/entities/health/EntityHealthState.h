#pragma once

#include "warloom/Forward.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

/// How an entity looks within a range of health. Entering a state sets its objects; leaving it undoes
/// nothing.
class EntityHealthState {
public:
    static void Describe(Engine::Class<EntityHealthState>& type);

    /// Logs the objects that are missing.
    void Validate(const IEntity& entity, IGameLoggingService& logger) const;
    [[nodiscard]] int LowerLimit(int maxHealth) const { return Limit(healthRange.Min(), maxHealth); }
    /// The first health that is no longer in the state.
    [[nodiscard]] int UpperLimit(int maxHealth) const { return Limit(healthRange.Max(), maxHealth); }
    void Toggle(bool enable);

private:
    [[nodiscard]] int Limit(int bound, int maxHealth) const;

    bool usePercentage = false;
    IntRange healthRange{0, 100};
    std::vector<Ref<SceneObject>> showChildObjects;
    std::vector<Ref<SceneObject>> hideChildObjects;
    CallbackList<> triggerEvent;
};

} // namespace Warloom
