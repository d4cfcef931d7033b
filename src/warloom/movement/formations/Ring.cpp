#include "warloom/movement/formations/Ring.h"

#include <map>

namespace Warloom {

namespace {

/// For each count of places that a ring has had, their directions from its centre.
AppStatic<std::map<int, std::vector<Vector2>>> ringDirections;

} // namespace

Ring::Ring(Vector3 center, float radius, int count) : center(center), radius(radius) {
    std::vector<Vector2>& table = (*ringDirections)[count];
    for (auto index = static_cast<int>(table.size()); index < count; ++index) {
        const float angle = 2 * Engine::Pi * static_cast<float>(index) / static_cast<float>(count);
        table.emplace_back(Engine::Cos(angle), Engine::Sin(angle));
    }
    directions = &table;
}

} // namespace Warloom
