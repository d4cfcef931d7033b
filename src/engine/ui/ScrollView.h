#pragma once

#include "engine/content/CallbackList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// Lets the player drag a larger child, its content, behind its own rectangle. Add a Clip to hide the rest.
class ScrollView final : public RectComponent, public virtual IDragHandler {
public:
    static void Describe(Class<ScrollView>& type);

    [[nodiscard]] RectTransform* GetContent() const { return content; }
    /// In its own units a second.
    [[nodiscard]] Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    /// Also gives up a drag, for when that is handed to another object.
    void StopMovement();
    /// It glides on after a fling, springs back from an end or turns to a page.
    [[nodiscard]] bool IsMoving() const;
    /// A touch on a moving list stops it: true when it was moving faster than a finger can follow, and the
    /// touch then presses nothing inside. A list of pages still comes to rest on one, and takes every touch.
    bool CatchPress();

    /// 0..1 on each axis: (0, 1) shows the left and the top of the content.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }

    /// With a page size: the nearest page, from the left or the top.
    [[nodiscard]] int Page() const;
    /// Glides there.
    void GoToPage(int page);

    void Scroll(float wheelSteps);

    /// A drag that is handed to it needs no beginning.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    CallbackList<> DragBegan;
    CallbackList<> Dragged;
    CallbackList<> DragEnded;
    /// It has come to rest on a page.
    CallbackList<int> PageReached;

private:
    /// The anchored positions between which the content leaves no gap.
    struct Range {
        Vector2 min;
        Vector2 max;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    [[nodiscard]] Range Limits() const;
    [[nodiscard]] bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    [[nodiscard]] int PageAxis() const { return horizontal ? 0 : 1; }
    [[nodiscard]] int PageAt(Vector2 position) const;
    [[nodiscard]] float PagePosition(int page) const;
    void Coast(float seconds);
    void GlideToPage(float seconds);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool bounded = true; ///< It springs back from beyond the content's ends.
    bool inertia = true;
    float deceleration = 0.135F; ///< The part of its speed that is left after a second.
    float pageSize = 0;          ///< Above 0, it comes to rest on whole pages.

    Vector2 velocity;
    Vector2 lastPosition;
    Vector2 pointerAtDragStart;
    Vector2 contentAtDragStart;
    bool dragging = false;
    std::optional<int> targetPage;
};

} // namespace Engine
