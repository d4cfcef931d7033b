#pragma once

namespace Warloom {

/// Flags. A resource building is both a building and a resource.
enum class EntityType { none = 0, unit = 1, building = 2, resource = 4, all = -1 };

[[nodiscard]] constexpr EntityType operator|(EntityType a, EntityType b) {
    return static_cast<EntityType>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr EntityType operator&(EntityType a, EntityType b) {
    return static_cast<EntityType>(static_cast<int>(a) & static_cast<int>(b));
}

} // namespace Warloom
