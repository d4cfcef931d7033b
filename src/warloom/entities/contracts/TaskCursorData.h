#pragma once

#include "warloom/Forward.h"

namespace Engine {
class Texture;
}

namespace Warloom {

/// A picture for the pointer.
struct TaskCursorData {
    static void Describe(Engine::Class<TaskCursorData>& type);

    [[nodiscard]] Engine::Texture* Image() const { return texture ? texture.Get() : icon.Get(); }

    Ref<Engine::Texture> icon;
    Ref<Engine::Texture> texture; ///< Preferred to the icon.
    Vector2 hotspot;              ///< In pixels of the picture.
};

} // namespace Warloom
