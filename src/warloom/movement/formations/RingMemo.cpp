/*
 * Answers from a hash table which places of a ring are clear, with a journal mark for each ring
 * that tells from where changes still count. Find checks what came or went since that mark; the
 * caller tests the places concerned and then calls Keep with a new result, or Confirm if a ring
 * without clear places still has none. Find and Keep start a new frame through Refresh, which
 * drops the stored places and puts back just the carried rings. The spans from Find point into the
 * memo's own vectors, so a caller copies what it needs before calling Keep.
 */
#include "warloom/movement/formations/RingMemo.h"

#include "engine/core/Time.h"

#include <bit>

namespace Warloom {

namespace {

constexpr std::size_t FirstSlots = 256;

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

/// By their bits, so that a ring laid again from the same numbers is found, and nothing else is.
bool IsSame(const RingMemo::Ring& a, const RingMemo::Ring& b) {
    return Bits(a.center.x) == Bits(b.center.x) && Bits(a.center.y) == Bits(b.center.y) &&
           Bits(a.center.z) == Bits(b.center.z) && Bits(a.radius) == Bits(b.radius) && a.count == b.count &&
           Bits(a.agentRadius) == Bits(b.agentRadius) && a.navAreas == b.navAreas && a.areas == b.areas &&
           a.terrainArea == b.terrainArea && a.playerCommand == b.playerCommand;
}

std::size_t HashOf(const RingMemo::Ring& ring) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Count, areas and order are left out of the hash; rings that differ in these alone share a
    // probe start and are told apart by IsSame.
    for (const std::uint32_t word : {Bits(ring.center.x), Bits(ring.center.y), Bits(ring.center.z),
                                     Bits(ring.radius), Bits(ring.agentRadius)}) {
        hash = (hash ^ word) * 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

} // namespace

std::optional<RingMemo::Known> RingMemo::Find(const Ring& ring, ReservationJournal& journal,
                                              std::uint32_t navigation) {
    Refresh();
    if (slots.empty()) {
        return std::nullopt;
    }
    Slot& slot = SlotFor(ring);
    if (slot.generation != generation || slot.navigation != navigation) {
        return std::nullopt;
    }
    // With clear places, what matters is what came, as that can take one; without any, it is what
    // went, as only that can free one.
    if (slot.count > 0) {
        came.clear();
        if (!journal.CameSince(slot.since, ring.center, ring.radius, came)) {
            return std::nullopt;
        }
        // The mark moves on only when nothing came. Otherwise the newcomers are still untested,
        // and moving it would hide them from the next question.
        if (came.empty()) {
            slot.since = journal.Now();
        }
        return Known{std::span(places).subspan(slot.first, slot.count),
                     std::span(placeSlots).subspan(slot.first, slot.count),
                     {},
                     came};
    }
    gone.clear();
    if (!journal.GoneSince(slot.since, ring.center, ring.radius, gone)) {
        return std::nullopt;
    }
    // With reservations gone, the ring is neither marked nor carried here: that waits for Confirm,
    // once the caller has tested the places they may have held.
    if (gone.empty()) {
        slot.since = journal.Now();
        Carry(slot);
    }
    return Known{{}, {}, gone, {}};
}

void RingMemo::Confirm(const Ring& ring, ReservationJournal::Mark now) {
    // There is no Refresh here, so this has to follow a Find of the same frame; the check below
    // passes over a ring that is not in the table or has clear places.
    Slot& slot = SlotFor(ring);
    if (slot.generation == generation && slot.count == 0) {
        slot.since = now;
        Carry(slot);
    }
}

void RingMemo::Keep(const Ring& ring, std::span<const Vector3> clear,
                    std::span<const std::uint32_t> clearSlots, ReservationJournal::Mark since,
                    std::uint32_t navigation) {
    Refresh();
    // Growing comes before the slot is taken, since it replaces the vector that the reference
    // would point into. At most half the slots are used: 128 rings fit in 256, and the next call
    // doubles them.
    if (2 * (used + 1) > slots.size()) {
        Grow();
    }
    Slot& slot = SlotFor(ring);
    if (slot.generation != generation) {
        ++used;
    }
    slot = {ring,
            static_cast<std::uint32_t>(places.size()),
            static_cast<std::uint32_t>(clear.size()),
            since,
            navigation,
            generation,
            false};
    places.insert(places.end(), clear.begin(), clear.end());
    placeSlots.insert(placeSlots.end(), clearSlots.begin(), clearSlots.end());
    if (clear.empty()) {
        Carry(slot);
    }
}

void RingMemo::Carry(Slot& slot) {
    if (!slot.isCarried) {
        slot.isCarried = true;
        // A copy, as the slot itself goes stale when the generation changes.
        carried.push_back(slot);
    }
}

void RingMemo::Refresh() {
    if (frame == Engine::Time::Frame()) {
        return;
    }
    const bool isNextFrame = frame + 1 == Engine::Time::Frame();
    frame = Engine::Time::Frame();
    used = 0;
    places.clear();
    placeSlots.clear();
    // Raising the generation empties the table without touching its slots, as those of an older
    // one count as free.
    if (++generation == 0) { // Slots of the first generation would count as kept again.
        std::ranges::fill(slots, Slot{});
        generation = 1;
    }
    // Each keeps the mark to which its ring was last tested against the reservations, so that the next
    // question about it tests what has gone since.
    std::swap(arrived, carried);
    carried.clear();
    // After a skipped frame, nothing is put back.
    for (const Slot& slot : isNextFrame ? std::span(arrived) : std::span<Slot>()) {
        if (2 * (used + 1) > slots.size()) {
            Grow();
        }
        Slot& kept = SlotFor(slot.ring);
        used += kept.generation == generation ? 0 : 1; // Listed twice in a frame, the later stands.
        kept = slot;
        kept.first = 0; // Its places were those of the frame before: none.
        kept.generation = generation;
        // Cleared so that the ring has to be asked about again in this frame to reach the next.
        kept.isCarried = false;
    }
    arrived.clear();
}

RingMemo::Slot& RingMemo::SlotFor(const Ring& ring) {
    const std::size_t mask = slots.size() - 1;
    // Nothing is removed singly within a generation, so the first free slot proves that the ring
    // is absent. The table must have grown once before this is called.
    for (std::size_t i = HashOf(ring) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.generation != generation || IsSame(slot.ring, ring)) {
            return slot;
        }
    }
}

void RingMemo::Grow() {
    // The new table is put in place first because SlotFor probes `slots`; slots of older
    // generations are left behind.
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max(FirstSlots, 2 * slots.size())));
    used = 0;
    for (const Slot& slot : old) {
        if (slot.generation == generation) {
            SlotFor(slot.ring) = slot;
            ++used;
        }
    }
}

} // namespace Warloom
