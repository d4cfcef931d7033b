#pragma once

#include "engine/content/Codec.h"

namespace Engine {

class Camera;

/// Distances inwards from four edges. In content: one number, [sides, ends] or [left, top, right, bottom].
struct Insets {
    Vector2 min; ///< Left and bottom.
    Vector2 max; ///< Right and top.

    [[nodiscard]] Vector2 Total() const { return min + max; }
    [[nodiscard]] Rect Inside(Rect outer) const;
    bool operator==(const Insets&) const = default;
};
void ReadValue(Insets& value, const ContentNode& node, ContentReader& reader);

/// How far content may place, size, pad or space an element, in canvas units either way: twice the longer
/// side of the canvas's reference. Nothing beyond it shows on any screen, and a layout that holds it pushes
/// all else off.
inline constexpr float FarthestOnScreen = 4000;
/// Empty, or why one of the values of that field is more than a screen can hold.
[[nodiscard]] std::string BeyondScreen(std::string_view field, std::initializer_list<float> values);

/// Where a rectangle is tied to its parent's, in fractions of that. It stretches along an axis on which the
/// two differ. In content: a name such as `top` or `fillBottom`, [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Vector2 min{0.5F, 0.5F};
    Vector2 max{0.5F, 0.5F};

    [[nodiscard]] bool Stretches(int axis) const { return min[axis] != max[axis]; }
    [[nodiscard]] Vector2 Center() const { return (min + max) / 2.0F; }
    bool operator==(const Anchors&) const = default;
};
void ReadValue(Anchors& value, const ContentNode& node, ContentReader& reader);

/// Where a rectangle lies against its parent's and how large it is, as content gives it: what a layout that
/// follows the screen's shape takes away and puts back.
struct RectPlacement {
    static void Describe(Class<RectPlacement>& type);

    Anchors anchors;
    std::optional<Vector2> pivot;
    Vector2 pos{0, 0};
    Vector2 size{100, 100}; ///< Along the axes that do not stretch.
    Insets margin;          ///< Along those that do.
};

/// Empty, or why one of the placement's lengths is more than a screen can hold.
[[nodiscard]] std::string PlacementBeyondScreen(const RectPlacement& place);

/// Gives its object a rectangle that is placed against its parent's.
///
/// The object's own position is the pivot, so moving the object moves the rectangle and the other way round;
/// z, rotation and scale are the object's alone. Along a stretched axis the margins count and the size does
/// not; along any other it is the reverse.
class RectTransform final : public Component {
public:
    static void Describe(Class<RectTransform>& type);
    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    [[nodiscard]] Anchors GetAnchors() const { return anchors; }
    void SetAnchors(Anchors value);
    /// In fractions of its own size. Unless one is set, it lies where the anchors do.
    [[nodiscard]] Vector2 Pivot() const { return pivot.value_or(anchors.Center()); }
    void SetPivot(Vector2 value);
    [[nodiscard]] Insets Margin() const { return margin; }

    /// The pivot's distance from where the anchors put it.
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    /// The real size, stretched or not.
    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }
    void SetSize(Vector2 value);
    void SetSize(int axis, float value);
    void SetWidth(float value) { SetSize(0, value); }
    void SetHeight(float value) { SetSize(1, value); }
    /// In its object's own space.
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] RectTransform* ParentRect() const;

    // These go through the camera of the canvas that it is on, or through `camera` when one is given. A point
    // outside the bounds is fine; there is no answer only when the view misses the rectangle's plane.
    [[nodiscard]] std::optional<Vector3> ScreenToWorld(Vector2 point, const Camera* camera = nullptr) const;
    [[nodiscard]] std::optional<Vector2> ScreenToLocal(Vector2 point, const Camera* camera = nullptr) const;
    [[nodiscard]] Vector2 LocalToScreen(Vector2 point, const Camera* camera = nullptr) const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 point, const Camera* camera = nullptr) const;
    /// The smallest upright rectangle of pixels around it.
    [[nodiscard]] Rect ScreenBounds(const Camera* camera = nullptr) const;

    [[nodiscard]] RectPlacement Placement() const;
    void SetPlacement(const RectPlacement& value);

    /// For layouts: covers `length` from `start` along one axis of the parent's space.
    void SetSpan(int axis, float start, float length);

private:
    /// An anchored position with the local position that it last gave, which shows when the object has been
    /// moved by other means.
    struct Offset {
        Vector2 anchored;
        Vector2 local;

        friend void ReadValue(Offset& value, const ContentNode& node, ContentReader& reader) {
            ReadValue(value.anchored, node, reader);
        }
    };

    void OnWake() override;
    void OnParentChanged() override;

    [[nodiscard]] Vector2 AnchorPoint() const;
    [[nodiscard]] const Camera* ViewCamera(const Camera* given) const;
    /// Moves the object to where the fields say, and the descendants too if the rectangle has changed.
    void Place();

    Anchors anchors;
    std::optional<Vector2> pivot;
    Offset offset;
    Vector2 size{100, 100};
    Insets margin;
    std::optional<Rect> placedRect;
};

/// The base of components that work on their object's rectangle.
class RectComponent : public virtual Component {
public:
    [[nodiscard]] RectTransform& GetRect() const;

private:
    mutable Ref<RectTransform> rect;
};

} // namespace Engine
