#pragma once

#include "warloom/construction/contracts/IBuildingCreator.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityTargetProgressComponent.h"

namespace Warloom {

/// The part of a unit that constructs and repairs buildings.
class IBuilder : public virtual IEntityTargetProgressComponent, public virtual IBuildingCreator {
public:
    [[nodiscard]] virtual TargetData<IBuilding> BuildingTarget() const = 0;
    /// Its share in speeding up a building that is constructed by time.
    [[nodiscard]] virtual float TimeMultiplier() const = 0;
};

} // namespace Warloom
