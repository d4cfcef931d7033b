#pragma once

#include "game/Forward.h"

/// The units in which the puzzle measures its tiles: one for each cell of a tile in the tray, in the plane
/// of the puzzle's part of the screen. Its drop radius and its lift distance are given in them, so that they
/// do not change with the screen's pixels.
namespace Game::PuzzleSpace {

/// Canvas units in one.
inline constexpr float UnitLength = 58;

[[nodiscard]] Vector3 ofWorld(Vector3 world);
[[nodiscard]] Vector3 toWorld(Vector3 units);
/// Where a screen point meets the puzzle's plane. None when it does not.
[[nodiscard]] std::optional<Vector3> ofScreen(Engine::Vector2 point);

} // namespace Game::PuzzleSpace
