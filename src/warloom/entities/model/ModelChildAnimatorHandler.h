#pragma once

#include "engine/animation/Animator.h"
#include "warloom/entities/model/ModelChildHandler.h"

namespace Warloom {

/// Keeps the parameters, the speed and the clips of a model's animator.
class ModelChildAnimatorHandler final : public ModelChildHandler<Engine::Animator> {
public:
    ModelChildAnimatorHandler(Engine::Animator& initial, int indexKey);

    /// False for a parameter that was never set.
    [[nodiscard]] bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value);
    [[nodiscard]] Engine::AnimatorOverrideController* Controller() const { return controller; }
    /// Restarts the state that the animator is in.
    void SetController(Engine::AnimatorOverrideController* value);

private:
    void OnShow() override;

    OrderedMap<std::string, bool> parameters;
    float speed;
    Ref<Engine::AnimatorOverrideController> controller;
};

} // namespace Warloom
