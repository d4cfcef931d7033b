/*
 * Converts points between the screen, the world and the puzzle's units through one rectangle, the
 * gameUI of the current FieldController, so that controller must exist before any call.
 */
#include "game/battle/puzzle/PuzzleSpace.h"

#include "engine/ui/RectTransform.h"
#include "game/battle/puzzle/FieldController.h"
#include "game/battle/puzzle/GameController.h"

namespace Game::PuzzleSpace {

namespace {
const Engine::RectTransform& plane() {
    return *(*FieldController::instance).Get()->gameUI;
}
} // namespace

Vector3 ofWorld(Vector3 world) {
    return plane().Object().WorldToLocal(world) / UnitLength;
}

// The inverse of ofWorld: 2 units become 116 canvas units before the plane's transform is applied.
Vector3 toWorld(Vector3 units) {
    return plane().Object().LocalToWorld(units * UnitLength);
}

std::optional<Vector3> ofScreen(Engine::Vector2 point) {
    const GameController* game = (*GameController::instance).Get();
    const std::optional<Vector3> world =
        plane().ScreenToWorld(point, game ? game->mainCamera.Get() : nullptr);
    return world ? std::optional(ofWorld(*world)) : std::nullopt;
}

} // namespace Game::PuzzleSpace
