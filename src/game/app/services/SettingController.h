#pragma once

#include "game/Forward.h"

namespace Game {

/// Stands on the settings window, whose switches belong to the AudioController and the
/// LocalizationController.
class SettingController final : public Engine::Component {
public:
    /// Tries the connection: puts a line of text on the host of the setting `uploadTestHost`.
    static Routine Upload();

    static inline Instance<SettingController> instance;

private:
    void OnWake() override { instance = this; }
};

} // namespace Game
