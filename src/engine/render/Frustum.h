#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>

namespace Engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = glm::transpose(viewProjection);
        for (int side = 0; side < 6; ++side) {
            const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
            planes[static_cast<std::size_t>(side)] = plane / Length(Vector3(plane));
        }
    }

    /// Near a corner it may answer true for a sphere that is just outside.
    [[nodiscard]] bool Touches(Vector3 centre, float radius) const {
        return std::ranges::all_of(
            planes, [&](Vector4 plane) { return glm::dot(plane, Vector4(centre, 1)) >= -radius; });
    }

private:
    std::array<Vector4, 6> planes; ///< Facing inwards.
};

} // namespace Engine
