#pragma once

#include "warloom/Forward.h"

#include <algorithm>
#include <numeric>

namespace Warloom::WarloomHelper {

template <class List> [[nodiscard]] bool IsValidIndex(int index, const List& list) {
    return index >= 0 && index < std::ssize(list);
}
/// 0 after the last index, and after any that is not valid.
template <class List> [[nodiscard]] int GetNextIndex(int index, const List& list) {
    return index >= 0 && index < std::ssize(list) - 1 ? index + 1 : 0;
}

/// -1 when no element matches.
template <class List, class Predicate> [[nodiscard]] int FindIndex(const List& list, Predicate predicate) {
    const auto found = std::find_if(std::begin(list), std::end(list), predicate);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}
template <class List, class T> [[nodiscard]] int IndexOf(const List& list, const T& element) {
    return FindIndex(list, [&](const auto& other) { return other == element; });
}

template <class List, class T, class Condition>
bool GetEntityFirst(const List& list, T& first, Condition condition) {
    const auto found = std::find_if(std::begin(list), std::end(list), condition);
    first = found == std::end(list) ? T() : T(*found);
    return found != std::end(list);
}
template <class T, class Condition>
[[nodiscard]] std::vector<T> FilterEntities(const std::vector<T>& list, Condition condition) {
    std::vector<T> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), condition);
    return kept;
}

/// The T of each object; an absent entry for an object that is missing or has none.
template <class T>
[[nodiscard]] std::vector<Ref<T>> FromSceneObject(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<T>> components;
    components.reserve(objects.size());
    for (const Ref<SceneObject>& object : objects) {
        components.emplace_back(object ? object->GetComponent<T>() : nullptr);
    }
    return components;
}

/// Each partner is deliberately drawn from the whole list, although that favours some orders.
template <class T> void ShuffleList(std::vector<T>& list) {
    for (T& element : list) {
        T& partner = list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
        if (&partner != &element) {
            std::swap(element, partner);
        }
    }
}
[[nodiscard]] inline std::vector<int> GenerateRandomIndexList(int length) {
    std::vector<int> indexes(static_cast<std::size_t>(std::max(length, 0)));
    std::iota(indexes.begin(), indexes.end(), 0);
    ShuffleList(indexes);
    return indexes;
}

/// The targets that still exist, as a list that stays as it is whatever happens to the original.
template <class T> [[nodiscard]] std::vector<T*> Present(const std::vector<Ref<T>>& list) {
    std::vector<T*> present(list.begin(), list.end());
    std::erase(present, nullptr);
    return present;
}

} // namespace Warloom::WarloomHelper
