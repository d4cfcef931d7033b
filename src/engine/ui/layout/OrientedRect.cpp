/*
 * Swaps a rectangle's placement whenever the screen starts or stops having the shape this
 * component is for. Apply looks at the screen on every frame but acts only on a change. On the way
 * in it saves the present placement and line axis and then puts its own values over them; on the
 * way out it puts the saved ones back. Blend limits both directions to the values that are set.
 */
#include "engine/ui/layout/OrientedRect.h"

#include "engine/app/App.h"
#include "engine/content/Class.h"
#include "engine/ui/layout/LineLayout.h"

namespace Engine {

void OrientedRect::Describe(Class<OrientedRect>& type) {
    type.Base<Component>();
    type.Field("anchor", &OrientedRect::anchor);
    type.Field("pivot", &OrientedRect::pivot);
    type.Field("pos", &OrientedRect::pos);
    type.Field("size", &OrientedRect::size);
    type.Field("margin", &OrientedRect::margin);
    type.Field("turn", &OrientedRect::turn);
    type.Check([](const OrientedRect& rect) { return PlacementBeyondScreen(rect.Values()); });
}

void OrientedRect::OnEnable() {
    Apply();
}

void OrientedRect::OnFrame() {
    Apply();
}

void OrientedRect::Apply() {
    const ScreenSize screen = App::Current().GetScreenSize();
    // Both comparisons are strict, so a square screen counts as neither shape and keeps the
    // rectangle's own values.
    const bool isTurned = forUpright ? screen.height > screen.width : screen.width > screen.height;
    // An empty optional equals neither true nor false, so the first call always goes on.
    if (turned == isTurned) {
        return;
    }
    turned = isTurned;
    RectTransform& rect = GetRect();
    const auto* line = turn ? Object().GetComponent<LineLayout>() : nullptr;
    if (!isTurned) {
        // On a first look at a screen of the other shape nothing has been saved, and the rectangle
        // already has its own values.
        if (own) {
            rect.SetPlacement(Blend(rect.Placement(), *own));
            SetLineAxis(ownLineAxis);
        }
        return;
    }
    // Has to come before SetPlacement, which overwrites what is saved here.
    own = rect.Placement();
    ownLineAxis = line ? std::optional(line->LineAxis()) : std::nullopt;
    rect.SetPlacement(Blend(rect.Placement(), Values()));
    // Taking the axis from 1 exchanges 0 and 1, a row and a column. Without a line to turn, the
    // empty optional leaves things alone.
    SetLineAxis(line ? std::optional(1 - line->LineAxis()) : std::nullopt);
}

// Only what is set, so that a layout that places the rectangle keeps doing so. The pivot goes with the
// anchors, as in the rectangle's own content, where it lies where the anchors do unless it is given.
RectPlacement OrientedRect::Blend(RectPlacement now, const RectPlacement& source) const {
    if (anchor) {
        now.anchors = source.anchors;
    }
    if (anchor || pivot) {
        now.pivot = source.pivot;
    }
    if (pos) {
        now.pos = source.pos;
    }
    if (size) {
        now.size = source.size;
    }
    if (margin) {
        now.margin = source.margin;
    }
    return now;
}

RectPlacement OrientedRect::Values() const {
    // The fallback values never reach the rectangle, since Blend skips whatever is unset.
    return {anchor.value_or(Anchors{}), pivot, pos.value_or(Vector2(0)), size.value_or(Vector2(0)),
            margin.value_or(Insets{})};
}

void OrientedRect::SetLineAxis(std::optional<int> axis) {
    if (axis) {
        Object().GetComponent<LineLayout>()->SetLineAxis(*axis);
    }
}

} // namespace Engine
