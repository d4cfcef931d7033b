#pragma once

#include "game/Forward.h"

namespace Game {

/// Keeps `isConnected` fresh. Without the setting `pingAddress` it stays as the game root found it.
class PingStatus final : public Engine::Component {
public:
    static inline AppStatic<bool> isConnected;

private:
    void OnWake() override { StartRoutine(probe()); }
    static Routine probe();
};

} // namespace Game
