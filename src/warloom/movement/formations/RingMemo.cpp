#include "warloom/movement/formations/RingMemo.h"

#include "engine/core/Time.h"

#include <bit>

namespace Warloom {

namespace {

constexpr std::size_t FirstSlots = 256;
/// Beyond this many slots the rings not asked about lately are forgotten rather than the table grown: the
/// rings of a walking target are laid from a new centre in every frame, and never asked about again.
constexpr std::size_t MostSlots = 16384;
/// How long a ring not asked about is kept, in frames, for as long as the table has room.
constexpr std::uint64_t LongestUnasked = 64;
/// Places left behind by rings that were laid again are dropped once they are this many more than the rest.
constexpr std::size_t SparePlaces = 4096;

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
    for (const std::uint32_t word : {Bits(ring.center.x), Bits(ring.center.y), Bits(ring.center.z),
                                     Bits(ring.radius), Bits(ring.agentRadius)}) {
        hash = (hash ^ word) * 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

} // namespace

std::optional<std::span<const Vector3>> RingMemo::Find(const Ring& ring, ReservationJournal& journal,
                                                       std::uint32_t navigation) {
    if (slots.empty()) {
        return std::nullopt;
    }
    Slot& slot = SlotFor(ring);
    if (!slot.isKept || slot.navigation != navigation ||
        journal.MayHaveReached(slot.since, ring.center, ring.radius)) {
        return std::nullopt;
    }
    slot.lastAsked = Engine::Time::Frame();
    return std::span(places).subspan(slot.first, slot.count);
}

void RingMemo::Keep(const Ring& ring, std::span<const Vector3> clear, ReservationJournal::Mark since,
                    std::uint32_t navigation) {
    if (2 * (used + 1) > slots.size() || places.size() > 2 * livePlaces + SparePlaces) {
        MakeRoom();
    }
    Slot& slot = SlotFor(ring);
    if (slot.isKept) {
        livePlaces -= slot.count;
    } else {
        ++used;
    }
    slot = {ring,
            static_cast<std::uint32_t>(places.size()),
            static_cast<std::uint32_t>(clear.size()),
            since,
            navigation,
            true,
            Engine::Time::Frame()};
    places.insert(places.end(), clear.begin(), clear.end());
    livePlaces += clear.size();
}

RingMemo::Slot& RingMemo::SlotFor(const Ring& ring) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = HashOf(ring) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (!slot.isKept || IsSame(slot.ring, ring)) {
            return slot;
        }
    }
}

void RingMemo::MakeRoom() {
    const std::uint64_t now = Engine::Time::Frame();
    const auto askedSince = [&](std::uint64_t oldest) {
        return static_cast<std::size_t>(std::ranges::count_if(
            slots, [&](const Slot& slot) { return slot.isKept && slot.lastAsked >= oldest; }));
    };
    // Keep the rings asked about in as many of the latest frames as leave the table at most a quarter full.
    std::uint64_t oldest = 0;
    for (std::uint64_t unasked = LongestUnasked; slots.size() >= MostSlots; unasked /= 2) {
        oldest = now > unasked ? now - unasked : 0;
        if (unasked == 0 || 4 * askedSince(oldest) <= slots.size()) {
            break;
        }
    }
    const std::size_t kept = askedSince(oldest);
    std::size_t size = std::max(FirstSlots, slots.size());
    while (4 * (kept + 1) > size) {
        size *= 2;
    }
    Rebuild(size, oldest);
}

void RingMemo::Rebuild(std::size_t size, std::uint64_t oldest) {
    std::vector<Slot> old = std::exchange(slots, std::move(spareSlots));
    slots.assign(size, Slot{});
    sparePlaces.clear();
    used = 0;
    for (Slot& slot : old) {
        if (!slot.isKept || slot.lastAsked < oldest) {
            continue;
        }
        const auto first = places.begin() + slot.first;
        slot.first = static_cast<std::uint32_t>(sparePlaces.size());
        sparePlaces.insert(sparePlaces.end(), first, first + slot.count);
        SlotFor(slot.ring) = slot;
        ++used;
    }
    std::swap(places, sparePlaces);
    livePlaces = places.size();
    spareSlots = std::move(old);
}

} // namespace Warloom
