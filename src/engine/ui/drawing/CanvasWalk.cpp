/*
 * Walks the canvases in drawing order to paint them, and backwards to find what a point hits. Both
 * walks carry an `Inherited` down the tree and leave a child canvas with a sorting order to its
 * own turn. It then starts from what `Inherited::Above` gathers, so groups above it still count,
 * while clips above it do not. `ShowsOnScreen` climbs from one object instead and must keep to the
 * same rules as the walks.
 */
#include "engine/ui/drawing/CanvasWalk.h"

#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/drawing/Clip.h"
#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/drawing/Painter.h"

namespace Engine {

namespace {

/// What an object gets from the canvases and groups on it and above it.
struct Inherited {
    float alpha = 1;
    bool takesHits = true;

    // A disabled canvas sets the alpha to 0, and since groups only multiply it, nothing further
    // down can bring it back. Hits work alike: one refusal on the way holds for the whole subtree.
    // With 0.5 from above, a group of 0.5 passes on 0.25.
    [[nodiscard]] Inherited Through(const SceneObject& object) const {
        Inherited next = *this;
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            next.alpha = canvas->IsEnabled() ? alpha : 0;
            next.takesHits = takesHits && canvas->IsEnabled() && canvas->TakesHits();
        }
        if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
            next.alpha *= group->Alpha();
            next.takesHits = next.takesHits && group->TakesHits();
        }
        return next;
    }

    // Leaves out the object itself, because the callers apply `Through` to it. Included here, its
    // group's alpha would count twice.
    [[nodiscard]] static Inherited Above(const SceneObject& object) {
        const SceneObject* parent = object.Parent();
        return parent ? Above(*parent).Through(*parent) : Inherited();
    }
};

/// A canvas with a sorting order has a turn of its own.
bool IsWalkedWithParent(const SceneObject& child) {
    if (!child.IsActive()) {
        return false;
    }
    const auto* canvas = child.GetComponent<Canvas>();
    return !canvas || !canvas->HasSortingOrder();
}

// Rectangles that do not meet give a size of 0, not a negative one. Spans 0 to 10 and 20 to 30
// give low 20 and size max(10 - 20, 0) = 0.
Rect Overlap(Rect a, Rect b) {
    const Vector2 low = glm::max(a.Min(), b.Min());
    const Vector2 size = glm::max(glm::min(a.Max(), b.Max()) - low, 0.0F);
    return {low.x, low.y, size.x, size.y};
}

// Paints the object before its children, and these in order, so that later ones cover earlier
// ones. `clip` is a copy, so a clip narrows it for this subtree and not for the siblings.
void Paint(const SceneObject& object, Inherited above, std::optional<Rect> clip, Painter& painter) {
    const Inherited inherited = above.Through(object);
    // Alpha is only multiplied on the way down, so nothing below could show either.
    if (inherited.alpha <= 0) {
        return;
    }
    if (const auto* clipper = EnabledComponent<Clip>(object)) {
        const Rect bounds = clipper->GetRect().ScreenBounds(painter.GetCamera());
        clip = Overlap(clip.value_or(bounds), bounds);
    }
    // The graphic's own alpha is not inherited: at 0 it skips this graphic, but the children are
    // still painted.
    if (const auto* graphic = EnabledComponent<Graphic>(object); graphic && graphic->Alpha() > 0) {
        painter.Begin(object, inherited.alpha, clip);
        graphic->Paint(painter);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (IsWalkedWithParent(object.Child(i))) {
            Paint(object.Child(i), inherited, clip, painter);
        }
    }
}

// Mirrors `Paint` backwards: the last child first and the object's own graphic at the end, so the
// first hit is the topmost. Being tested at each level, the point must lie in all the clips on the
// way, which matches the overlap that `Paint` builds.
SceneObject* Hit(SceneObject& object, Inherited above, Vector2 point) {
    const Inherited inherited = above.Through(object);
    const auto* clipper = EnabledComponent<Clip>(object);
    if (!inherited.takesHits || (clipper && !clipper->GetRect().ContainsScreenPoint(point))) {
        return nullptr;
    }
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        if (SceneObject* hit = IsWalkedWithParent(child) ? Hit(child, inherited, point) : nullptr) {
            return hit;
        }
    }
    const auto* graphic = EnabledComponent<Graphic>(object);
    return graphic && graphic->TakesHits() && graphic->GetRect().ContainsScreenPoint(point) ? &object
                                                                                            : nullptr;
}

/// With a margin of half a view, since what is on a canvas may stick out of it.
bool IsNearView(const Canvas& canvas, const Camera& camera) {
    Vector3 low(Infinity);
    Vector3 high(-Infinity);
    for (const DrawVertex& corner : Painter::Corners(canvas.GetRect().LocalRect(), {}, {}, {})) {
        const Vector3 seen = camera.WorldToViewportPoint(canvas.Object().LocalToWorld(corner.position));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // The view spans 0 to 1, so half a view more on each side is -0.5 to 1.5. Corners from x = 1.6
    // to 2 are beside it. Corners behind the camera project to misleading places, so a canvas that
    // reaches behind it counts as near, unless it lies there entirely.
    const bool beside = low.x > 1.5F || low.y > 1.5F || high.x < -0.5F || high.y < -0.5F;
    return high.z > 0 && (low.z <= 0 || !beside);
}

// A screen canvas goes with no camera, and one in camera space with its own camera only. A canvas
// in the world can be drawn by several, each by its layer mask and view.
bool IsDrawnBy(const Canvas& root, const Camera* camera) {
    if (root.Space() == CanvasSpace::screen || !camera) {
        return root.Space() == CanvasSpace::screen && !camera;
    }
    if (root.Space() == CanvasSpace::camera) {
        return root.GetCamera() == camera;
    }
    return camera->GetLayerMask().Contains(root.Object().Layer()) && IsNearView(root, *camera);
}

} // namespace

void PaintCanvases(const Camera* camera, DrawList& list) {
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        // A nested canvas takes its space and scale from its root.
        const Canvas& root = *Canvas::RootOf(canvas->Object());
        if (IsDrawnBy(root, camera)) {
            Painter painter(list, camera, root.Space() == CanvasSpace::world ? 0 : root.ScaleFactor());
            Paint(canvas->Object(), Inherited::Above(canvas->Object()), std::nullopt, painter);
        }
    }
}

SceneObject* HitCanvases(Vector2 screenPoint) {
    const std::vector<Canvas*>& canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        SceneObject& object = (*canvas)->Object();
        if (SceneObject* hit =
                (*canvas)->TakesHits() ? Hit(object, Inherited::Above(object), screenPoint) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

bool ShowsOnScreen(const RectTransform& rect) {
    const SceneObject& object = rect.Object();
    const auto* graphic = object.GetComponent<Graphic>();
    if (!object.IsActive() || !Canvas::RootOf(object) || (graphic && !graphic->IsEnabled()) ||
        Inherited::Above(object).Through(object).alpha <= 0) {
        return false;
    }
    const ScreenSize screen = App::Current().GetScreenSize();
    Rect seen = Overlap(rect.ScreenBounds(),
                        {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    // Stops at a canvas with a sorting order, since clips above that do not cut it. The clips are
    // looked up on the parents, as the object's own clip has the same rectangle that `seen` began
    // with.
    for (const SceneObject* inner = &object; inner->Parent() && IsWalkedWithParent(*inner);
         inner = inner->Parent()) {
        if (const auto* clipper = EnabledComponent<Clip>(*inner->Parent())) {
            seen = Overlap(seen, clipper->GetRect().ScreenBounds());
        }
    }
    // Touching an edge is not enough: a rectangle from x = -100 to 0 overlaps the screen with
    // width 0.
    return seen.width > 0 && seen.height > 0;
}

} // namespace Engine
