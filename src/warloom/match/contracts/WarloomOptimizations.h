#pragma once

#include "warloom/Forward.h"

namespace Warloom::WarloomOptimizations {

/// Room for the timers of a usual match.
inline constexpr std::size_t INIT_TIME_MODIFIER_DATA_CAPACITY = 200;
/// Spreads a burst of expiring timers, and their callbacks, over several frames.
inline constexpr int MAX_TIMER_REMOVALS_PER_FRAME = 20;
inline constexpr std::size_t INIT_SENDABLE_UNITS_CAPACITY = 50;
/// Where pooled objects wait: far outside every map.
inline constexpr Vector3 POOLABLE_OBJECT_INACTIVE_POSITION{1337, 1337, 1337};

} // namespace Warloom::WarloomOptimizations
