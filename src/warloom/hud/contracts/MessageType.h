/*
 * Sorts messages into information, warnings and errors, with information as zero.
 */
#pragma once

namespace Warloom {

enum class MessageType { info = 0, warning = 1, error = 2 };

} // namespace Warloom
