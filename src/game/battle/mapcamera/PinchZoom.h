#pragma once

#include "game/Forward.h"

namespace Game {

/// Follows two fingers from frame to frame: how much further apart they are than in the last frame.
class PinchZoom {
public:
    /// Pixels, in each frame of a pinch but its first.
    [[nodiscard]] std::optional<float> step();

private:
    bool zooming = false;
    Engine::Vector2 first;
    Engine::Vector2 second;
};

} // namespace Game
