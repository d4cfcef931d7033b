#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The 32 layers that objects stand on. Content names them in layers.yaml.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;

/// -1 for an unknown name.
[[nodiscard]] int Find(std::string_view name);
[[nodiscard]] const std::string& Name(int layer);
void SetName(int layer, std::string name);

} // namespace Layers

/// A set of layers; empty by default. In content: a layer's name, a list of them, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    [[nodiscard]] static constexpr LayerMask All() { return {~0U}; }
    /// Takes the layer modulo 32, so the -1 of an unknown name is the last layer.
    [[nodiscard]] static constexpr LayerMask Of(int layer) {
        return {1U << (static_cast<unsigned>(layer) & 31U)};
    }

    [[nodiscard]] constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
