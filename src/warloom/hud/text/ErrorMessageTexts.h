#pragma once

#include "warloom/hud/contracts/PlayerErrorMessageWrapper.h"

namespace Warloom {

/// What the player is told of a refusal; empty for a result that is not for the player.
[[nodiscard]] std::string PlayerTextOf(const PlayerErrorMessageWrapper& refusal);

} // namespace Warloom
