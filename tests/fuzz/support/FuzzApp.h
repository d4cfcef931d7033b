#pragma once

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/platform/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Fuzzing {

/// The real app with the game's classes, started at first use and kept for the whole run, on a data folder
/// of its own. Its content comes first from `Overlay()`, then from the game's.
Engine::App& App();
/// Keeps only the last lines of the log: what the readers say of bad input would only slow the fuzzer down.
void Quiet();
/// Unless `holds`, shows those lines and aborts, so that the fuzzer keeps the input.
void Require(bool holds);
/// A folder in which a target writes the files that it wants the content to find.
const Engine::TemporaryFolder& Overlay();

/// Takes bytes from the front of a fuzzer's input.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : rest(reinterpret_cast<const char*>(data), size) {}

    [[nodiscard]] bool Empty() const { return rest.empty(); }
    /// 0 when the input has run out.
    std::uint8_t Byte();
    int Int();
    float Float();
    /// Up to the next NUL, or all that is left.
    std::string_view Text();
    std::string_view Rest() { return std::exchange(rest, {}); }

private:
    std::string_view rest;
};

} // namespace Fuzzing
