#pragma once

#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

class TerrainAreaType;

/// Says where a producer's new units go: to a place, or to an entity as their first order.
class IRallypoint : public virtual IEntityTargetComponent {
public:
    [[nodiscard]] virtual Vector3 GotoPosition() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<TerrainAreaType>>& ForcedTerrainAreas() const = 0;

    /// Sends the command that sends the unit on.
    virtual ErrorMessage SendAction(IUnit* unit, bool playerCommand) = 0;
    virtual void SetGotoTransformActive(bool active) = 0;
};

} // namespace Warloom
