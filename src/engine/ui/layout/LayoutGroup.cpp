/*
 * Gives layouts their common ground: which children take part, how much room the padding leaves
 * and where an item goes. Distances run from the left or from the top, and `Put` alone turns them
 * into the rectangle's upward y.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Class.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

void LayoutGroup::Describe(Class<LayoutGroup>& type) {
    type.Base<Component>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::alignment);
    type.Check([](const LayoutGroup& group) {
        const Insets& padding = group.padding;
        return BeyondScreen("padding", {padding.min.x, padding.min.y, padding.max.x, padding.max.y});
    });
}

void LayoutGroup::OnEnable() {
    LayoutQueue::Mark(Object());
}

void LayoutGroup::OnChildrenChanged() {
    LayoutQueue::Mark(Object());
}

// Asks for the child's own active flag, so a layout inside a hidden parent still counts its items.
// A disabled element cannot exclude its child.
std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        const auto* element = EnabledComponent<LayoutElement>(*child);
        if (rect && child->IsActiveSelf() && !(element && element->IsIgnored())) {
            items.push_back(rect);
        }
    }
    return items;
}

float LayoutGroup::Room(int axis) const {
    return GetRect().Size()[axis] - padding.Total()[axis];
}

// Items longer than the room give a negative start, so they stick out by the same fraction: 300 of
// room, 400 of items and a fraction of 0.5 start at -50.
float LayoutGroup::AlignedStart(int axis, float length) const {
    const float fraction = axis == 0 ? alignment.Center().x : 1 - alignment.Center().y;
    return (Room(axis) - length) * fraction;
}

void LayoutGroup::Put(RectTransform& item, int axis, float distance, float length) const {
    const Rect room = padding.Inside(GetRect().LocalRect());
    // With the room's top at 100, distance 20 and length 30 give a lower edge of 50, so the item
    // spans 50 to 80.
    item.SetSpan(axis, axis == 0 ? room.x + distance : room.Max().y - distance - length, length);
}

} // namespace Engine
