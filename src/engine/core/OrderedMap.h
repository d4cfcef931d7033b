#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that is walked in insertion order. Lookup is linear, which beats hashing up to a few dozen
/// keys; beyond that pair a vector with a hash map. Adding and erasing invalidate pointers into it.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) {
            Set(entry.first, entry.second);
        }
    }

    template <class K> [[nodiscard]] Value* Find(const K& key) {
        for (Entry& entry : entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    template <class K> [[nodiscard]] const Value* Find(const K& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <class K> [[nodiscard]] bool Contains(const K& key) const { return Find(key) != nullptr; }

    /// Throws std::out_of_range for a missing key.
    template <class K> [[nodiscard]] Value& At(const K& key) {
        Value* value = Find(key);
        return value ? *value : throw std::out_of_range("The given key is not in the map");
    }
    template <class K> [[nodiscard]] const Value& At(const K& key) const {
        return const_cast<OrderedMap*>(this)->At(key);
    }

    /// Appends a default value for a missing key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }
    /// A key that is there already keeps its place.
    Value& Set(Key key, Value value) {
        Value* old = Find(key);
        return old ? *old = std::move(value) : entries.emplace_back(std::move(key), std::move(value)).second;
    }
    template <class K> bool Erase(const K& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) != 0;
    }
    /// `test` takes an Entry.
    template <class Test> void EraseIf(Test test) { std::erase_if(entries, test); }
    void Clear() { entries.clear(); }

    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    [[nodiscard]] auto begin() const { return entries.begin(); }
    [[nodiscard]] auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

} // namespace Engine
