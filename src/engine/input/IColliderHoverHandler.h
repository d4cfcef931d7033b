#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component that is told when the pointer comes onto, and leaves, a collider of its own object, as the
/// main camera sees it. Only the nearest collider counts, and none on the layer "Ignore Raycast".
class IColliderHoverHandler : public virtual Component {
public:
    virtual void OnHoverEnter() = 0;
    virtual void OnHoverExit() = 0;
};

} // namespace Engine
