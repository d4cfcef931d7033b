#pragma once

#include "warloom/Forward.h"

#include <span>

namespace Warloom {

/// Which unit sits in which slot of a carrier, and how much of its capacity they take together.
class CarrierSeats {
public:
    void Reset(int capacity);

    [[nodiscard]] const std::vector<Ref<IUnit>>& Units() const { return units; }
    [[nodiscard]] int Load() const { return load; }
    /// -1 for a unit that is not inside.
    [[nodiscard]] int SlotOf(const IUnit* unit) const;
    /// In the order in which they are given out: a slot that is freed goes to the end.
    [[nodiscard]] std::span<const int> FreeSlots() const { return freeSlots; }

    void Take(int slot, IUnit& unit, int amount);
    void Free(int slot);

private:
    std::vector<Ref<IUnit>> units;
    std::vector<int> amounts;
    std::vector<int> freeSlots;
    int load = 0;
};

} // namespace Warloom
