#pragma once

#include "engine/ui/pointer/Control.h"

namespace Engine {

/// A switch that a tap turns over.
class Toggle final : public Control {
public:
    static void Describe(Class<Toggle>& type);

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    CallbackList<bool> ValueChanged;

private:
    void OnEnable() override;
    void OnTapped() override;

    void SwitchOffSiblings();

    bool isOn = false;
    bool exclusive = false; ///< Of the exclusive toggles under one parent only one is on: tabs.
    Ref<SceneObject> onObject;
    Ref<SceneObject> offObject;
};

} // namespace Engine
