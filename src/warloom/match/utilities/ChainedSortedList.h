#pragma once

#include <map>
#include <ranges>
#include <vector>

namespace Warloom {

/// Values grouped by key. It is walked as (key, list) by ascending key; each list keeps its order.
template <class Key, class Value> class ChainedSortedList {
public:
    void Add(const Key& key, Value value) { lists[key].push_back(std::move(value)); }

    [[nodiscard]] auto Values() const { return std::views::values(lists); }
    [[nodiscard]] auto begin() const { return lists.begin(); }
    [[nodiscard]] auto end() const { return lists.end(); }

private:
    std::map<Key, std::vector<Value>> lists;
};

} // namespace Warloom
