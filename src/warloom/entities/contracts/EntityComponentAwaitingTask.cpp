/*
 * Holds the task that awaits a target and shows its picture as the mouse cursor until the wait
 * ends.
 */
#include "warloom/entities/contracts/EntityComponentAwaitingTask.h"

#include "engine/input/Cursor.h"
#include "engine/render/Texture.h"

namespace Warloom {

namespace {

Engine::Texture* PictureOf(const TaskCursorData& cursor) {
    // The icon serves only where no texture is set.
    return cursor.texture ? cursor.texture.Get() : cursor.icon.GetTexture();
}

} // namespace

void EntityComponentAwaitingTask::Describe(Engine::Class<EntityComponentAwaitingTask>& type) {
    type.Field("changeMouseCursor", &EntityComponentAwaitingTask::changeMouseCursor);
    type.Field("customCursor", &EntityComponentAwaitingTask::customCursor);
}

void EntityComponentAwaitingTask::Enable(const EntityComponentTaskUIAttributes& attributes) {
    // Stays in place after Disable, so Current means something only while IsEnabled is true.
    current = attributes;
    if (Engine::Texture* picture = PictureOf(current.data.cursor); picture && changeMouseCursor) {
        Engine::Cursor::Set(picture, current.data.cursor.hotspot);
    }
    isEnabled = true;
}

void EntityComponentAwaitingTask::Disable() {
    // Only the first call after Enable touches the cursor; repeated calls leave it alone. Without
    // a custom picture, a null one is set with a zero hotspot.
    if (std::exchange(isEnabled, false)) {
        Engine::Texture* picture = PictureOf(customCursor);
        Engine::Cursor::Set(picture, picture ? customCursor.hotspot : Vector2());
    }
}

} // namespace Warloom
