/*
 * Declares the controls service together with the table of bindings that its queries share and its
 * frame callback updates.
 */
#pragma once

#include "warloom/match/contracts/IGameControlsManager.h"

namespace Warloom {

class GameControlsManager final : public virtual IGameControlsManager {
public:
    /// First of all, since the other services register their controls as they initialise.
    int ServicePriority() const override { return 1; }
    void Init(IGameManager& /*gameMgr*/) override {}

    using IGameControlsManager::Get;
    bool Get(const ControlType* controlType, KeyBehaviour behaviour, bool requireValid) override;
    bool InitControlType(const ControlType* controlType) override;
    bool IsControlTypeEnabled(const ControlType* controlType) override;
    Engine::KeyCode GetCurrentKeyCode(const ControlType* controlType) const override;

    bool GetMouseButton(MouseButtonType type) const override;
    bool GetMouseButtonUp(MouseButtonType type) const override;
    bool GetMouseButtonDown(MouseButtonType type) const override;

private:
    struct Binding {
        Engine::KeyCode currentKeyCode;
        bool isToggle;
        // Starts off and is flipped in OnFrame for toggles only, so it stays false for other
        // controls.
        bool isToggledOn = false;
    };

    void OnFrame() override;

    // Control types with the same key share one entry, whose key code and kind come from the first
    // one registered.
    OrderedMap<std::string, Binding> registeredControls;
};

} // namespace Warloom
