#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The app's one random source. A seed gives the same numbers on every platform.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// Excludes `max`; an empty range gives `min`.
[[nodiscard]] int Range(int min, int max);
/// Includes both ends.
[[nodiscard]] float Range(float min, float max);
/// 0..1, both included.
[[nodiscard]] float Value();
[[nodiscard]] Vector3 InsideUnitSphere();

/// A source of its own, for what must not disturb the game's sequence (particles, test input).
class Stream {
public:
    explicit Stream(std::uint64_t seed = 0) : state(seed) {}

    [[nodiscard]] std::uint64_t Next();
    [[nodiscard]] int Range(int min, int max);
    [[nodiscard]] float Range(float min, float max);
    [[nodiscard]] float Value();
    [[nodiscard]] Vector3 InsideUnitSphere();

private:
    std::uint64_t state;
};

} // namespace Engine::Random
