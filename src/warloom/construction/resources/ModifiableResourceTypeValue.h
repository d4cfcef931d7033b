#pragma once

#include "warloom/construction/contracts/ResourceInput.h"

namespace Warloom {

/// Adds two amounts. A sum that does not fit stops at the limit rather than changing its sign.
[[nodiscard]] inline int AddAmounts(std::int64_t first, std::int64_t second) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Engine::Clamp<std::int64_t>(first + second, -Limits::max(), Limits::max()));
}

[[nodiscard]] inline ResourceTypeValue Negated(ResourceTypeValue value) {
    return {AddAmounts(0, -std::int64_t{value.amount}), AddAmounts(0, -std::int64_t{value.capacity})};
}

/// A stock that a component builds up before it hands it to its faction.
class ModifiableResourceTypeValue {
public:
    [[nodiscard]] int Amount() const { return stock.amount; }
    [[nodiscard]] int Capacity() const { return stock.capacity; }
    [[nodiscard]] bool Has(ResourceTypeValue value) const {
        return stock.amount >= value.amount && stock.capacity >= value.capacity;
    }

    void UpdateValue(ResourceTypeValue value) {
        stock = {AddAmounts(stock.amount, value.amount), AddAmounts(stock.capacity, value.capacity)};
    }
    void Reset(int restAmount = 0) { stock = {restAmount, 0}; }

private:
    ResourceTypeValue stock;
};

} // namespace Warloom
