/*
 * Produces repeatable numbers from a 64-bit state that every draw advances through Next, so
 * results depend on the seed and the order of calls. The free functions work on one shared stream,
 * which Seed replaces.
 */
#include "engine/core/Random.h"

namespace Engine::Random {

// SplitMix64. The standard library's distributions differ between platforms, so the ranges are ours too.
std::uint64_t Stream::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15U;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31U);
}

int Stream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since max - min can overflow an int. For -2 and 3, count is 5 and the result
    // lies in -2..2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Stream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float Stream::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float Largest24Bit = 16777215;
    return static_cast<float>(Next() >> 40U) / Largest24Bit;
}

Vector3 Stream::InsideUnitSphere() {
    while (true) {
        // Points outside the sphere are drawn again, so the number of draws varies; the braces fix
        // their order as x, y, z.
        const Vector3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (SqrLength(point) <= 1) {
            return point;
        }
    }
}

namespace {
Stream shared;
}

void Seed(std::uint64_t seed) {
    shared = Stream(seed);
}
int Range(int min, int max) {
    return shared.Range(min, max);
}
float Range(float min, float max) {
    return shared.Range(min, max);
}
float Value() {
    return shared.Value();
}
Vector3 InsideUnitSphere() {
    return shared.InsideUnitSphere();
}

} // namespace Engine::Random
