#pragma once

#include "warloom/Forward.h"

namespace Engine {
class Dropdown;
}

namespace Warloom {
class WarloomDataAsset;
}

namespace Warloom::WarloomHelper {

inline constexpr Color SemiTransparentWhite{1, 1, 1, 0.5F};

/// In pixels.
[[nodiscard]] Vector3 MiddleScreenPoint();
/// Seconds as "01:05". The minutes take as many digits as they need.
[[nodiscard]] std::string TimeToString(float time);
/// "Unassigned" for an asset that is missing.
[[nodiscard]] std::string GetKey(const WarloomDataAsset* asset);
/// Replaces the options and selects `lastOption` again, or else the first, without notifying.
void UpdateDropdownValue(Engine::Dropdown& dropdown, std::string_view lastOption,
                         std::vector<std::string> options);

} // namespace Warloom::WarloomHelper
