/*
 * Turns each frame's touches into the change of distance between two fingers, by keeping both
 * positions from the call before.
 */
#include "game/battle/mapcamera/PinchZoom.h"

#include "engine/input/Input.h"

namespace Game {

std::optional<float> PinchZoom::step() {
    const auto touches = Engine::Input::Touches();
    if (touches.size() != 2) {
        zooming = false;
        return std::nullopt;
    }
    const Engine::Vector2 a = touches[0].position;
    const Engine::Vector2 b = touches[1].position;
    std::optional<float> offset;
    if (zooming) {
        // Fingers that go from 100 to 130 pixels apart give 30; closing fingers give a negative
        // value.
        offset = Engine::Distance(a, b) - Engine::Distance(first, second);
    }
    zooming = true;
    first = a;
    second = b;
    return offset;
}

} // namespace Game
