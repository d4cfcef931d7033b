#pragma once

#include "warloom/Forward.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

namespace Warloom {

class SearchCell;

/// A unit's claim on the spot that it stands on or walks to, so that no other is sent there.
class IMovementTargetPositionMarker : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual SearchCell* CurrSearchCell() const = 0;
    [[nodiscard]] virtual bool Enabled() const = 0;
    [[nodiscard]] virtual Vector3 Position() const = 0;
    [[nodiscard]] virtual float Radius() const = 0;
    [[nodiscard]] virtual TerrainAreaMask AreasMask() const = 0;
    [[nodiscard]] virtual bool IsIn(Vector3 testPosition) const = 0;
    /// `position` counts only when enabling.
    virtual void Toggle(bool enable, Vector3 position = {}) = 0;
};

} // namespace Warloom
