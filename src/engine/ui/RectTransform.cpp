/*
 * Works out where rectangles lie against their parents' and reads their placement from content.
 * `Size` and `AnchorPoint` derive the extent and the pivot's resting point from the parent, and
 * `Place` writes the result to the object and passes a changed rectangle down to the children. A
 * setter that changes a field therefore ends in `Place`. The stored offset pairs an anchored
 * position with the local position that it gave, so that moves made directly on the object are
 * taken up and not undone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Class.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

namespace {

constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},
    {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"fillTop", {{0, 1}, {1, 1}}},
    {"fillBottom", {{0, 0}, {1, 0}}},
    {"fillLeft", {{0, 0}, {0, 1}}},
    {"fillRight", {{1, 0}, {1, 1}}},
    {"fillX", {{0, 0.5F}, {1, 0.5F}}},
    {"fillY", {{0.5F, 0}, {0.5F, 1}}},
};

/// Reads four numbers, or two or one that stand for [a, b, a, b].
Vector4 ReadTwoPairs(const ContentNode& node, ContentReader& reader) {
    // A list of two falls through to the pair below, so that [10, 20] becomes 10, 20, 10, 20.
    if (node.IsList() && node.items.size() != 2) {
        Vector4 four;
        ReadValue(four, node, reader);
        return four;
    }
    Vector2 two;
    ReadValue(two, node, reader);
    return {two, two};
}

} // namespace

// Nothing is clamped: insets that exceed the outer rectangle give a negative width or height.
Rect Insets::Inside(Rect outer) const {
    return {outer.x + min.x, outer.y + min.y, outer.width - Total().x, outer.height - Total().y};
}

void ReadValue(Insets& value, const ContentNode& node, ContentReader& reader) {
    const Vector4 edges = ReadTwoPairs(node, reader);
    // Content goes left, top, right, bottom, while the fields pair left with bottom and right with
    // top. So [1, 2, 3, 4] gives min {1, 4} and max {3, 2}.
    value = {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

void ReadValue(Anchors& value, const ContentNode& node, ContentReader& reader) {
    if (node.IsList()) {
        const Vector4 corners = ReadTwoPairs(node, reader);
        value = {{corners[0], corners[1]}, {corners[2], corners[3]}};
        return;
    }
    // Gathers the names passed over, for the message; by the time that it is needed it holds the
    // whole table. An unknown name leaves the value as it was.
    std::string names;
    for (const auto& [name, anchors] : NamedAnchors) {
        if (name == node.text) {
            value = anchors;
            return;
        }
        names.append(name).append(", ");
    }
    reader.Expect(false, node, "one of " + names + "or a list of fractions");
}

// Reports the first field at fault, in the order pos, size, margin. Anchors and pivot are
// fractions and are not tested.
std::string PlacementBeyondScreen(const RectPlacement& place) {
    const Insets& margin = place.margin;
    for (const std::string& beyond :
         {BeyondScreen("pos", {place.pos.x, place.pos.y}), BeyondScreen("size", {place.size.x, place.size.y}),
          BeyondScreen("margin", {margin.min.x, margin.min.y, margin.max.x, margin.max.y})}) {
        if (!beyond.empty()) {
            return beyond;
        }
    }
    return "";
}

std::string BeyondScreen(std::string_view field, std::initializer_list<float> values) {
    // Written so that a number that is none is beyond too.
    const auto beyond =
        std::ranges::find_if(values, [](float value) { return !(std::abs(value) <= FarthestOnScreen); });
    // Only the first value beyond the bound is named; one of exactly the bound passes.
    return beyond == values.end()
               ? ""
               : Format("{0} is {1}, more than a screen can hold: keep it between -{2} and {2}", field,
                        *beyond, FarthestOnScreen);
}

void RectTransform::Describe(Class<RectTransform>& type) {
    type.Base<Component>();
    type.Field("anchor", &RectTransform::anchors);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("pos", &RectTransform::offset);
    type.Field("size", &RectTransform::size);
    type.Field("margin", &RectTransform::margin);
    // Checks the position as content gave it, not `AnchoredPosition()`, which would also bring in
    // where the object is.
    type.Check([](const RectTransform& rect) {
        return PlacementBeyondScreen(
            {rect.anchors, rect.pivot, rect.offset.anchored, rect.size, rect.margin});
    });
}

void RectPlacement::Describe(Class<RectPlacement>& type) {
    // Named as in a rectangle's own content.
    type.Field("anchor", &RectPlacement::anchors);
    type.Field("pivot", &RectPlacement::pivot);
    type.Field("pos", &RectPlacement::pos);
    type.Field("size", &RectPlacement::size);
    type.Field("margin", &RectPlacement::margin);
    type.Check(PlacementBeyondScreen);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Anchors value) {
    if (anchors != value) {
        // A pivot that is not set follows the anchors' centre, so it is fixed before they change.
        // Otherwise going from `center` to `topLeft` would also turn the pivot from (0.5, 0.5)
        // into (0, 1).
        pivot = Pivot();
        anchors = value;
        Place();
    }
}

// Along an axis that does not stretch, the object stays and the rectangle shifts around it. Along
// a stretched one the edges stay, held by the margins, and the object moves.
void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Place();
}

RectPlacement RectTransform::Placement() const {
    return {anchors, pivot, AnchoredPosition(), size, margin};
}

void RectTransform::SetPlacement(const RectPlacement& value) {
    anchors = value.anchors;
    pivot = value.pivot;
    size = value.size;
    margin = value.margin;
    // Pairing the new position with the present local one makes `AnchoredPosition()` return
    // exactly `value.pos`, whatever moved the object before.
    offset = {value.pos, Object().LocalPosition()};
    Place();
}

Vector2 RectTransform::AnchoredPosition() const {
    // Adds what the object has been moved since it was last placed: with 10 anchored at local 50,
    // an object now found at 53 gives 13.
    return offset.anchored + (Vector2(Object().LocalPosition()) - offset.local);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    offset = {value, Object().LocalPosition()};
    Place();
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = anchors.min != anchors.max ? ParentRect() : nullptr;
    if (!parent) {
        return size;
    }
    // Under a parent 400 wide, anchors from 0 to 1 and margins of 10 each leave 380. Without a
    // parent's rectangle nothing can stretch, and the plain size holds.
    const Vector2 stretched = parent->Size() * (anchors.max - anchors.min) - margin.Total();
    return {anchors.Stretches(0) ? stretched.x : size.x, anchors.Stretches(1) ? stretched.y : size.y};
}

void RectTransform::SetSize(Vector2 value) {
    SetSize(0, value.x);
    SetSize(1, value.y);
}

void RectTransform::SetSize(int axis, float value) {
    if (anchors.Stretches(axis) && ParentRect()) {
        // A stretched axis takes its length from the margins, so the growth is shared out between
        // them by the pivot, which then stays in place. From 380 to 400 with the pivot at 0.5,
        // either margin drops by 10.
        const float growth = value - Size()[axis];
        margin.min[axis] -= growth * Pivot()[axis];
        margin.max[axis] -= growth * (1 - Pivot()[axis]);
    }
    // Stored on a stretched axis too, where it counts once there is no parent rectangle to stretch
    // with.
    size[axis] = value;
    Place();
}

Rect RectTransform::LocalRect() const {
    const Vector2 extent = Size();
    // The pivot is the origin: 100 by 50 with the pivot at (0.5, 1) starts at (-50, -50).
    const Vector2 corner = -extent * Pivot();
    return {corner.x, corner.y, extent.x, extent.y};
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

std::optional<Vector3> RectTransform::ScreenToWorld(Vector2 point, const Camera* camera) const {
    const Camera* view = ViewCamera(camera);
    if (!view) {
        // Without a view camera, pixels serve as world coordinates, and only the depth comes from
        // the object.
        return Vector3(point, Object().Position().z);
    }
    const Ray ray = view->ScreenPointToRay(point);
    const std::optional<float> distance = ray.DistanceToPlane(Object().Position(), Object().Forward());
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point, const Camera* camera) const {
    const std::optional<Vector3> world = ScreenToWorld(point, camera);
    return world ? std::optional(Vector2(Object().WorldToLocal(*world))) : std::nullopt;
}

Vector2 RectTransform::LocalToScreen(Vector2 point, const Camera* camera) const {
    const Vector3 world = Object().LocalToWorld(Vector3(point, 0));
    const Camera* view = ViewCamera(camera);
    return view ? view->WorldToScreenPoint(world) : world;
}

bool RectTransform::ContainsScreenPoint(Vector2 point, const Camera* camera) const {
    const Vector3 scale = Object().Scale();
    const std::optional<Vector2> local = ScreenToLocal(point, camera);
    // A rectangle scaled to 0 on an axis covers nothing, and a point cannot be carried back
    // through such a scale, so the local point does not count then.
    return scale.x != 0 && scale.y != 0 && local && LocalRect().Contains(*local);
}

Rect RectTransform::ScreenBounds(const Camera* camera) const {
    const Rect area = LocalRect();
    // Starting from the infinities lets the first corner set both bounds. All four corners are
    // needed, as rotation or perspective can make any of them the outermost.
    Vector2 low(Infinity);
    Vector2 high(-Infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 pixel = LocalToScreen(area.Min() + area.Size() * corner, camera);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::SetSpan(int axis, float start, float length) {
    // Size and position are taken before the anchors change, because both depend on them; they
    // keep the other axis where it was.
    const Vector2 otherSize = Size();
    const Vector2 otherPosition = AnchorPoint() + AnchoredPosition();
    if (anchors.min != anchors.max) {
        // A child that stretched with its layout would feed that layout's size back into it.
        pivot = Pivot();
        anchors = {{0, 1}, {0, 1}};
        size = otherSize;
    }
    size[axis] = length;
    Vector2 position = otherPosition;
    // A span from 20 of length 100 with the pivot at 0.5 puts the pivot at 70. The anchor point
    // subtracted below is read afresh, as the anchors may have changed above.
    position[axis] = start + length * Pivot()[axis];
    SetAnchoredPosition(position - AnchorPoint());
}

void RectTransform::OnWake() {
    Place();
}

void RectTransform::OnParentChanged() {
    const Vector2 local = Object().LocalPosition();
    // If the move to another parent also changed the local position, that position is kept and the
    // anchored one is derived from it. Otherwise the anchored position is kept and applies against
    // the new parent.
    if (placedRect && local != offset.local) {
        offset = {local - AnchorPoint(), local};
    }
    Place();
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Rect outer = parent->LocalRect();
    Vector2 low = outer.Min() + outer.Size() * anchors.min;
    const Vector2 high = outer.Min() + outer.Size() * anchors.max;
    for (const int axis : {0, 1}) {
        if (anchors.Stretches(axis)) {
            // On a stretched axis the point lies between the margins at the pivot's fraction: in a
            // parent from -200 to 200 with margins of 10 and 30, a pivot of 0.5 gives -10.
            // Unclamped, since a pivot may lie outside its rectangle.
            low[axis] =
                LerpUnclamped(low[axis] + margin.min[axis], high[axis] - margin.max[axis], Pivot()[axis]);
        }
    }
    return low;
}

const Camera* RectTransform::ViewCamera(const Camera* given) const {
    const Canvas* canvas = Canvas::RootOf(Object());
    // A canvas in screen space needs no camera, so even a given one is ignored there.
    if (canvas && canvas->Space() == CanvasSpace::screen) {
        return nullptr;
    }
    return given || !canvas ? given : canvas->GetCamera();
}

void RectTransform::Place() {
    SceneObject& object = Object();
    if (object.IsTemplate()) {
        return;
    }
    // Must be read before the offset is overwritten, for it takes up moves made on the object
    // since the last placing.
    const Vector2 anchored = AnchoredPosition();
    offset = {anchored, AnchorPoint() + anchored};
    if (Vector2(object.LocalPosition()) != offset.local) {
        object.SetLocalPosition(Vector3(offset.local, object.LocalPosition().z));
    }
    // The rectangle is in the object's own space, so a mere move leaves it equal and the children,
    // which move along, need no placing. This also ends the descent early.
    if (const Rect now = LocalRect(); placedRect != now) {
        placedRect = now;
        LayoutQueue::MarkWithParent(object);
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (auto* child = object.Child(i).GetComponent<RectTransform>()) {
                child->Place();
            }
        }
    }
}

RectTransform& RectComponent::GetRect() const {
    if (!rect) {
        // The first call may add a rectangle to the object; later ones use the one kept here.
        rect = &RectTransform::Of(Object());
    }
    return *rect;
}

} // namespace Engine
