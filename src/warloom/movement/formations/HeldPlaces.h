#pragma once

#include "warloom/movement/search/ReservationJournal.h"
#include "warloom/movement/search/SearchCell.h"

#include <optional>
#include <span>

namespace Warloom {

/// Remembers, for each unit and ring of its formation, the reservation that held each place of the ring when
/// it was last laid, into the next frame. A unit that keeps up with an enemy that walks lays the same rings
/// around it frame after frame, each a short step on from the last, and in a packed fight most of their
/// places are held by the same reservations as before. A reservation that has not gone since, and is listed
/// by a cell that the test of a place asks, holds the place if it reaches it: then the place is held,
/// whatever else the cells list, and their lists need not be read. It never allocates once it has grown to
/// what a frame needs.
class HeldPlaces {
public:
    /// The reservation that held a place, as its cell listed it, or none (`cell` empty) if no marker did.
    struct Holder {
        Vector3 position;
        float radiusSqrd = 0;
        TerrainAreaMask areasMask;
        const SearchCell* cell = nullptr;

        Holder() = default;
        Holder(const SearchCell::Reservation& reservation, const SearchCell& listedBy)
            : position(reservation.position), radiusSqrd(reservation.radiusSqrd),
              areasMask(reservation.areasMask), cell(&listedBy) {}

        /// Whether it holds the spot for a unit of these areas, as the cell's own test would find.
        [[nodiscard]] bool Holds(Vector3 spot, TerrainAreaMask unitAreas) const {
            return Engine::SqrDistance(spot, position) <= radiusSqrd && areasMask.Intersect(unitAreas);
        }
    };

    /// What is known of a ring laid before.
    struct Known {
        /// The holder of each slot, or none.
        std::span<const Holder> holders;
        /// The reservations that have gone since and may reach the ring: a holder among them, which a
        /// reservation moved or resized is too, holds nothing now.
        std::span<const ReservationJournal::Gone> gone;

        /// Whether the slot's holder was one of those gone.
        [[nodiscard]] bool HasGone(const Holder& holder) const;
    };

    /// A unit's ring, by its radius and count.
    struct Key {
        const void* unit = nullptr;
        float radius = 0;
        int count = 0;
    };

    /// What was found when the ring was last laid for the unit, in this frame or the one before; nothing
    /// when it cannot tell what has gone since, as an obstacle has changed or more changes came than the
    /// journal keeps. `center` is the ring's centre now.
    [[nodiscard]] std::optional<Known> Find(const Key& key, ReservationJournal& journal, Vector3 center);
    /// The holder of each slot of the ring just laid; `since` is where the journal stood before its places
    /// were tested. A ring that no marker held is not kept.
    void Keep(const Key& key, std::span<const Holder> holders, ReservationJournal::Mark since,
              const ReservationJournal& journal);

private:
    struct Entry {
        Key key;
        std::uint32_t first; ///< Of its holders in the table's `holders`.
        ReservationJournal::Mark since;
    };
    /// The rings laid in one frame.
    struct Table {
        std::vector<std::int32_t> index; ///< Into `entries`, or -1; open addressing, a power of two long.
        std::vector<Entry> entries;
        std::vector<Holder> holders;

        [[nodiscard]] std::int32_t& SlotFor(const Key& key);
        void Clear();
        void Grow();
    };

    /// Moves on to the frame that is running, and starts afresh if the journal is another.
    void Refresh(const ReservationJournal& journal);

    Table now;
    Table before; ///< Of the frame before.
    std::uint64_t frame = 0;
    const ReservationJournal* heard = nullptr;
    std::vector<ReservationJournal::Gone> gone; ///< Of the last ring found.
};

} // namespace Warloom
