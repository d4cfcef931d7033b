/*
 * Puts other values on a rectangle while the screen is upright and restores the former ones when
 * it no longer is. Apply compares the shape on every frame and does nothing until it changes; the
 * values in use are saved just before they are replaced.
 */
#include "engine/ui/layout/UprightRect.h"

#include "engine/app/App.h"
#include "engine/content/Class.h"

namespace Engine {

void UprightRect::Describe(Class<UprightRect>& type) {
    type.Base<Component>();
    type.Field("anchor", &UprightRect::anchor);
    type.Field("pivot", &UprightRect::pivot);
    type.Field("pos", &UprightRect::pos);
    type.Field("size", &UprightRect::size);
}

void UprightRect::OnEnable() {
    Apply();
}

void UprightRect::OnFrame() {
    Apply();
}

void UprightRect::Apply() {
    const ScreenSize screen = App::Current().GetScreenSize();
    const bool isUpright = screen.height > screen.width;
    // Before the first look the optional is empty and equals neither answer, so the first call
    // gets through. A square screen counts as wide.
    if (upright == isUpright) {
        return;
    }
    upright = isUpright;
    if (!isUpright) {
        if (wide) {
            Put(*wide);
        }
        return;
    }
    const RectTransform& rect = GetRect();
    // Only those values are saved that this component is about to replace. The others stay empty,
    // so that Put leaves them alone on the way back too and changes made to them meanwhile
    // survive.
    wide = Values{anchor ? std::optional(rect.GetAnchors()) : std::nullopt,
                  pivot ? std::optional(rect.Pivot()) : std::nullopt,
                  pos ? std::optional(rect.AnchoredPosition()) : std::nullopt,
                  size ? std::optional(rect.Size()) : std::nullopt};
    Put({anchor, pivot, pos, size});
}

// Only what is set, so that a layout that places the rectangle keeps doing so.
void UprightRect::Put(const Values& values) {
    RectTransform& rect = GetRect();
    if (values.anchor) {
        rect.SetAnchors(*values.anchor);
    }
    if (values.pivot) {
        rect.SetPivot(*values.pivot);
    }
    if (values.pos) {
        rect.SetAnchoredPosition(*values.pos);
    }
    if (values.size) {
        rect.SetSize(*values.size);
    }
}

} // namespace Engine
