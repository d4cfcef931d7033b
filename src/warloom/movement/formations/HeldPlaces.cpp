#include "warloom/movement/formations/HeldPlaces.h"

#include "engine/core/Time.h"

#include <bit>

namespace Warloom {

namespace {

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
    return a.unit == b.unit &&
           std::bit_cast<std::uint32_t>(a.radius) == std::bit_cast<std::uint32_t>(b.radius) &&
           a.count == b.count;
}

} // namespace

std::int32_t& HeldPlaces::Table::SlotFor(const Key& key) {
    const std::size_t mask = index.size() - 1;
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
    std::swap(now, before);
    now.Clear();
    if (!isNextFrame) {
        before.Clear();
    }
}

std::span<const HeldPlaces::Holder> HeldPlaces::Find(const Key& key, ReservationJournal& journal,
                                                     Vector3 center) {
    Refresh(journal);
    const Entry* entry = nullptr;
    const Table* table = nullptr;
    for (Table* kept : {&now, &before}) {
        if (!kept->index.empty()) {
            if (const std::int32_t slot = kept->SlotFor(key); slot >= 0) {
                entry = &kept->entries[static_cast<std::size_t>(slot)];
                table = kept;
                break;
            }
        }
    }
    if (!entry) {
        return {};
    }
    // A reservation that went, or was moved or resized, is noted as gone with what it was; one that held a
    // place of the ring laid now reaches the ring, so the journal shows it among those near the ring.
    gone.clear();
    if (!journal.GoneSince(entry->since, center, key.radius, gone)) {
        return {};
    }
    const auto held = std::span(table->holders).subspan(entry->first, static_cast<std::size_t>(key.count));
    found.assign(held.begin(), held.end());
    for (const ReservationJournal::Gone& went : gone) {
        for (Holder& holder : found) {
            const SearchCell::Reservation& reservation = holder.reservation;
            if (holder.cell && went.position == Vector2(reservation.position.x, reservation.position.z) &&
                went.radius == std::sqrt(reservation.radiusSqrd)) {
                holder.cell = nullptr;
            }
        }
    }
    return found;
}

void HeldPlaces::Keep(const Key& key, std::span<const Holder> holders, ReservationJournal::Mark since,
                      const ReservationJournal& journal) {
    Refresh(journal);
    if (2 * (now.entries.size() + 1) > now.index.size()) {
        now.Grow();
    }
    std::int32_t& slot = now.SlotFor(key);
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
