#pragma once

#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/contracts/MouseButtonType.h"

namespace Warloom {

enum class KeyBehaviour { get, getDown, getUp };

/// Key bindings. A missing control is never pressed; `requireValid` makes asking about one a warning.
class IGameControlsManager : public virtual IPreRunGamePriorityService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IGameControlsManager); }

    /// Registers the control if need be.
    [[nodiscard]] virtual bool Get(const ControlType* controlType, KeyBehaviour behaviour,
                                   bool requireValid = false) = 0;
    [[nodiscard]] bool Get(const ControlType* controlType, bool requireValid = false) {
        return Get(controlType, KeyBehaviour::get, requireValid);
    }
    [[nodiscard]] bool GetDown(const ControlType* controlType, bool requireValid = false) {
        return Get(controlType, KeyBehaviour::getDown, requireValid);
    }
    [[nodiscard]] bool GetUp(const ControlType* controlType, bool requireValid = false) {
        return Get(controlType, KeyBehaviour::getUp, requireValid);
    }

    /// Answers whether the control was new.
    virtual bool InitControlType(const ControlType* controlType) = 0;
    /// Whether it is held or, for a toggle, switched on. It must have been registered.
    [[nodiscard]] virtual bool IsControlTypeEnabled(const ControlType* controlType) = 0;
    [[nodiscard]] virtual Engine::KeyCode GetCurrentKeyCode(const ControlType* controlType) const = 0;

    [[nodiscard]] virtual bool GetMouseButton(MouseButtonType type) const = 0;
    [[nodiscard]] virtual bool GetMouseButtonUp(MouseButtonType type) const = 0;
    [[nodiscard]] virtual bool GetMouseButtonDown(MouseButtonType type) const = 0;
};

} // namespace Warloom
