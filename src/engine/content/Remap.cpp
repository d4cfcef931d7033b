#include "engine/content/ContentReader.h"

namespace Engine {

namespace {
struct Pairing {
    const Tracked* original = nullptr;
    Tracked* copy = nullptr;
};
/// By the slot of the original's identity: a unit has dozens of references, and a battle starts with hundreds
/// of units in one frame.
std::vector<Pairing> pairings;
} // namespace

void Remap::Add(const Tracked& original, Tracked& copy) {
    const std::uint32_t slot = original.GetIdentity().slot;
    if (slot >= pairings.size()) {
        pairings.resize(slot + 1);
    }
    pairings[slot] = {&original, &copy};
    slots.push_back(slot);
}

void Remap::Copy(const RefBase& from, RefBase& to) const {
    to = from;
    const std::uint32_t slot = from.identity.slot;
    if (!from.identity.IsAlive() || slot >= pairings.size() || !pairings[slot].copy) {
        return;
    }
    // Both are of one class, so the base that the reference names lies at the same distance in each.
    const auto [original, copy] = pairings[slot];
    const auto distance = static_cast<const char*>(from.target) - reinterpret_cast<const char*>(original);
    to = RefBase(reinterpret_cast<char*>(copy) + distance, copy->GetIdentity());
}

void Remap::Clear() {
    for (const std::uint32_t slot : slots) {
        pairings[slot] = {};
    }
    slots.clear();
}

} // namespace Engine
