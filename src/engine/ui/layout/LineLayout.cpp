/*
 * Lays children out in a row or a column, with one set of rules along the line and another across
 * it. Along the line, children get a base length and those that grow share what is left over;
 * across it, each is aligned by itself. The setters only mark the layout, so their effect shows
 * when LayoutQueue next runs.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/content/Class.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

namespace {

float WantedSize(const RectTransform& item, int axis) {
    const float requested = LayoutQueue::RequestedSize(item, axis);
    return requested >= 0 ? requested : item.Size()[axis];
}

} // namespace

void LineLayout::Describe(Class<LineLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LineLayout::spacing);
    type.Check([](const LineLayout& line) { return BeyondScreen("spacing", {line.spacing}); });
    type.Field("expand", &LineLayout::expand);
    type.Field("stretch", &LineLayout::stretch);
}

void LineLayout::SetSpacing(float value) {
    spacing = value;
    LayoutQueue::Mark(Object());
}

void LineLayout::SetLineAxis(int axis) {
    lineAxis = axis;
    LayoutQueue::Mark(Object());
}

// Along the line, lengths and gaps add up; across it, the largest child decides. Children of 100
// and 50 with a spacing of 10 and a total padding of 20 need 100 + 10 + 50 + 20 = 180 along the
// line.
float LineLayout::PreferredSize(int axis) const {
    const std::vector<RectTransform*> items = Items();
    float size = 0;
    for (const RectTransform* item : items) {
        size = axis == lineAxis ? size + BaseLength(*item) + (item == items.front() ? 0 : spacing)
                                : std::max(size, WantedSize(*item, axis));
    }
    return size + Padding().Total()[axis];
}

void LineLayout::Arrange(int axis) {
    if (axis == lineAxis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

// An element's growth counts only when it is positive. With zero or less the child falls back on
// the flag, and so still grows by 1 if that is set.
float LineLayout::Growth(const RectTransform& item) const {
    const auto* element = EnabledComponent<LayoutElement>(item.Object());
    if (element && element->Growth() > 0) {
        return element->Growth();
    }
    return expand ? 1 : 0;
}

// The present size of a child that grows is the last layout's doing, so it cannot be the next one's base.
float LineLayout::BaseLength(const RectTransform& item) const {
    return Growth(item) > 0 ? std::max(0.0F, LayoutQueue::RequestedSize(item, lineAxis))
                            : WantedSize(item, lineAxis);
}

void LineLayout::ArrangeAlong() {
    const std::vector<RectTransform*> items = Items();
    float growth = 0;
    for (const RectTransform* item : items) {
        growth += Growth(*item);
    }
    // PreferredSize includes the padding and Room does not, so it comes off before the two are
    // compared.
    const float needed = PreferredSize(lineAxis) - Padding().Total()[lineAxis];
    // With a room of 300, bases of 50 and 100 and a spacing of 10, 140 is spare. Growths of 1 and
    // 3 add 35 and 105, so the lengths 85 and 205 and the gap fill the 300. When the room is too
    // small nothing shrinks: the children keep their base and run over.
    const float spare = growth > 0 ? std::max(0.0F, Room(lineAxis) - needed) : 0;

    float distance = AlignedStart(lineAxis, needed + spare);
    for (RectTransform* item : items) {
        const float length = BaseLength(*item) + (growth > 0 ? spare * Growth(*item) / growth : 0);
        Put(*item, lineAxis, distance, length);
        distance += length + spacing;
    }
}

void LineLayout::ArrangeAcross(int axis) {
    for (RectTransform* item : Items()) {
        const float breadth = stretch ? Room(axis) : WantedSize(*item, axis);
        Put(*item, axis, AlignedStart(axis, breadth), breadth);
    }
}

} // namespace Engine
