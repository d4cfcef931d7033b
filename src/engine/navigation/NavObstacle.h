#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts its footprint out of the navigation mesh while it is active and enabled. It may move, but each move
/// rebuilds a part of the mesh.
class NavObstacle final : public Component {
public:
    enum class Shape { box, cylinder };

    static void Describe(Class<NavObstacle>& type);

private:
    friend class NavGraph;

    void OnEnable() override;
    void OnDisable() override;

    Shape shape = Shape::box;
    Vector3 center;        ///< In the object's own units, as are the sizes.
    Vector3 size{1, 1, 1}; ///< Of a box.
    float radius = 0.5F;   ///< Of a cylinder.
    bool carving = true;   ///< One that does not carve has no effect.
};

} // namespace Engine
