#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// One of the ways in which the player moves the main camera. The camera controller drives it.
class IMainCameraControlHandler : public virtual ISceneComponent {
public:
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;

    virtual void Init(IGameManager& gameMgr) = 0;
    /// Runs for all handlers before any of them reads its input.
    virtual void PreUpdateInput() = 0;
    virtual void UpdateInput() = 0;
    /// Moves the camera, late in the frame.
    virtual void Apply() = 0;
};

} // namespace Warloom
