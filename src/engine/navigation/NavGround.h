#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the footprints of its object's box colliders part of the navigation mesh. Where grounds overlap, the
/// one that was enabled last decides. Grounds must not move; what comes and goes is a NavObstacle.
///
///     Ground: {components: {BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 400]}, NavGround: {}}}
class NavGround final : public Component {
public:
    static constexpr int AreaCount = 16;

    static void Describe(Class<NavGround>& type);

    [[nodiscard]] int Area() const { return area; }
    [[nodiscard]] bool IsWalkable() const { return walkable; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int area = 0;         ///< Below AreaCount.
    bool walkable = true; ///< False cuts its footprint out of the grounds before it.
};

} // namespace Engine
