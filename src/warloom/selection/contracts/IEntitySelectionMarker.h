#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// The mark under an entity that shows that it is selected, and flashes when it is picked as a target.
class IEntitySelectionMarker : public virtual ISceneComponent {
public:
    /// A locked marker ignores Enable, Disable and StartFlash.
    [[nodiscard]] virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool value) = 0;

    virtual void Enable(Color color) = 0;
    /// In the entity's selection colour.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// Both durations are seconds.
    virtual void StartFlash(float totalDuration, float cycleDuration, Color flashColor) = 0;
    /// Also shows or hides the marker as the entity's selection says.
    virtual void StopFlash() = 0;
};

} // namespace Warloom
