#pragma once

#include "warloom/entities/contracts/IEntityComponent.h"

namespace Warloom {

class BuildingCreationTask;

/// A part that offers buildings to be placed.
class IBuildingCreator : public virtual IEntityComponent {
public:
    /// Those on offer, with the ones that upgrades have added or disabled.
    [[nodiscard]] virtual const std::vector<BuildingCreationTask*>& CreationTasks() const = 0;
    /// Those that are offered once an upgrade leads to their building.
    [[nodiscard]] virtual const std::vector<BuildingCreationTask*>& UpgradeTargetCreationTasks() const = 0;
};

} // namespace Warloom
