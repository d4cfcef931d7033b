#pragma once

#include "warloom/entities/contracts/CodeCategoryField.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/utilities/Range.h"

namespace Warloom {

struct SetTargetInputData;

/// Asks for an entity of certain kinds near a building.
struct BuildingPlaceAroundData {
    static void Describe(Engine::Class<BuildingPlaceAroundData>& type);

    /// The test for the grid search.
    [[nodiscard]] ErrorMessage IsValidType(const SetTargetInputData& data) const;

    CodeCategoryField entityType;
    FloatRange range;
};

} // namespace Warloom
