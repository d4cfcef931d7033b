/*
 * Registers the fields of a pointer look with the engine under the names by which they are set.
 */
#include "warloom/selection/contracts/TaskCursorData.h"

#include "engine/render/Texture.h"

namespace Warloom {

void TaskCursorData::Describe(Engine::Class<TaskCursorData>& type) {
    type.Field("icon", &TaskCursorData::icon);
    type.Field("texture", &TaskCursorData::texture);
    type.Field("hotspot", &TaskCursorData::hotspot);
}

} // namespace Warloom
