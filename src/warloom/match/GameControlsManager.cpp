/*
 * Answers whether a control or mouse button is in use, by mapping each control type's key to a
 * binding and asking the engine's input about the bound key code. Controls register through
 * InitControlType or on their first Get. OnFrame flips the toggles, and IsControlTypeEnabled reads
 * the result.
 */
#include "warloom/match/GameControlsManager.h"

#include "engine/input/Input.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

namespace Input = Engine::Input;

bool GameControlsManager::InitControlType(const ControlType* controlType) {
    // A second registration leaves the existing binding alone, so a toggle that is on is not
    // reset.
    if (!controlType || registeredControls.Contains(controlType->Key())) {
        return false;
    }
    registeredControls.Set(controlType->Key(), {controlType->DefaultKeyCode(),
                                                controlType->EnableTye() == ControlEnableType::toggle});
    return true;
}

Engine::KeyCode GameControlsManager::GetCurrentKeyCode(const ControlType* controlType) const {
    if (!controlType) {
        return {};
    }
    const Binding* binding = registeredControls.Find(controlType->Key());
    // An unregistered control still answers, with its default key code.
    return binding ? binding->currentKeyCode : controlType->DefaultKeyCode();
}

bool GameControlsManager::Get(const ControlType* controlType, KeyBehaviour behaviour, bool requireValid) {
    if (!controlType) {
        if (requireValid) {
            WarloomHelper::LogWarning(
                "[GameControlsManager] The input control type is invalid! Please follow the trace "
                "to find the component providing the input control type and assign it!",
                this);
        }
        return false;
    }
    // Registers the control on first use, so a caller of Get needs no earlier InitControlType;
    // IsControlTypeEnabled does require one.
    InitControlType(controlType);
    const Engine::KeyCode key = GetCurrentKeyCode(controlType);
    switch (behaviour) {
    case KeyBehaviour::get: return Input::KeyHeld(key);
    case KeyBehaviour::getDown: return Input::KeyDown(key);
    case KeyBehaviour::getUp: return Input::KeyUp(key);
    }
    return false;
}

bool GameControlsManager::IsControlTypeEnabled(const ControlType* controlType) {
    if (!controlType) {
        return false;
    }
    const Binding* binding = registeredControls.Find(controlType->Key());
    if (!binding) {
        WarloomHelper::LogError(
            "[GameControlsManager] To use this method, you need to call Init() on the control type "
            "first! Make sure to call it in the initialization process of the component the control type is "
            "a field of.",
            this);
        return false;
    }
    return controlType->EnableTye() == ControlEnableType::toggle ? binding->isToggledOn : Get(controlType);
}

void GameControlsManager::OnFrame() {
    for (auto& [key, binding] : registeredControls) {
        // A toggle flips on release, not on press: the first press and release turns it on, the
        // second turns it off. Toggles bound to the same key flip together.
        if (binding.isToggle && Input::KeyUp(binding.currentKeyCode)) {
            binding.isToggledOn = !binding.isToggledOn;
        }
    }
}

bool GameControlsManager::GetMouseButton(MouseButtonType type) const {
    // The enum's value is passed on as the button index, so none has to be ruled out before the
    // cast.
    return type != MouseButtonType::none && Input::ButtonHeld(static_cast<int>(type));
}

bool GameControlsManager::GetMouseButtonUp(MouseButtonType type) const {
    return type != MouseButtonType::none && Input::ButtonUp(static_cast<int>(type));
}

bool GameControlsManager::GetMouseButtonDown(MouseButtonType type) const {
    return type != MouseButtonType::none && Input::ButtonDown(static_cast<int>(type));
}

} // namespace Warloom
