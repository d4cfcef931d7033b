/*
 * Moves a content rectangle behind a view by drag, wheel, flick or page. The drag handlers set the
 * content's position directly, and `OnLateFrame` measures their velocity, then glides to a target
 * page or coasts once the finger is off. `StopMovement` clears the velocity, the drag and the
 * target page that these share, and runs before a drag, a wheel step or a set position takes over.
 * `Limits` gives the range of positions that the rest clamp to.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Class.h"
#include "engine/core/Time.h"
#include "engine/ui/Ui.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float SpringSeconds = 0.1F;
/// Units a second, below which it stops: slower, it would creep on for a second more, hardly to be seen, and
/// a tap in that time would only stop it.
constexpr float RestingSpeed = 20;
/// Units a second, below which a press stops the list and goes on to what it is on: a row moves a few units
/// under a tap at that speed, where a list that only stopped left a tap on a row that hardly moved lost.
constexpr float PressThroughSpeed = 240;
constexpr float RestingDistance = 0.5F;
constexpr float FlickSeconds = 0.15F;  ///< How far ahead a flick is followed to choose its page.
constexpr float WheelStep = 120;       ///< Units for each notch.
constexpr float VelocityResponse = 15; ///< A second; lower evens out more of a finger's jitter.

/// The further the content is pulled past its end, the less it follows.
float Resisted(float overshoot, float viewSize) {
    constexpr float Give = 0.55F;
    // Approaches the view's size but never reaches it: in a view of 400, a pull of 100 past the
    // end shows as about 48. The lower bound of 1 keeps an empty view from dividing by 0.
    return overshoot * Give / (1 + std::abs(overshoot) * Give / std::max(viewSize, 1.0F));
}

/// True once it has come to rest at the goal.
bool Spring(float& position, float goal, float& velocity, float seconds) {
    position = SmoothDamp(position, goal, velocity, SpringSeconds, seconds);
    // Only the distance counts, not the speed; within half a unit it snaps to the goal and drops
    // what velocity is left.
    if (std::abs(position - goal) > RestingDistance) {
        return false;
    }
    position = goal;
    velocity = 0;
    return true;
}

} // namespace

void ScrollView::Describe(Class<ScrollView>& type) {
    type.Base<Component>();
    type.Field("content", &ScrollView::content).Required();
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("bounded", &ScrollView::bounded);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("deceleration", &ScrollView::deceleration);
    type.Field("pageSize", &ScrollView::pageSize);
    type.Field("onBeginDrag", &ScrollView::DragBegan);
    type.Field("onDrag", &ScrollView::Dragged);
    type.Field("onEndDrag", &ScrollView::DragEnded);
    type.Field("onPage", &ScrollView::PageReached);
    type.Action("ScrollToStart", &ScrollView::ScrollToStart);
    type.Action("GoToPage", &ScrollView::GoToPage);
}

void ScrollView::StopMovement() {
    velocity = {};
    dragging = false;
    targetPage.reset();
}

bool ScrollView::IsMoving() const {
    // A pending page counts as movement at any speed, whereas a held list does not.
    return !dragging && (targetPage || Length(velocity) >= RestingSpeed);
}

bool ScrollView::CatchPress() {
    if (!IsMoving()) {
        return false;
    }
    if (pageSize > 0) {
        velocity = {};
        // A paged list must not stay between two pages, so it is sent to the nearest one and the
        // press is used up.
        targetPage = Page();
        return true;
    }
    // Measured before `StopMovement` clears the velocity. At 100 units a second the list stops and
    // the press still goes on; at 500 the press only stops it.
    const bool slow = Length(velocity) < PressThroughSpeed;
    StopMovement();
    return !slow;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Range range = Limits();
    // x runs from 0 at the left end to 1 at the right, and y from 1 at the top to 0 at the bottom.
    // The bounds are swapped for x because content moves left as the view goes right.
    const Vector2 position = content->AnchoredPosition();
    return {InverseLerp(range.max.x, range.min.x, position.x),
            1 - InverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    StopMovement();
    // The limits depend on the content's size, which a waiting layout may still change.
    Ui::LayOutNow();
    const Range range = Limits();
    Vector2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            position[axis] = Lerp(range.max[axis], range.min[axis], value[axis]);
        }
    }
    content->SetAnchoredPosition(position);
}

int ScrollView::Page() const {
    return PageAt(content->AnchoredPosition());
}

void ScrollView::GoToPage(int page) {
    // Only sets the goal; the following frames glide there, starting from the velocity at hand. A
    // page past the last is clamped in `PagePosition`.
    targetPage = page;
}

void ScrollView::Scroll(float wheelSteps) {
    StopMovement();
    const int axis = vertical ? 1 : 0;
    if (pageSize > 0) {
        // One page for a call, however many notches it brings. Counting starts at the page now in
        // view, as `StopMovement` has dropped any earlier target.
        GoToPage(std::max(0, Page() + (wheelSteps < 0 ? 1 : -1)));
    } else if (bounded) {
        const Range range = Limits();
        Vector2 position = content->AnchoredPosition();
        // Negative steps lead towards the end on either axis: up for vertical content, left for
        // horizontal. One notch moves it 120 units, without inertia.
        position[axis] += (vertical ? -wheelSteps : wheelSteps) * WheelStep;
        position[axis] = Clamp(position[axis], range.min[axis], range.max[axis]);
        content->SetAnchoredPosition(position);
    }
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vector2> point = GetRect().ScreenToLocal(event.position);
    if (event.button != PointerButton::left || !point) {
        return;
    }
    StopMovement();
    dragging = true;
    // Kept in the view's space and not the content's, which moves under the finger.
    pointerAtDragStart = *point;
    contentAtDragStart = lastPosition = content->AnchoredPosition();
    DragBegan.Invoke();
}

void ScrollView::OnDrag(PointerEvent& event) {
    // An earlier handler on this object may have handed the drag on.
    if (event.button != PointerButton::left || event.dragTarget != &Object()) {
        return;
    }
    // A drag that another handler passed on has had no beginning here, so it starts with this
    // event.
    if (!dragging) {
        OnBeginDrag(event);
    }
    const std::optional<Vector2> point = GetRect().ScreenToLocal(event.position);
    if (!point) {
        return;
    }
    const Range range = Limits();
    Vector2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) {
            // Reckoned from where the drag began and not from the last event, so that the
            // resistance is applied once and does not build up.
            const float pulled = contentAtDragStart[axis] + (*point)[axis] - pointerAtDragStart[axis];
            const float inside = bounded ? Clamp(pulled, range.min[axis], range.max[axis]) : pulled;
            position[axis] = inside + Resisted(pulled - inside, GetRect().Size()[axis]);
        }
    }
    content->SetAnchoredPosition(position);
    Dragged.Invoke();
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    // Clears the flag as it tests it, so a drag that was stopped meanwhile does not report an end.
    if (event.button != PointerButton::left || !std::exchange(dragging, false)) {
        return;
    }
    if (pageSize > 0) {
        // The flick is followed 0.15 seconds ahead but goes one page at most. With pages of 400, a
        // release 100 past page 0 at 1500 units a second looks ahead to 325, which rounds to page
        // 1.
        const int nearest = Page();
        GoToPage(
            Clamp(PageAt(content->AnchoredPosition() + velocity * FlickSeconds), nearest - 1, nearest + 1));
    } else if (!inertia) {
        velocity = {};
    }
    DragEnded.Invoke();
}

void ScrollView::OnDisable() {
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    // Without time passed there is nothing to move, and the velocity below would divide by 0.
    if (!content || seconds <= 0) {
        return;
    }
    if (dragging) {
        const Vector2 position = content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(lastPosition, position);
        // Blends in part of the newest speed: a frame of 0.02 seconds counts for 0.3, the earlier
        // velocity for the rest.
        velocity = Lerp(velocity, moved / seconds, seconds * VelocityResponse);
    } else if (targetPage) {
        GlideToPage(seconds);
    } else {
        Coast(seconds);
    }
}

ScrollView::Range ScrollView::Limits() const {
    const Rect view = GetRect().LocalRect();
    const auto inView = [&](Vector2 point) {
        return Vector2(Object().WorldToLocal(content->Object().LocalToWorld(Vector3(point, 0))));
    };
    // The present position plus the gap between two edges is the position at which they meet. If a
    // view from -200 to 200 shows content from -200 to 800, x may fall by 600 and not rise.
    // Measuring in the view's space lets the content's scale count.
    const Vector2 position = content->AnchoredPosition();
    Range range{position + view.Max() - inView(content->LocalRect().Max()),
                position + view.Min() - inView(content->LocalRect().Min())};
    // Content that is smaller than the view rests at the left and the top.
    range.min.x = std::min(range.min.x, range.max.x);
    // With both lines the minimum never exceeds the maximum, as the clamping elsewhere needs.
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

int ScrollView::PageAt(Vector2 position) const {
    if (pageSize <= 0) {
        return 0;
    }
    const int axis = PageAxis();
    const Range range = Limits();
    const float inside = Clamp(position[axis], range.min[axis], range.max[axis]);
    // The distance is absolute because horizontal pages lie towards smaller x. With pages of 400,
    // 700 from the first gives 1.75, hence page 2.
    return RoundToInt(std::abs(inside - PagePosition(0)) / pageSize);
}

float ScrollView::PagePosition(int page) const {
    const Range range = Limits();
    const float distance = static_cast<float>(page) * pageSize;
    // Horizontal pages count down from the left end's position, vertical ones up from the top's.
    // The clamp lets a last page that is not full stop at the end.
    return horizontal ? Clamp(range.max.x - distance, range.min.x, range.max.x)
                      : Clamp(range.min.y + distance, range.min.y, range.max.y);
}

void ScrollView::Coast(float seconds) {
    const Range range = Limits();
    const Vector2 start = content->AnchoredPosition();
    Vector2 position = start;
    for (const int axis : {0, 1}) {
        // Taken before the step, so coasting may run past an end; the spring then brings it back
        // in later frames with the velocity it had.
        const float inside = Clamp(position[axis], range.min[axis], range.max[axis]);
        if (!Scrolls(axis)) {
            velocity[axis] = 0;
        } else if (bounded && std::abs(inside - position[axis]) > RestingDistance) {
            Spring(position[axis], inside, velocity[axis], seconds);
        } else {
            // `deceleration` is the share of the speed left after a second, so the power makes the
            // slowing independent of the frame rate: 0.25 leaves half after 0.5 seconds.
            velocity[axis] *= std::abs(velocity[axis]) < RestingSpeed ? 0 : std::pow(deceleration, seconds);
            position[axis] += velocity[axis] * seconds;
        }
    }
    if (position != start) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollView::GlideToPage(float seconds) {
    const int axis = PageAxis();
    // Worked out anew every frame, so the glide follows limits that change on the way.
    const float goal = PagePosition(*targetPage);
    Vector2 position = content->AnchoredPosition();
    const bool arrived = Spring(position[axis], goal, velocity[axis], seconds);
    content->SetAnchoredPosition(position);
    if (arrived) {
        // Stopping comes before the callback, so that a page which a listener asks for there is
        // not cleared again. The page reported is the one reached, which may be lower than the one
        // asked for.
        StopMovement();
        PageReached.Invoke(Page());
    }
}

} // namespace Engine
