#pragma once

#include "game/Forward.h"

namespace Game {

enum class RotationAxis { None, X, Y, Z };

/// Keeps its object at another's position, and turned like it about at most one axis.
class FollowPositionOnly final : public Engine::Component {
public:
    static void Describe(Engine::Class<FollowPositionOnly>& type);

private:
    void OnFrame() override;

    Ref<SceneObject> parent;
    RotationAxis copyRotationAxis = RotationAxis::None;
};

} // namespace Game
