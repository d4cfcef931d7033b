#pragma once

#include "warloom/entities/components/SupportComponent.h"

namespace Warloom {

/// Wins an entity over to its own faction with one step of work.
class Converter final : public SupportComponent {
private:
    ErrorMessage TestAllegiance(const IFactionEntity& candidate) const override;
    bool IsDoneWith(const IEntity& held) const override;
    void OnProgress() override;
};

} // namespace Warloom
