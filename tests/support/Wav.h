#pragma once

#include <string>

namespace Testing {

/// The bytes of a 16-bit sound file: a sine at half of full scale.
[[nodiscard]] std::string Wav(double frequency, double seconds, std::size_t channels = 1);

} // namespace Testing
