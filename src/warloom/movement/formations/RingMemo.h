#pragma once

#include "engine/navigation/NavMesh.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"
#include "warloom/movement/search/ReservationJournal.h"

#include <optional>
#include <span>

namespace Warloom {

class TerrainAreaType;

/// Remembers, within a frame, which places of a ring laid around a point were clear. In a packed fight every
/// target search lays the attack formation around each enemy in its range, and the searches of one frame meet
/// mostly the same enemies: the same rings were tested against the same reservations again and again. What it
/// kept for a ring stands while no reservation that may reach the ring has gone, no obstacle has, and the
/// navigation is the same; of the clear places, those that a reservation that came since may hold are to be
/// tested again. A ring without a clear place stands while none of the places that a
/// reservation that went since may have held is clear, as one that comes cannot free a place; such a ring,
/// asked about in a frame, is kept into the next one too. A unit that stands out of range of its enemy at a
/// packed front orders its attack again in every frame, and is refused a place every time, around an enemy
/// that has mostly not moved. It never allocates once it has grown to what a frame needs.
class RingMemo {
public:
    /// What decides which of a ring's places are clear: the ring, and the size, areas and order of the unit.
    struct Ring {
        Vector3 center;
        float radius;
        int count;
        float agentRadius;
        Engine::NavAreaMask navAreas;
        TerrainAreaMask areas;
        const TerrainAreaType* terrainArea; ///< The one terrain area that heights are sampled for, or none.
        bool playerCommand;
    };

    /// What is known of a ring.
    struct Known {
        /// Its clear places, each moved onto the mesh, in the order of the ring, and the slot of the ring
        /// that each was laid from.
        std::span<const Vector3> clear;
        std::span<const std::uint32_t> slots;
        /// Of a ring without a clear place, the reservations that have gone since and may have held one of
        /// its places: it still has none if none of those places is clear now (`Confirm`).
        std::span<const ReservationJournal::Gone> gone;
        /// Of a ring with clear places, the reservations that have come since and may hold one of them: the
        /// others are still clear, and those that one of these may hold are to be tested again.
        std::span<const ReservationJournal::Gone> came;
    };

    /// Nothing if the ring was not kept, or may have changed since.
    [[nodiscard]] std::optional<Known> Find(const Ring& ring, ReservationJournal& journal,
                                            std::uint32_t navigation);
    /// The ring, found without a clear place but with reservations gone, still has none: none of the places
    /// that they may have held is clear at `now`.
    void Confirm(const Ring& ring, ReservationJournal::Mark now);
    /// `since` is where the journal stood before the places were tested.
    void Keep(const Ring& ring, std::span<const Vector3> clear, std::span<const std::uint32_t> clearSlots,
              ReservationJournal::Mark since, std::uint32_t navigation);

private:
    struct Slot {
        Ring ring;
        std::uint32_t first; ///< Of its places in `places`.
        std::uint32_t count;
        ReservationJournal::Mark since;
        std::uint32_t navigation;
        std::uint32_t generation; ///< Empty unless that of the memo.
        bool isCarried;           ///< Listed to be kept into the next frame.
    };

    /// Starts afresh in a new frame, with the rings without a clear place that the frame before asked about.
    void Refresh();
    /// Lists a ring without a clear place to be kept into the next frame.
    void Carry(Slot& slot);
    [[nodiscard]] Slot& SlotFor(const Ring& ring);
    void Grow();

    std::vector<Slot> slots; ///< Open addressing; the size is a power of two.
    std::size_t used = 0;
    std::vector<Vector3> places;
    std::vector<std::uint32_t> placeSlots; ///< Beside `places`: the slot of the ring that each was laid from.
    std::vector<Slot> carried;             ///< Into the next frame, as they were last asked about.
    std::vector<Slot> arrived;             ///< From the frame before, while they are put back.
    std::vector<ReservationJournal::Gone> gone; ///< Of the last ring found.
    std::vector<ReservationJournal::Gone> came; ///< Of the last ring found.
    std::uint32_t generation = 1;
    std::uint64_t frame = 0;
};

} // namespace Warloom
