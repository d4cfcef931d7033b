#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class ISearchObstacle;

/// Notes where reservations came or went, so that what was worked out from them earlier, in this frame or an
/// earlier one, can tell whether it still stands. A change of obstacles, one of them destroyed without being
/// disabled, or more changes than it keeps since, make everything earlier stale. It never allocates once it
/// has grown to what the battle needs.
class ReservationJournal {
public:
    /// Where the journal stood at some moment.
    struct Mark {
        std::uint32_t era = 0;
        std::uint64_t changes = 0;
    };

    ReservationJournal();

    [[nodiscard]] Mark Now() const { return {era, total}; }
    /// The reach of a reservation on the ground plane: one that went or, for a ring with clear places, one
    /// that came.
    struct Gone {
        Vector2 position;
        float radius;

        /// Whether it may have held this spot.
        [[nodiscard]] bool MayHaveHeld(Vector3 spot) const;
    };

    /// For a ring whose every place was held at `since`, which only a reservation that went can have freed:
    /// appends those that went since and may have held a point of the ring to `gone`, or says that it cannot
    /// tell, as an obstacle has changed or more changes came than it keeps.
    [[nodiscard]] bool GoneSince(const Mark& since, Vector3 center, float radius, std::vector<Gone>& gone);
    /// For a ring whose clear places were found at `since`, which only a reservation that came can have
    /// taken: appends those that came since and may hold a point of the ring to `came` (a `Gone` tells of
    /// their reach as well), or says that it cannot tell, as one that went may have freed a place, an
    /// obstacle has changed or more changes came than it keeps.
    [[nodiscard]] bool CameSince(const Mark& since, Vector3 center, float radius, std::vector<Gone>& came);

    /// A marker's reservation of this reach has come, or gone when `gone`.
    void OnReservationChanged(Vector3 position, float radiusSqrd, bool gone);
    /// `obstacle` now reserves ground in some cell, and is watched until it is disabled or destroyed.
    void OnObstacleAdded(ISearchObstacle& obstacle);
    void OnObstacleRemoved(ISearchObstacle& obstacle);

private:
    struct Change {
        Vector2 position; ///< On the ground plane.
        float radius;
        bool gone;
    };

    /// Shows `visitor` each change since `since` that may hold a point of the ring, until it returns true; or
    /// says that it cannot tell, as an obstacle has changed or more changes came than it keeps.
    template <class Visitor> bool Visit(const Mark& since, Vector3 center, float radius, Visitor&& visitor);
    /// Starts a new era if an obstacle has been destroyed without being disabled.
    void NoteDestroyedObstacles();
    void StartEra();

    std::vector<Change> changes; ///< The latest, by their count modulo the size.
    std::uint64_t total = 0;     ///< Of the changes ever noted.
    std::uint32_t era = 1;
    std::vector<Ref<ISearchObstacle>> obstacles;
};

} // namespace Warloom
