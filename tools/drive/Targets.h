#pragma once

#include "drive/Driver.h"

#include <optional>

// Where on the screen the things are that a script names.
namespace Drive {

[[nodiscard]] Engine::Vector2 ScreenPixels();
[[nodiscard]] bool IsVisible(const Engine::SceneObject& object);
/// Where the main camera sees a point of the world; none when that is off the screen.
[[nodiscard]] std::optional<Engine::Vector2> SeenByMainCamera(const Engine::SceneObject& object);
/// A point at which a press reaches the object; none when it is hidden or covered.
[[nodiscard]] std::optional<Engine::Vector2> PressPoint(Engine::SceneObject& object);

/// For a target, "X,Y" or a name, at which a press begins. Throws when no object of that name can be pressed.
[[nodiscard]] Engine::Vector2 PressPoint(const Driver& driver, const std::string& target);
/// For a target at which a drag ends, which may be covered.
[[nodiscard]] Engine::Vector2 ReleasePoint(const Driver& driver, const std::string& target);

struct Tappable {
    Engine::SceneObject* object;
    Engine::Vector2 point;
};
/// All that would react to a tap now, in scene order.
[[nodiscard]] std::vector<Tappable> Tappables();

/// A finger's tap there, through the real pointer path: two frames.
void TapAt(const Driver& driver, Engine::Vector2 point);
/// Whether a control's name says that it closes, goes back or moves on: what a lost player looks for first.
[[nodiscard]] bool LooksLikeAWayOut(const Engine::SceneObject& object);

} // namespace Drive
