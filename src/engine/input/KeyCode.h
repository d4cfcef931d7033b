#pragma once

#include "engine/core/Names.h"

namespace Engine {

/// A key or a mouse button. A key that prints a character has the ASCII code of its unshifted character.
/// The enumerators' names are the ones shown to players and written in content.
enum class KeyCode {
    // clang-format off
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Quote = 39, Comma = 44, Minus, Period, Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, Backquote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow, DownArrow, LeftArrow, RightArrow, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    MouseLeft, MouseRight, MouseMiddle,
    // clang-format on
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::MouseMiddle) + 1;

template <> struct EnumNumbers<KeyCode> { using Type = NumberRange<0, KeyCodeCount - 1>; };

} // namespace Engine
