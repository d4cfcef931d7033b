/*
 * Offers the five callback lists to content under names of its own, such as `onDown` for
 * `Pressed`.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/content/Class.h"

namespace Engine {

void PointerEvents::Describe(Class<PointerEvents>& type) {
    type.Base<Component>();
    type.Field("onEnter", &PointerEvents::Entered);
    type.Field("onExit", &PointerEvents::Exited);
    type.Field("onDown", &PointerEvents::Pressed);
    type.Field("onUp", &PointerEvents::Released);
    type.Field("onClick", &PointerEvents::Clicked);
}

} // namespace Engine
