#pragma once

#include "warloom/Forward.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

namespace Warloom {

/// Something that stands still and keeps units from being sent to the ground around it.
class ISearchObstacle : public virtual Engine::Component {
public:
    [[nodiscard]] virtual Vector3 Center() const = 0;
    /// The radius that it reserves.
    [[nodiscard]] virtual float Size() const = 0;
    [[nodiscard]] virtual TerrainAreaMask AreasMask() const = 0;
    [[nodiscard]] virtual bool IsReserved(Vector3 testPosition, TerrainAreaMask testAreasMask,
                                          bool playerCommand) const = 0;

    Event<ISearchObstacle&> SearchObstacleDisabled;
};

} // namespace Warloom
