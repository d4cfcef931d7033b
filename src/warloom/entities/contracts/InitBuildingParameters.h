#pragma once

#include "warloom/entities/contracts/InitEntityParameters.h"

namespace Warloom {

struct InitBuildingParametersInput;

/// How a building was put down: by itself, or as one segment of a row such as a wall.
struct BuildingPlacedData {
    bool isSegment = false;
    Vector3 segmentDirection;
};

struct InitBuildingParameters : InitFactionEntityParameters {
    [[nodiscard]] InitBuildingParametersInput ToInput() const;

    Ref<IBorder> buildingCenter;
    bool isBuilt = false;
    BuildingPlacedData placedData;
};

struct InitBuildingParametersInput : InitFactionEntityParameters {
    [[nodiscard]] static std::optional<InitBuildingParametersInput> FromJson(std::string_view text);
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] InitBuildingParameters ToParams(IInputManager& inputMgr) const;

    int buildingCenterKey = -1;
    bool isBuilt = false;
    BuildingPlacedData placedData;
};

} // namespace Warloom
