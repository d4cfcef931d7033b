#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

class App;

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
    int id = 0; ///< The same from `began` to `ended` or `canceled`, which each last one frame.
    TouchPhase phase = TouchPhase::began;
    Vector2 position;
    Vector2 delta; ///< Since the last frame.
};

/// The devices as they were when this frame began. Positions are pixels from the bottom left of the screen.
///
/// There is one pointer: the mouse, or the first finger, which is button 0. "Down" and "up" hold for the one
/// frame of the change, and never both: a tap shorter than a frame is spread over two.
namespace Input {

inline constexpr int ButtonCount = 3; ///< Primary, secondary, middle.

[[nodiscard]] bool ButtonDown(int button);
[[nodiscard]] bool ButtonHeld(int button);
[[nodiscard]] bool ButtonUp(int button);
/// It stays where it was after a finger is lifted.
[[nodiscard]] Vector2 PointerPosition();
/// Pixels since the last frame; zero in the frame of a press.
[[nodiscard]] Vector2 PointerDelta();
/// The same in units that do not depend on the screen: 0.1 for a pixel of a screen whose shorter side is
/// 1080.
[[nodiscard]] Vector2 PointerMotion();
/// Whether a finger, not the mouse, moved the pointer last. Such a pointer hovers over nothing once lifted.
[[nodiscard]] bool PointerIsTouch();
/// Notches of the wheel; positive away from the player.
[[nodiscard]] float Scroll();

/// In the order in which they began.
[[nodiscard]] std::span<const Touch> Touches();
[[nodiscard]] inline int TouchCount() {
    return static_cast<int>(Touches().size());
}

/// All false for KeyCode::None.
[[nodiscard]] bool KeyDown(KeyCode key);
[[nodiscard]] bool KeyHeld(KeyCode key);
[[nodiscard]] bool KeyUp(KeyCode key);
/// Down, or repeating as a key does that is held while typing.
[[nodiscard]] bool KeyTyped(KeyCode key);

/// "Horizontal" and "Vertical" are -1, 0 or 1 from the arrows and WASD; "Mouse ScrollWheel" is 0.1 a notch;
/// "Mouse X" and "Mouse Y" are PointerMotion. Throws std::invalid_argument for any other name.
[[nodiscard]] float GetAxis(std::string_view name);

/// The UTF-8 text that was typed since the last frame.
[[nodiscard]] const std::string& TypedText();
/// Whether a text field is being edited, for which a phone shows its keyboard.
[[nodiscard]] bool IsTyping();
void SetTyping(bool typing);

} // namespace Input

/// Where input comes from: the window, a play script or a test. It shows in Input from the next frame on.
namespace InputFeed {

void MoveMouse(Vector2 position);
void SetButton(int button, bool held);
void Scroll(float notches);
/// A key that is held already repeats.
void SetKey(KeyCode key, bool held);
void Type(std::string_view text);

void TouchDown(int id, Vector2 position);
void TouchMove(int id, Vector2 position);
void TouchUp(int id, Vector2 position);

/// Lets go of every key, button and finger, whose releases a window without focus would never hear of.
void ReleaseAll();

} // namespace InputFeed

void InstallInput(App& app);

} // namespace Engine
