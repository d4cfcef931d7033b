#pragma once

#include "warloom/movement/formations/BaseMovementFormationHandler.h"

namespace Warloom {

/// Fills whole rows behind the target, across the group's heading; no place lies on the centre line. Its
/// properties are "amountPerRow", "horizontal-spacing" and "vertical-spacing"; an override of "spacing" sets
/// both.
class RowMovementFormationHandler final : public BaseMovementFormationHandler {
public:
    ErrorMessage GeneratePathDestinations(const PathDestinationInputData& input, int& amount, float& offset,
                                          std::vector<Vector3>& pathDestinations,
                                          int& generatedAmount) override;
};

} // namespace Warloom
