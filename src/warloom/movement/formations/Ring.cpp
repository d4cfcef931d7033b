#include "warloom/movement/formations/Ring.h"

namespace Warloom {

namespace {

/// For each count of places that a ring has had, their directions from its centre, by the count: every ring
/// that a formation tests asks for its table.
AppStatic<std::vector<std::vector<Vector2>>> ringDirections;

} // namespace

Ring::Ring(Vector3 center, float radius, int count) : center(center), radius(radius) {
    if (count <= 0) {
        return; // No place to ask for.
    }
    std::vector<std::vector<Vector2>>& tables = *ringDirections;
    const auto slot = static_cast<std::size_t>(count);
    if (tables.size() <= slot) {
        tables.resize(slot + 1);
    }
    std::vector<Vector2>& table = tables[slot];
    for (auto index = static_cast<int>(table.size()); index < count; ++index) {
        const float angle = 2 * Engine::Pi * static_cast<float>(index) / static_cast<float>(count);
        table.emplace_back(Engine::Cos(angle), Engine::Sin(angle));
    }
    // A table keeps its storage when a longer list of tables moves it.
    directions = table.data();
}

} // namespace Warloom
