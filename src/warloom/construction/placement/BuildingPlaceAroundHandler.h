#pragma once

#include "warloom/construction/placement/BuildingPlaceAroundData.h"

#include <stack>

namespace Warloom {

/// Judges a building's spot by one rule of what must stand near it, and holds further rules to try in turn.
class BuildingPlaceAroundHandler {
public:
    BuildingPlaceAroundHandler(IGameManager& gameMgr, IBuilding& building, BuildingPlaceAroundData data);
    /// The first of `possibleData` is the first that TrySetNextData takes.
    BuildingPlaceAroundHandler(IGameManager& gameMgr, IBuilding& building,
                               std::span<const BuildingPlaceAroundData> possibleData);

    [[nodiscard]] const BuildingPlaceAroundData& CurrData() const { return currData; }
    /// False when no rule is left.
    bool TrySetNextData();
    /// Whether a fitting entity stands within the rule's greatest range of the building.
    [[nodiscard]] bool IsPlaceAroundValid() const;

private:
    Ref<IBuilding> building;
    std::stack<BuildingPlaceAroundData> nextDataStack;
    BuildingPlaceAroundData currData;
    IGridSearchHandler* gridSearch = nullptr;
};

} // namespace Warloom
