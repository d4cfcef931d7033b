#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// Places at even steps on a circle on the ground, the first towards +x.
class Ring {
public:
    /// As many as fit `gap` apart. A gap of 0 gives a negative count.
    [[nodiscard]] static int CountFor(float radius, float gap) {
        return Engine::FloorToInt(radius * 2 * Engine::Pi / gap);
    }

    Ring(Vector3 center, float radius, int count) : center(center), radius(radius), count(count) {}

    [[nodiscard]] Vector3 Place(int index) const {
        const float angle = 2 * Engine::Pi * static_cast<float>(index) / static_cast<float>(count);
        return center + Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
    }

private:
    Vector3 center;
    float radius;
    int count;
};

} // namespace Warloom
