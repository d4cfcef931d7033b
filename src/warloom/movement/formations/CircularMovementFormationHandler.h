#pragma once

#include "warloom/movement/formations/BaseMovementFormationHandler.h"

namespace Warloom {

/// Fills whole rings around the target. Its float property is "spacing", the extra gap between two rings.
class CircularMovementFormationHandler final : public BaseMovementFormationHandler {
public:
    ErrorMessage GeneratePathDestinations(const PathDestinationInputData& input, int& amount, float& offset,
                                          std::vector<Vector3>& pathDestinations,
                                          int& generatedAmount) override;
};

} // namespace Warloom
