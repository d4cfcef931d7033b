#pragma once

#include <string>

namespace Engine {

namespace Device {

/// The user's language as a two-letter code, such as "ru"; empty when the system does not say.
[[nodiscard]] std::string LanguageCode();
/// Random, made at first use and kept with the preferences. It says nothing about the device.
[[nodiscard]] std::string Id();

} // namespace Device

} // namespace Engine
