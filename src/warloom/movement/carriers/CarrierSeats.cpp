/*
 * Keeps track of who sits where, using unit and amount lists indexed by slot, a list of free slots
 * and a running load.
 */
#include "warloom/movement/carriers/CarrierSeats.h"

#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/helpers/Lists.h"

#include <numeric>

namespace Warloom {

void CarrierSeats::Reset(int capacity) {
    const auto count = static_cast<std::size_t>(std::max(capacity, 0));
    units.assign(count, nullptr);
    amounts.assign(count, 0);
    freeSlots.resize(count);
    std::iota(freeSlots.begin(), freeSlots.end(), 0);
    load = 0;
}

int CarrierSeats::SlotOf(const IUnit* unit) const {
    // Empty seats hold null, so a search for a null unit could match one.
    return Exists(unit) ? WarloomHelper::IndexOf(units, unit) : -1;
}

void CarrierSeats::Take(int slot, IUnit& unit, int amount) {
    units.at(slot) = &unit;
    amounts[slot] = amount;
    load += amount;
    std::erase(freeSlots, slot);
}

void CarrierSeats::Free(int slot) {
    units.at(slot) = nullptr;
    load -= std::exchange(amounts[slot], 0);
    // Freed slots go to the back: Reset(3), then taking and freeing slot 0, leaves 1, 2, 0.
    freeSlots.push_back(slot);
}

} // namespace Warloom
