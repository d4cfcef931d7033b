#pragma once

#include "game/Forward.h"

namespace Game {

/// The logic of a window. It stands on the same object as the window's Popup.
class CustomPopup : public Engine::Component {
public:
    /// Runs when its object becomes active, and whenever the window is shown.
    virtual void onShow() {}

private:
    void OnEnable() final { onShow(); }
};

} // namespace Game
