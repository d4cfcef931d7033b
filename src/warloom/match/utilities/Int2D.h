#pragma once

#include "warloom/Forward.h"

namespace Warloom {

/// A cell of a grid on the ground: `x` is world x and `y` is world z. In content: `[x, y]`.
struct Int2D {
    int x = 0;
    int y = 0;

    bool operator==(const Int2D&) const = default;
};

inline void ReadValue(Int2D& cell, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    if (reader.Expect(node.IsList() && node.items.size() == 2, node, "[x, y]")) {
        Engine::ReadValue(cell.x, node.items[0], reader);
        Engine::ReadValue(cell.y, node.items[1], reader);
    }
}

} // namespace Warloom

template <> struct std::hash<Warloom::Int2D> {
    std::size_t operator()(Warloom::Int2D cell) const noexcept {
        return static_cast<std::size_t>(cell.x) * 0x9E3779B1U + static_cast<std::size_t>(cell.y);
    }
};
