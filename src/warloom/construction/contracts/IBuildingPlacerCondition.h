#pragma once

#include "warloom/Forward.h"
#include "warloom/match/contracts/ErrorMessage.h"

namespace Warloom {

/// A further test of a building's spot, run by its placer after its own. `none` lets the building stand.
class IBuildingPlacerCondition : public virtual Engine::Component {
public:
    [[nodiscard]] virtual ErrorMessage CanPlaceBuilding(const IBuilding& building) = 0;
};

} // namespace Warloom
