/*
 * Answers position queries straight from the engine's navigation mesh, with no state of its own.
 */
#pragma once

#include "warloom/movement/contracts/IMovementSystem.h"

namespace Warloom {

class NavigationMeshMovementSystem final : public virtual IMovementSystem {
public:
    bool TryGetValidPosition(Vector3 center, float radius, Engine::NavAreaMask areaMask,
                             Vector3& validPosition) override {
        const std::optional<Vector3> nearest = Engine::NavMesh::NearestPoint(center, radius, areaMask);
        // A miss writes center here, so only the returned bool tells it from a hit.
        validPosition = nearest.value_or(center);
        return nearest.has_value();
    }
    std::uint32_t Revision() override { return Engine::NavMesh::Revision(); }
};

} // namespace Warloom
