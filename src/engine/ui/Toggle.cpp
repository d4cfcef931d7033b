/*
 * Holds an on/off state and shows it by activating one of two objects; a tap goes through SetOn,
 * which also turns off exclusive siblings before it notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Class.h"

namespace Engine {

void Toggle::Describe(Class<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("exclusive", &Toggle::exclusive);
    type.Field("onObject", &Toggle::onObject);
    type.Field("offObject", &Toggle::offObject);
    type.Field("onChange", &Toggle::ValueChanged);
    type.Action("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (isOn == value) {
        return;
    }
    SetOnWithoutNotify(value);
    if (value && exclusive) {
        SwitchOffSiblings();
    }
    ValueChanged.Invoke(value);
}

// Leaves the siblings alone, so exclusive toggles set this way can be on together.
void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    if (onObject) {
        onObject->SetActive(isOn);
    }
    if (offObject) {
        offObject->SetActive(!isOn);
    }
}

void Toggle::OnEnable() {
    Control::OnEnable();
    SetOnWithoutNotify(isOn);
}

void Toggle::OnTapped() {
    // Tapping an exclusive toggle that is on changes nothing, so a tap cannot leave its group with
    // none on.
    SetOn(exclusive || !isOn);
}

void Toggle::SwitchOffSiblings() {
    if (!Object().Parent()) {
        return;
    }
    for (const SceneObject* sibling : Object().Parent()->Children()) {
        auto* other = sibling->GetComponent<Toggle>();
        if (Engine::Exists(other) && other != this && other->exclusive) {
            // Those that were on notify their own listeners; those already off return early.
            // Passing false never comes back into this method.
            other->SetOn(false);
        }
    }
}

} // namespace Engine
