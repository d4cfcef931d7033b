#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// How an object would take part in dynamics. The engine has none: the flags are only stored.
class RigidBody final : public Component {
public:
    static void Describe(Class<RigidBody>& type);

    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value) { isKinematic = value; }
    [[nodiscard]] bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }

private:
    bool isKinematic = false;
    bool useGravity = true;
};

} // namespace Engine
