/*
 * Builds a WAV file in memory: the samples come first, because the header in front of them states
 * their size.
 */
#include "support/Wav.h"

#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>

namespace Testing {

namespace {

constexpr int Rate = 22050;

// The lowest byte goes first: 22050, which is 0x5622, becomes 22 56 in hexadecimal.
std::string LittleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

} // namespace

std::string Wav(double frequency, double seconds, std::size_t channels) {
    std::string data;
    for (int i = 0; i < Engine::ToInt(seconds * Rate); ++i) {
        const auto sample =
            static_cast<std::int16_t>(16384 * std::sin(2 * Engine::Pi * frequency * i / Rate));
        // Each channel gets the same sample, interleaved.
        for (std::size_t channel = 0; channel < channels; ++channel) {
            data += LittleEndian(static_cast<std::uint16_t>(sample), 2);
        }
    }
    // The RIFF size leaves out its own 8 bytes, so it is the data plus the 36 other header bytes.
    return "RIFF" + LittleEndian(36 + data.size(), 4) + "WAVEfmt " + LittleEndian(16, 4) +
           LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(Rate, 4) +
           LittleEndian(static_cast<std::size_t>(Rate) * 2 * channels, 4) + LittleEndian(2 * channels, 2) +
           LittleEndian(16, 2) + "data" + LittleEndian(data.size(), 4) + data;
}

} // namespace Testing
