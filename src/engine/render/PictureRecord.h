#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MeshBatches.h"
#include "engine/render/Sun.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

class FogOfWar;

/// A value that is all in its bytes; glm's vectors count, though their copies are not trivial.
template <class T>
concept PlainValue =
    std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>;

/// All that a picture is drawn from, as bytes: two pictures drawn from equal records are the same, so a
/// window whose record has not changed need not be drawn again. Textures count by identity and revision,
/// materials by what they hold, models by identity, since a loaded model never changes.
class PictureRecord {
public:
    /// Keeps its memory.
    void Clear() { bytes.clear(); }

    /// For values all of whose bytes are part of what they are: numbers, vectors, matrices, vertices. Not for
    /// pointers, whose targets may change while they stay.
    template <PlainValue T> void Add(const T& value) { Append(&value, sizeof(T)); }
    template <PlainValue T> void Add(const std::vector<T>& values) {
        Add(values.size());
        Append(values.data(), values.size() * sizeof(T));
    }
    template <class T> void Add(const std::optional<T>& value) {
        Add(value.has_value());
        if (value) {
            Add(*value);
        }
    }
    void Add(const Texture* texture);
    void Add(const Material& material);
    void Add(const Daylight& light);
    /// Its area, colour and densities, or that there is none.
    void Add(const FogOfWar* fog);
    void Add(const MeshBatches& meshes);
    void Add(const DrawList& list);

    bool operator==(const PictureRecord&) const = default;

private:
    void Append(const void* data, std::size_t size);

    std::vector<std::byte> bytes;
};

} // namespace Engine
