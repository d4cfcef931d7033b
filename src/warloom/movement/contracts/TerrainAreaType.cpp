/*
 * Describes a kind of ground to the engine and folds its navigation area indices into a bit mask.
 */
#include "warloom/movement/contracts/TerrainAreaType.h"

namespace Warloom {

void TerrainAreaType::Describe(Engine::Class<TerrainAreaType>& type) {
    type.Field("key", &TerrainAreaType::key);
    type.Field("layers", &TerrainAreaType::layers);
    type.Field("navigationAreas", &TerrainAreaType::navigationAreas);
    type.Field("baseHeight", &TerrainAreaType::baseHeight);
    type.Field("testHeightOffset", &TerrainAreaType::testHeightOffset);
}

Engine::NavAreaMask TerrainAreaType::NavigationMask() const {
    Engine::NavAreaMask mask = 0;
    for (const int area : navigationAreas) {
        // Indices 0 and 3 give 9. Masking with 31 keeps the shift defined, so 32 wraps to bit 0.
        mask |= 1U << (static_cast<unsigned>(area) & 31U);
    }
    return mask;
}

} // namespace Warloom
