/*
 * Keeps the layer names in a table indexed by layer; Name and SetName throw std::out_of_range for
 * an index outside it, such as -1.
 */
#include "engine/scene/Layers.h"

#include "engine/core/AppStatic.h"

#include <algorithm>
#include <array>

namespace Engine::Layers {

namespace {
AppStatic<std::array<std::string, Count>> names({"Default", "", "Ignore Raycast"});
}

int Find(std::string_view name) {
    const auto* found = std::ranges::find(*names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find one.
    return name.empty() || found == names->end() ? -1 : static_cast<int>(found - names->begin());
}

const std::string& Name(int layer) {
    return names->at(static_cast<std::size_t>(layer));
}

void SetName(int layer, std::string name) {
    names->at(static_cast<std::size_t>(layer)) = std::move(name);
}

} // namespace Engine::Layers
