/*
 * Reads the pointer once per call of Route and turns it into hover, press, drag, click and scroll
 * events for scene objects. Each button has its own gesture, which remembers from press to release
 * who was pressed, who takes the drag and whether dragging has begun. The selected object and the
 * hovered chain are shared by all buttons. Handlers may destroy or disable objects, so what is
 * kept between events is held by reference, and Send checks each component just before its call.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/app/App.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/pointer/Control.h"

#include <algorithm>

namespace Engine {

namespace {

/// A press becomes a drag beyond this part of the screen's shorter side: about a millimetre on a phone, which
/// a tapping finger stays within.
constexpr float DragThreshold = 0.015F;

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!object) {
        return;
    }
    for (Handler* handler : object->GetComponents<Handler>()) {
        // An earlier handler in the list may have destroyed or disabled this one.
        if (handler->Exists() && handler->IsActiveAndEnabled()) {
            Faults::Guard([&] { (handler->*method)(event); },
                          [&] {
                              return Format("{0} on '{1}', at a pointer event", handler->ClassName(),
                                            object->Name());
                          });
        }
    }
}

// The shorter side makes the distance the same in both orientations: on a screen of 1080 by 1920
// it is 0.015 * 1080 = 16.2 pixels.
bool HasLeftPressPosition(const PointerEvent& event) {
    const ScreenSize screen = App::Current().GetScreenSize();
    return Distance(event.position, event.pressPosition) >
           DragThreshold * static_cast<float>(std::min(screen.width, screen.height));
}

/// Stops every list around the object that is still moving: true when one was, and the press is then for the
/// list alone.
bool StopsAList(SceneObject* object) {
    bool caught = false;
    for (; object; object = object->Parent()) {
        for (ScrollView* view : object->GetComponents<ScrollView>()) {
            // CatchPress stands before the old result, so that it is still called for outer lists
            // after an inner one has been caught.
            caught = (view->IsActiveAndEnabled() && view->CatchPress()) || caught;
        }
    }
    return caught;
}

// A touch taken away by the system, or an app that has lost the focus, ends the press without a
// click.
bool WasCanceled() {
    return std::ranges::count(Input::Touches(), TouchPhase::canceled, &Touch::phase) != 0 ||
           !App::Current().IsFocused();
}

} // namespace

PointerRouter& PointerRouter::Current() {
    static AppStatic<PointerRouter> router;
    return *router;
}

void PointerRouter::Route() {
    const Vector2 position = Input::PointerPosition();
    // A mouse is always somewhere, but a finger only while it touches. The frame in which it lifts
    // still counts, because Release needs to know what lies under it.
    const bool present = !Input::PointerIsTouch() || Input::ButtonHeld(0) || Input::ButtonUp(0);
    const Ref<SceneObject> hit = present ? Ui::HitTest(position) : nullptr;
    overInterface = hit != nullptr;
    if (selected && !selected->IsActive()) {
        Select(nullptr);
    }
    Hover(hit, {.position = position, .delta = Input::PointerDelta(), .hit = hit});

    // The index doubles as the PointerButton value, so the gestures must stay in the order of that
    // enumeration.
    for (int button = 0; Gesture & gesture : gestures) {
        gesture.event.button = static_cast<PointerButton>(button);
        gesture.event.position = position;
        gesture.event.delta = Input::PointerDelta();
        gesture.event.hit = hit;
        if (Input::ButtonDown(button)) {
            Press(gesture);
        } else if (Input::ButtonHeld(button)) {
            Drag(gesture);
        } else if (Input::ButtonUp(button)) {
            // Movement in the very frame of the release still counts. It may even start the drag,
            // which can take the press away and with it the click.
            Drag(gesture);
            Release(gesture);
        }
        ++button;
    }

    if (const SceneObject* view = Input::Scroll() != 0 ? NearestHandler<ScrollView>(hit) : nullptr) {
        view->GetComponent<ScrollView>()->Scroll(Input::Scroll());
    }
}

SceneObject* PointerRouter::Selected() const {
    return selected && selected->IsActive() ? selected.Get() : nullptr;
}

void PointerRouter::Select(SceneObject* object) {
    // The new selection is in place before the old control hears of it, so OnDeselected already
    // sees the new state. Selecting the same object again tells nobody.
    const Ref<SceneObject> old = std::exchange(selected, object);
    if (auto* control = old && old != object ? old->GetComponent<Control>() : nullptr) {
        control->OnDeselected();
    }
}

void PointerRouter::Hover(SceneObject* hit, PointerEvent event) {
    // The hit is tested by itself, since a front object destroyed meanwhile could pass for a null
    // hit, and its ancestors would then miss their exit.
    if (hovered.empty() ? !hit : hit && hovered.front() == hit) {
        return;
    }
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = hit; object; object = object->Parent()) {
        chain.emplace_back(object);
    }
    const std::vector<Ref<SceneObject>> old = std::exchange(hovered, chain);
    // Only the difference between the chains gets events. When the pointer moves from one button
    // to another in the same panel, the buttons get an exit and an enter and the panel gets
    // neither.
    for (const Ref<SceneObject>& object : old) {
        if (std::count(chain.begin(), chain.end(), object) == 0) {
            Send(object, &IPointerHoverHandler::OnPointerExit, event);
        }
    }
    for (const Ref<SceneObject>& object : chain) {
        if (std::count(old.begin(), old.end(), object) == 0) {
            Send(object, &IPointerHoverHandler::OnPointerEnter, event);
        }
    }
}

void PointerRouter::Press(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    event.pressPosition = event.position;
    // Set before the lists are stopped, so that the press that catches a moving list can go on to
    // drag it.
    event.dragTarget = NearestHandler<IDragHandler>(event.hit);
    gesture.dragging = false;
    if (StopsAList(event.hit)) {
        // A tap meant for a row that was gliding by would land on another.
        gesture.pressed = nullptr;
        Select(nullptr);
        return;
    }
    gesture.pressed = NearestHandler<IPressHandler>(event.hit);

    SceneObject* holder = NearestHandler<Control>(event.hit);
    // A press on anything without a usable control clears the selection.
    Select(holder && holder->GetComponent<Control>()->IsUsable() ? holder : nullptr);
    Send(gesture.pressed, &IPressHandler::OnPointerDown, event);
}

void PointerRouter::Drag(Gesture& gesture) {
    PointerEvent& event = gesture.event;
    if (!event.dragTarget || event.delta == Vector2()) {
        return;
    }
    if (!gesture.dragging && HasLeftPressPosition(event)) {
        gesture.dragging = true;
        Send(event.dragTarget, &IDragHandler::OnBeginDrag, event);
    }
    if (gesture.dragging) {
        // When the drag belongs to another object, as when a button in a list is pulled along with
        // it, the button's press ends here and no click follows. An object that handles both keeps
        // its press and may still be clicked after the drag.
        if (gesture.pressed != event.dragTarget) {
            Send(std::exchange(gesture.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
        Send(event.dragTarget, &IDragHandler::OnDrag, event);
    }
}

void PointerRouter::Release(Gesture& gesture) {
    // The gesture is cleared before any handler runs, and the events go out from the copy.
    Gesture ended = std::exchange(gesture, {});
    // Decided before OnPointerUp, whose handlers may change what lies under the pointer. If the
    // press was taken away and nothing there handles presses, both sides are null, and Send then
    // does nothing.
    const bool clicked = NearestHandler<IPressHandler>(ended.event.hit) == ended.pressed && !WasCanceled();
    Send(ended.pressed, &IPressHandler::OnPointerUp, ended.event);
    if (clicked) {
        Send(ended.pressed, &IPressHandler::OnPointerClick, ended.event);
    }
    if (ended.dragging) {
        Send(ended.event.dragTarget, &IDragHandler::OnEndDrag, ended.event);
    }
}

} // namespace Engine
