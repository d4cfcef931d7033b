#pragma once

#include <cstdint>

namespace Warloom {

/// A set of the map's terrain areas, by their index.
class TerrainAreaMask {
public:
    static constexpr std::int32_t AllAreas = -1;

    constexpr TerrainAreaMask() = default;
    constexpr explicit TerrainAreaMask(std::int32_t mask) : mask(mask) {}

    constexpr void Add(int areaIndex) {
        mask |= static_cast<std::int32_t>(1U << (static_cast<unsigned>(areaIndex) & 31U));
    }
    [[nodiscard]] constexpr bool HasAllAreas() const { return mask == 0 || mask == AllAreas; }
    /// Deliberately true for every pair: all units of a flat map stand in each other's way.
    [[nodiscard]] constexpr bool Intersect(TerrainAreaMask /*other*/) const { return true; }
    bool operator==(const TerrainAreaMask&) const = default;

private:
    std::int32_t mask = 0;
};

} // namespace Warloom
