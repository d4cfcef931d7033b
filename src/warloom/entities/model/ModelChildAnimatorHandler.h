#pragma once

#include "engine/animation/Animator.h"
#include "warloom/entities/model/ModelChildHandler.h"

namespace Warloom {

/// A child of a model that is animated.
class IModelChildAnimator : public virtual IModelChild {
public:
    /// False for a parameter that was never set.
    [[nodiscard]] virtual bool GetBool(const std::string& name) const = 0;
    virtual void SetBool(const std::string& name, bool value) = 0;
    [[nodiscard]] virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    [[nodiscard]] virtual Engine::AnimatorOverrideController* Controller() const = 0;
    /// Restarts the state that the animator is in.
    virtual void SetController(Engine::AnimatorOverrideController* value) = 0;
};

/// Keeps the parameters, the speed and the clips of a model's animator.
class ModelChildAnimatorHandler final : public ModelChildHandler<Engine::Animator>,
                                        public virtual IModelChildAnimator {
public:
    ModelChildAnimatorHandler(Engine::Animator& initial, int indexKey);

    bool GetBool(const std::string& name) const override;
    void SetBool(const std::string& name, bool value) override;
    float Speed() const override { return speed; }
    void SetSpeed(float value) override;
    Engine::AnimatorOverrideController* Controller() const override { return controller; }
    void SetController(Engine::AnimatorOverrideController* value) override;

private:
    void OnShow() override;

    OrderedMap<std::string, bool> parameters;
    float speed;
    Ref<Engine::AnimatorOverrideController> controller;
};

} // namespace Warloom
