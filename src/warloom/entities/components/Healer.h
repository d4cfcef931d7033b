#pragma once

#include "warloom/entities/components/SupportComponent.h"

namespace Warloom {

/// Gives a hurt friend health at every step, until it is whole.
class Healer final : public SupportComponent {
public:
    static void Describe(Engine::Class<Healer>& type);

    [[nodiscard]] int HealthPerProgress() const { return healthPerProgress; }
    /// Ignores 0 or less.
    void SetHealthPerProgress(int value) { healthPerProgress = value > 0 ? value : healthPerProgress; }

private:
    ErrorMessage TestAllegiance(const IFactionEntity& candidate) const override;
    ErrorMessage TestNeed(const IFactionEntity& candidate) const override;
    bool IsDoneWith(const IEntity& held) const override;
    void OnProgress() override;

    int healthPerProgress = 5;
};

} // namespace Warloom
