#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

namespace Detail {
/// Remembers the outcome of dynamic casts to one class. An object's table of virtual functions tells both
/// its class and which of its bases a pointer names, so the distance to the target is the same for all.
struct CastCache {
    static constexpr std::ptrdiff_t Unrelated = 1; ///< No two bases are one byte apart.

    struct Entry {
        std::uintptr_t table;
        std::ptrdiff_t distance;
    };

    Entry& For(std::uintptr_t table) { return entries[(table * 0x9E3779B97F4A7C15U) >> 57U]; }

    std::array<Entry, 128> entries;
};

template <class To> inline constinit CastCache castCache{};
} // namespace Detail

/// `dynamic_cast` between classes and interfaces, at the cost of a table lookup. Null stays null.
template <class To, class From> [[nodiscard]] auto As(From* from) {
    using Result = std::conditional_t<std::is_const_v<From>, const To, To>;
    if constexpr (std::is_convertible_v<From*, Result*>) {
        return static_cast<Result*>(from);
    } else {
        static_assert(std::is_polymorphic_v<From>);
        if (from == nullptr) {
            return static_cast<Result*>(nullptr);
        }
        auto* bytes = const_cast<char*>(reinterpret_cast<const char*>(from));
        std::uintptr_t table = 0;
        std::memcpy(&table, bytes, sizeof table);
        auto& entry = Detail::castCache<std::remove_const_t<To>>.For(table);
        if (entry.table != table) [[unlikely]] {
            const auto* to = reinterpret_cast<const char*>(dynamic_cast<Result*>(from));
            entry = {table, to ? to - bytes : Detail::CastCache::Unrelated};
        }
        return entry.distance == Detail::CastCache::Unrelated
                   ? nullptr
                   : reinterpret_cast<Result*>(bytes + entry.distance);
    }
}

} // namespace Engine
