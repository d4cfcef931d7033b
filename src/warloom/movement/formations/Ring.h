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

    Ring(Vector3 center, float radius, int count);

    /// `index` is below the count.
    [[nodiscard]] Vector3 Place(int index) const {
        const Vector2 direction = directions[index];
        return center + Vector3(direction.x, 0, direction.y) * radius;
    }

private:
    Vector3 center;
    float radius;
    /// Shared by all rings of the count: a search tests thousands of places, and their sines would cost more
    /// than the rest of the arithmetic.
    const Vector2* directions = nullptr;
};

} // namespace Warloom
