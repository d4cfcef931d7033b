#pragma once

#include <string>

namespace Engine {

namespace Device {

/// The user's language as a two-letter code, such as "ru"; empty when the system does not say.
[[nodiscard]] std::string LanguageCode();
/// Random, made at first use and kept with the preferences. It says nothing about the device.
[[nodiscard]] std::string Id();
/// The start of an id, key or token: as much as a log line may show.
[[nodiscard]] std::string Abridged(std::string_view secret);

enum class System { android, iPhone, desktop };
[[nodiscard]] System GetSystem();

/// A light tap of a phone's vibrator.
void HapticPulse();
/// Opens an http or https address in the user's browser; false for any other. A run without a window on a
/// screen only logs it.
bool OpenLink(const std::string& url);

/// The memory that the process holds in RAM, in mebibytes; 0 where the system does not say.
[[nodiscard]] double ResidentMebibytes();

} // namespace Device

} // namespace Engine
