/*
 * Keeps, in one table for the running frame and one for the frame before, which reservation held
 * each slot of a unit's ring. Keep writes to the running table; Find looks there first, then in
 * the older one, and asks the journal what has gone since the entry's mark. Both go through
 * Refresh first, which moves the tables on. The spans that Find returns point into a table and
 * into the shared `gone`, so they are to be used before the next Find or Keep.
 */
#include "warloom/movement/formations/HeldPlaces.h"

#include "engine/core/Time.h"

#include <bit>

namespace Warloom {

namespace {

// A power of two, and Grow doubles from it, as SlotFor wraps its probe with a mask of the size
// less one.
constexpr std::size_t FirstHeldSlots = 256;

std::size_t HashOfKey(const HeldPlaces::Key& key) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint64_t word : {static_cast<std::uint64_t>(std::bit_cast<std::uintptr_t>(key.unit)),
                                     static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(key.radius)),
                                     static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.count))}) {
        hash = (hash ^ word) * 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool IsSameKey(const HeldPlaces::Key& a, const HeldPlaces::Key& b) {
    // The radius is compared by its bits because it is hashed by them: 0 and -0 are equal as
    // floats but would start their probes from different hashes.
    return a.unit == b.unit &&
           std::bit_cast<std::uint32_t>(a.radius) == std::bit_cast<std::uint32_t>(b.radius) &&
           a.count == b.count;
}

} // namespace

std::int32_t& HeldPlaces::Table::SlotFor(const Key& key) {
    const std::size_t mask = index.size() - 1;
    // The probe ends at the key or at a free slot, so the index must be neither empty nor full;
    // Keep sees to that by growing it before it is more than half used.
    for (std::size_t i = HashOfKey(key) & mask;; i = (i + 1) & mask) {
        std::int32_t& slot = index[i];
        if (slot < 0 || IsSameKey(entries[static_cast<std::size_t>(slot)].key, key)) {
            return slot;
        }
    }
}

void HeldPlaces::Table::Clear() {
    std::ranges::fill(index, -1);
    entries.clear();
    holders.clear();
}

void HeldPlaces::Table::Grow() {
    index.assign(std::max(FirstHeldSlots, 2 * index.size()), -1);
    // The entries stay where they are and only their numbers are put into the new index, so
    // `first` of each remains right.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SlotFor(entries[i].key) = static_cast<std::int32_t>(i);
    }
}

void HeldPlaces::Refresh(const ReservationJournal& journal) {
    if (heard != &journal) {
        heard = &journal;
        now.Clear();
        before.Clear();
    }
    if (frame == Engine::Time::Frame()) {
        return;
    }
    const bool isNextFrame = frame + 1 == Engine::Time::Frame();
    frame = Engine::Time::Frame();
    // The running table becomes the older one, and the oldest is emptied for reuse with its
    // storage. Going from frame 7 to 8 keeps the rings of 7; going from 7 to 9 drops them too.
    std::swap(now, before);
    now.Clear();
    if (!isNextFrame) {
        before.Clear();
    }
}

bool HeldPlaces::Known::HasGone(const Holder& holder) const {
    // A reservation that went, or was moved or resized, is noted with what it was.
    return std::ranges::any_of(gone, [&](const ReservationJournal::Gone& went) {
        return went.position == Vector2(holder.position.x, holder.position.z) &&
               went.radius == std::sqrt(holder.radiusSqrd);
    });
}

std::optional<HeldPlaces::Known> HeldPlaces::Find(const Key& key, ReservationJournal& journal,
                                                  Vector3 center) {
    Refresh(journal);
    for (Table* kept : {&now, &before}) {
        // SlotFor cannot probe a table that has not grown yet.
        if (kept->index.empty()) {
            continue;
        }
        const std::int32_t slot = kept->SlotFor(key);
        if (slot < 0) {
            continue;
        }
        const Entry& entry = kept->entries[static_cast<std::size_t>(slot)];
        // A holder that reaches a place of the ring laid now reaches the ring, so that the journal shows it
        // among those near the ring if it went.
        gone.clear();
        if (!journal.GoneSince(entry.since, center, key.radius, gone)) {
            return std::nullopt;
        }
        // Takes as many holders as the key's count, so Keep must have been given one for each
        // slot, empty ones included.
        return Known{std::span(kept->holders).subspan(entry.first, static_cast<std::size_t>(key.count)),
                     gone};
    }
    return std::nullopt;
}

void HeldPlaces::Keep(const Key& key, std::span<const Holder> holders, ReservationJournal::Mark since,
                      const ReservationJournal& journal) {
    Refresh(journal);
    if (std::ranges::none_of(holders, [](const Holder& holder) { return holder.cell != nullptr; })) {
        return;
    }
    if (2 * (now.entries.size() + 1) > now.index.size()) {
        now.Grow();
    }
    std::int32_t& slot = now.SlotFor(key);
    // `first` is read before the holders are appended: with 24 stored, a ring of 12 gets 24 and
    // owns 24 to 35.
    const Entry entry{key, static_cast<std::uint32_t>(now.holders.size()), since};
    if (slot < 0) {
        slot = static_cast<std::int32_t>(now.entries.size());
        now.entries.push_back(entry);
    } else {
        now.entries[static_cast<std::size_t>(slot)] = entry; // Laid again in the frame: the later stands.
    }
    now.holders.insert(now.holders.end(), holders.begin(), holders.end());
}

} // namespace Warloom
