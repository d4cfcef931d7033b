#include "engine/ui/drawing/Graphic.h"

#include "engine/content/Class.h"

namespace Engine {

void Graphic::Describe(Class<Graphic>& type) {
    type.Base<Component>();
    type.Field("color", &Graphic::color);
    type.Field("outline", &Graphic::outlineWidth);
    type.Field("outlineColor", &Graphic::outlineColor);
    type.Field("takesHits", &Graphic::takesHits);
    type.Action("SetColor", &Graphic::SetColor);
}

void Graphic::OnWake() {
    // Drawing must not change the scene, so a missing rectangle is added now.
    RectTransform::Of(Object());
}

} // namespace Engine
