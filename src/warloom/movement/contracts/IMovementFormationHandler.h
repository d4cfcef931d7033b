#pragma once

#include "warloom/movement/contracts/PathDestinationInputData.h"

namespace Warloom {

class MovementFormationType;

/// Lays out the places of one formation type, a ring or a row at a time. It stands on the movement service's
/// object and keeps no state between passes.
class IMovementFormationHandler : public virtual Engine::Component {
public:
    [[nodiscard]] virtual MovementFormationType* FormationType() const = 0;
    /// What is tried next when this one cannot place every unit; may be null.
    [[nodiscard]] virtual MovementFormationType* FallbackFormationType() const = 0;
    /// How many passes without a free place are tolerated.
    [[nodiscard]] virtual int MaxEmptyAttempts() const = 0;

    virtual void Init(IGameManager& gameMgr) = 0;
    /// One pass: appends its free places, lowers `amount` by their number and widens `offset` for the next.
    virtual ErrorMessage GeneratePathDestinations(const PathDestinationInputData& input, int& amount,
                                                  float& offset, std::vector<Vector3>& pathDestinations,
                                                  int& generatedAmount) = 0;
};

} // namespace Warloom
