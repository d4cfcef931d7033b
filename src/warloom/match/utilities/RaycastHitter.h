#pragma once

#include "warloom/Forward.h"

namespace Engine {
struct RaycastHit;
}

namespace Warloom {

/// Casts rays of unlimited length at a fixed set of layers.
class RaycastHitter {
public:
    explicit RaycastHitter(LayerMask mask = {}) : mask(mask) {}

    bool Hit(const Engine::Ray& ray, Engine::RaycastHit& hit) const;
    /// For a ray that must hit: a miss is logged and gives the origin of the world.
    [[nodiscard]] Vector3 Hit(const Engine::Ray& ray) const;

private:
    LayerMask mask;
};

} // namespace Warloom
