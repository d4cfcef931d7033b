/*
 * Reads the current UTC time, cut to whole milliseconds, and the local offset from the operating
 * system.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

DateTime SystemClock::Utc() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(sinceEpoch / std::chrono::milliseconds(1));
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 7200 for UTC+2.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace Engine
