/*
 * Works out the size that an object's content asks for, along the axes that are to be fitted.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/content/Class.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

void ContentFitter::Describe(Class<ContentFitter>& type) {
    type.Base<Component>();
    type.Field("axes", &ContentFitter::axes);
    type.Field("min", &ContentFitter::minSize);
    type.Field("max", &ContentFitter::maxSize);
}

std::optional<float> ContentFitter::FittedSize(int axis) const {
    if (axes != FitAxes::both && axes != (axis == 0 ? FitAxes::width : FitAxes::height)) {
        return std::nullopt;
    }
    // An enabled layout goes before a graphic. With neither, the size is 0, which the clamp raises
    // to the minimum.
    float size = 0;
    if (const auto* group = EnabledComponent<LayoutGroup>(Object())) {
        size = group->PreferredSize(axis);
    } else if (const auto* graphic = GetComponent<Graphic>()) {
        size = graphic->PreferredSize(axis);
    }
    return Clamp(size, minSize[axis], maxSize[axis]);
}

// Marks its own object, whereas a `LayoutElement` marks the parent.
void ContentFitter::OnEnable() {
    LayoutQueue::Mark(Object());
}

} // namespace Engine
