#pragma once

#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

struct EntityTargetComponentProgressData {
    float progressTime = 0; ///< Seconds left of the current step.
};

/// A target component that works on its target in timed steps.
class IEntityTargetProgressComponent : public virtual IEntityTargetComponent {
public:
    [[nodiscard]] virtual bool InProgress() const = 0;
    [[nodiscard]] virtual EntityTargetComponentProgressData ProgressData() const = 0;

    Event<IEntityTargetProgressComponent&> ProgressStart;
    Event<IEntityTargetProgressComponent&> ProgressStop;
};

} // namespace Warloom
