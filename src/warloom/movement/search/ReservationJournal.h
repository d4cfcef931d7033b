#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// Notes, within a frame, where reservations came or went, so that what was worked out from them earlier in
/// the frame can tell whether it still stands. A change of obstacles, a new frame, or more changes than it
/// keeps, make everything earlier stale. It never allocates once it has grown to what a frame needs.
class ReservationJournal {
public:
    /// Where the journal stood at some moment.
    struct Mark {
        std::uint64_t frame = 0;
        std::uint32_t era = 0;
        std::uint32_t changes = 0;
    };

    [[nodiscard]] Mark Now();
    /// Whether a reservation that came or went since `since` may hold a point of the ring on the ground
    /// around `center` whose radius is `radius`.
    [[nodiscard]] bool MayHaveReached(const Mark& since, Vector3 center, float radius);

    /// A marker's reservation of this reach has come or gone.
    void OnReservationChanged(Vector3 position, float radiusSqrd);
    void OnObstaclesChanged();

private:
    struct Change {
        Vector2 position; ///< On the ground plane.
        float radius;
    };

    /// Starts afresh in a new frame.
    void Refresh();
    void StartEra();

    std::vector<Change> changes;
    std::uint64_t frame = 0;
    std::uint32_t era = 1;
};

} // namespace Warloom
