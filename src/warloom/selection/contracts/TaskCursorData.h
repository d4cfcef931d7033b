#pragma once

#include "engine/ui/drawing/Sprite.h"
#include "warloom/Forward.h"

namespace Warloom {

/// A look of the pointer. The texture holds over the icon.
struct TaskCursorData {
    static void Describe(Engine::Class<TaskCursorData>& type);

    Engine::Sprite icon;
    Ref<Engine::Texture> texture;
    Vector2 hotspot; ///< In pixels of the picture.
};

} // namespace Warloom
