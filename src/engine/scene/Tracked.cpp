#include "engine/scene/Tracked.h"

#include <limits>
#include <vector>

namespace Engine {

namespace {
constexpr std::uint32_t FirstGeneration = 1; ///< Differs from that of an empty Identity.

struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static objects may be Tracked too.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}
} // namespace

constinit const std::uint32_t* Identity::generations = &FirstGeneration;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        identity.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(FirstGeneration);
        Identity::generations = slots.generations.data();
    } else {
        identity.slot = slots.free.back();
        slots.free.pop_back();
    }
    identity.generation = slots.generations[identity.slot];
}

void Tracked::Expire() {
    if (!identity.IsAlive()) {
        return;
    }
    Slots& slots = AllSlots();
    // A slot whose generations have run out is retired, so that no identity ever comes round again.
    if (++slots.generations[identity.slot] != std::numeric_limits<std::uint32_t>::max()) {
        slots.free.push_back(identity.slot);
    }
}

} // namespace Engine
