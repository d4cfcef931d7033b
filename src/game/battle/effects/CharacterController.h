#pragma once

#include "game/Forward.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Game {

/// Walks one character about with the keys or a stick, for trying out a model. E attacks and R dies.
class CharacterController final : public Engine::Component {
public:
    static void Describe(Engine::Class<CharacterController>& type);

    [[nodiscard]] bool AnimatorHasParameter(std::string_view name) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float moveSpeed = 5;
    float rotationSpeed = 10;
    std::string isMovingParameter = "IsMoving";
    std::string attackTrigger = "AttackTrigger";
    std::string deathTrigger = "DeathTrigger";

    Ref<Engine::Animator> animator;
    Ref<Engine::Camera> camera;
};

} // namespace Game
