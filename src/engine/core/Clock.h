#pragma once

#include "engine/core/DateTime.h"

namespace Engine {

/// Where the date and the time of day come from. Game code reads them through Time.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual DateTime Utc() const = 0;
    [[nodiscard]] virtual TimeSpan LocalOffset() const = 0;
    /// Told the length of each frame, for a clock that does not run by itself.
    virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime Utc() const override;
    [[nodiscard]] TimeSpan LocalOffset() const override;
};

/// Moves only with the frames and on request, so that a run can be repeated exactly.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime start = {2026, 3, 2, 12}, TimeSpan localOffset = {})
        : start(start), localOffset(localOffset) {}

    [[nodiscard]] DateTime Utc() const override { return start + TimeSpan::FromSeconds(elapsed); }
    [[nodiscard]] TimeSpan LocalOffset() const override { return localOffset; }
    void OnFrame(double seconds) override { Advance(seconds); }
    void Advance(double seconds) { elapsed += seconds; }

private:
    DateTime start;
    TimeSpan localOffset;
    double elapsed = 0;
};

} // namespace Engine
