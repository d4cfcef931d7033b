#pragma once

#include "warloom/Forward.h"

#include <algorithm>
#include <ranges>

namespace Warloom::WarloomHelper {

/// Whether something is there and not destroyed. It takes a pointer, a Ref, an object, a record with an
/// IsValid of its own, or a list of those, which is valid when every element is.
template <class T> [[nodiscard]] bool IsValid(const T& target) {
    if constexpr (requires { target.IsValid(); }) {
        return target.IsValid();
    } else if constexpr (std::is_convertible_v<const T&, const Engine::Tracked*> && std::is_pointer_v<T>) {
        return Exists(target);
    } else if constexpr (std::is_base_of_v<Engine::Tracked, T>) {
        return target.Exists();
    } else if constexpr (std::ranges::range<T>) {
        return std::ranges::all_of(target, [](const auto& element) { return IsValid(element); });
    } else {
        return static_cast<bool>(target);
    }
}

} // namespace Warloom::WarloomHelper
