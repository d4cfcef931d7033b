#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What a publisher sets in settings.yaml in the data folder: addresses, keys and application ids. All are
/// unset by default, and none may be logged.
namespace Settings {

/// Empty when it is not set.
[[nodiscard]] std::string Get(std::string_view name);

} // namespace Settings

} // namespace Engine
