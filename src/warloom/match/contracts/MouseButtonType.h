/*
 * Numbers the mouse buttons from 0, with -1 for no button.
 */
#pragma once

namespace Warloom {

enum class MouseButtonType { none = -1, left = 0, right = 1, wheel = 2 };

} // namespace Warloom
