#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// The picture of the mouse pointer.
struct Cursor {
    /// Null for the system's arrow. The hot spot is in pixels from the picture's top left corner.
    static void Set(Texture* picture, Vector2 hotSpot = {});
    [[nodiscard]] static const Cursor& Current();

    bool operator==(const Cursor&) const = default;

    Ref<Texture> picture;
    Vector2 hotSpot;
};

} // namespace Engine
