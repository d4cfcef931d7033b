#pragma once

#include "warloom/movement/contracts/TerrainAreaMask.h"
#include "warloom/movement/search/ReservationJournal.h"

#include <optional>
#include <span>

namespace Warloom {

class TerrainAreaType;

/// Remembers which places of a ring laid around a point were clear. In a packed fight every target search
/// lays the attack formation around each enemy in its range, and the searches of one frame, and of the frames
/// after it, meet mostly the same enemies, standing where they fight: the same rings were tested against the
/// same reservations again and again. What it kept for a ring stands while no reservation that may reach the
/// ring has come or gone, no obstacle has, and the navigation is the same. Rings not asked about for a while
/// are forgotten. It never allocates once it has grown to what the battle needs.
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

    /// The clear places of the ring, each moved onto the mesh, in the order of the ring; none if it was not
    /// kept, or may have changed since.
    [[nodiscard]] std::optional<std::span<const Vector3>> Find(const Ring& ring, ReservationJournal& journal,
                                                               std::uint32_t navigation);
    /// `since` is where the journal stood before the places were tested.
    void Keep(const Ring& ring, std::span<const Vector3> clear, ReservationJournal::Mark since,
              std::uint32_t navigation);

private:
    struct Slot {
        Ring ring;
        std::uint32_t first; ///< Of its places in `places`.
        std::uint32_t count;
        ReservationJournal::Mark since;
        std::uint32_t navigation;
        bool isKept;             ///< Else the slot is empty.
        std::uint64_t lastAsked; ///< The frame.
    };

    [[nodiscard]] Slot& SlotFor(const Ring& ring);
    /// Makes room for one more ring, forgetting those not asked about lately once the table is large.
    void MakeRoom();
    /// Keeps only the rings asked about since `oldest`, and their places.
    void Rebuild(std::size_t size, std::uint64_t oldest);

    std::vector<Slot> slots; ///< Open addressing; the size is a power of two.
    std::size_t used = 0;
    std::vector<Vector3> places;
    std::size_t livePlaces = 0; ///< Those of the rings in `slots`; the rest were replaced.
    std::vector<Slot> spareSlots;
    std::vector<Vector3> sparePlaces;
};

} // namespace Warloom
