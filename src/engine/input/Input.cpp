/*
 * The InputFeed functions only append events to a queue. Once a frame, in the input phase,
 * BeginFrame folds as many of them as fit into one snapshot, which the Input functions then read.
 * An event that would hide a change of the same frame stops the folding, and it and all behind it
 * wait in order. The first finger also presses the left mouse button, so that code written for a
 * mouse works with touch.
 */
#include "engine/input/Input.h"

#include "engine/app/App.h"
#include "engine/core/AppStatic.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <variant>

namespace Engine {

namespace {

constexpr float MotionPerPixel = 0.1F;
constexpr float ReferenceSide = 1080;
constexpr float AxisPerNotch = 0.1F;

struct MouseMoved {
    Vector2 position;
};
struct KeyChanged {
    KeyCode key;
    bool held;
};
struct Scrolled {
    float notches;
};
struct TextTyped {
    std::string text;
};
struct AllReleased {};
using DeviceEvent = std::variant<MouseMoved, KeyChanged, Scrolled, TextTyped, Touch, AllReleased>;

using Keys = std::bitset<KeyCodeCount>;

// A negative key turns into a huge index, so the one comparison refuses both ends of the range.
bool Has(const Keys& keys, KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < keys.size() && keys[index];
}

// Relies on the mouse buttons standing in a row in KeyCode: button 2 gives MouseMiddle. An unknown
// button gives None, which SetKey never lets into the queue.
KeyCode KeyOfButton(int button) {
    const bool known = button >= 0 && button < Input::ButtonCount;
    return known ? static_cast<KeyCode>(static_cast<int>(KeyCode::MouseLeft) + button) : KeyCode::None;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::ended || touch.phase == TouchPhase::canceled;
}

/// Folds the queue of events into one snapshot a frame. Each Take refuses an event that would hide an earlier
/// one of the same frame, and the rest of the queue then waits for the next.
struct Devices {
    // What belongs to one frame is cleared, while `held`, the position and the fingers still down
    // carry over.
    void BeginFrame() {
        changed.reset();
        repeated.reset();
        scroll = 0;
        text.clear();
        buttonChanged = false;
        // A touch that is over has been shown for its one frame by now.
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) {
            touch = {touch.id, TouchPhase::stationary, touch.position, {}};
        }
        // Must come before the queue is read, so that the delta spans all moves taken in this
        // frame.
        lastPosition = position;
        const auto take = [this](const auto& event) { return Take(event); };
        // A refused event stays at the front, to be tried first in the next frame.
        while (!queue.empty() && std::visit(take, queue.front())) {
            queue.pop_front();
        }
    }

    bool Take(const MouseMoved& event) {
        // A move after a press or release waits, so that the position read in that frame is where
        // the button changed.
        if (buttonChanged) {
            return false;
        }
        position = event.position;
        pointerIsTouch = false;
        return true;
    }

    // Indexes the sets unchecked, which is why SetKey keeps keys out of range from the queue.
    bool Take(const KeyChanged& event) {
        const auto index = static_cast<std::size_t>(event.key);
        // A second change of the same key waits: press, release and press again take three frames.
        if (changed[index]) {
            return false;
        }
        // A press of a key that is held already is a repeat; a release of one that is up is used
        // up without effect.
        if (held[index] == event.held) {
            repeated[index] = event.held;
            return true;
        }
        held[index] = event.held;
        changed[index] = true;
        // The mouse buttons are the last enumerators, so this holds for them alone.
        if (event.key >= KeyCode::MouseLeft) {
            buttonChanged = true;
            // A press starts the delta afresh. Otherwise a finger lifted at (100, 100) and put
            // down at (500, 300) would seem to drag by (400, 200).
            lastPosition = event.held ? position : lastPosition;
        }
        return true;
    }

    bool Take(const Scrolled& event) {
        scroll += event.notches;
        return true;
    }

    bool Take(const TextTyped& event) {
        text += event.text;
        return true;
    }

    bool Take(const Touch& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // A finger that is not listed counts only when it begins. Its other events are used up
            // without effect, such as moves that still arrive after ReleaseAll has canceled it.
            return event.phase != TouchPhase::began || Begin(event);
        }
        // Waits, so that `began` and the end of a touch are each seen for a frame.
        if (touch->phase == TouchPhase::began || IsOver(*touch)) {
            return false;
        }
        // Moves of one frame add up: from x = 10 to 14 and then 20, the delta is 4, then 4 + 20 -
        // 14 = 10.
        const TouchPhase phase = IsOver(event) ? event.phase : TouchPhase::moved;
        *touch = {event.id, phase, event.position, touch->delta + event.position - touch->position};
        if (event.id == pointerFinger) {
            position = event.position;
            if (IsOver(event)) {
                Take(KeyChanged{KeyCode::MouseLeft, false});
                pointerFinger.reset();
            }
        }
        return true;
    }

    bool Begin(const Touch& touch) {
        // Touches that are over may still be listed for their last frame, so they are passed over;
        // an empty list passes as well. A finger that lands beside another is only listed and
        // leaves the pointer alone.
        if (std::ranges::all_of(touches, IsOver)) {
            // If the finger before it was lifted in this same frame, the new press has to wait
            // until that release has been seen.
            if (buttonChanged) {
                return false;
            }
            pointerFinger = touch.id;
            pointerIsTouch = true;
            position = touch.position;
            Take(KeyChanged{KeyCode::MouseLeft, true});
        }
        touches.push_back(touch);
        return true;
    }

    bool Take(const AllReleased& /*event*/) {
        // A key that went down in this very frame must be seen as down before it is let go.
        if ((changed & held).any()) {
            return false;
        }
        // Has to come before `held` is cleared, as it marks the keys that go up.
        changed |= held;
        held.reset();
        pointerFinger.reset();
        for (Touch& touch : touches) {
            touch.phase = IsOver(touch) ? touch.phase : TouchPhase::canceled;
        }
        // Holds back mouse moves and a new pointer finger until the next frame, whether or not a
        // button was held.
        buttonChanged = true;
        return true;
    }

    std::deque<DeviceEvent> queue;
    Keys held;
    Keys changed;
    Keys repeated;
    bool buttonChanged = false;
    Vector2 position;
    Vector2 lastPosition;
    bool pointerIsTouch = true; ///< Until a mouse shows itself, nothing is hovered over.
    std::optional<int> pointerFinger;
    std::vector<Touch> touches;
    float scroll = 0;
    std::string text;
    bool typing = false;
};

AppStatic<Devices> devices;

float KeyAxis(KeyCode less, KeyCode alsoLess, KeyCode more, KeyCode alsoMore) {
    using Input::KeyHeld;
    // Opposite directions cancel out, and two keys for the same direction count once: LeftArrow
    // with D gives 1 - 1 = 0.
    return (KeyHeld(more) || KeyHeld(alsoMore) ? 1.0F : 0) - (KeyHeld(less) || KeyHeld(alsoLess) ? 1.0F : 0);
}

} // namespace

namespace Input {

bool ButtonDown(int button) {
    return KeyDown(KeyOfButton(button));
}
bool ButtonHeld(int button) {
    return KeyHeld(KeyOfButton(button));
}
bool ButtonUp(int button) {
    return KeyUp(KeyOfButton(button));
}
Vector2 PointerPosition() {
    return devices->position;
}
Vector2 PointerDelta() {
    return devices->position - devices->lastPosition;
}
bool PointerIsTouch() {
    return devices->pointerIsTouch;
}
float Scroll() {
    return devices->scroll;
}
std::span<const Touch> Touches() {
    return devices->touches;
}

Vector2 PointerMotion() {
    const ScreenSize screen = App::Current().GetScreenSize();
    const auto shorterSide = static_cast<float>(std::min(screen.width, screen.height));
    // On a screen whose shorter side is 540, 10 pixels give 10 * 0.1 * 1080 / 540 = 2.
    return PointerDelta() * (MotionPerPixel * ReferenceSide / shorterSide);
}

bool KeyDown(KeyCode key) {
    // A key changes at most once a frame, so its state now tells which way it went, and KeyDown
    // and KeyUp exclude each other.
    return Has(devices->changed, key) && KeyHeld(key);
}
bool KeyHeld(KeyCode key) {
    return Has(devices->held, key);
}
bool KeyUp(KeyCode key) {
    return Has(devices->changed, key) && !KeyHeld(key);
}
bool KeyTyped(KeyCode key) {
    return KeyDown(key) || Has(devices->repeated, key);
}

float GetAxis(std::string_view name) {
    if (name == "Horizontal") {
        return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    }
    if (name == "Vertical") {
        return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    }
    if (name == "Mouse ScrollWheel") {
        return Scroll() * AxisPerNotch;
    }
    if (name == "Mouse X" || name == "Mouse Y") {
        return name == "Mouse X" ? PointerMotion().x : PointerMotion().y;
    }
    throw std::invalid_argument(Format("There is no input axis '{0}'", name));
}

const std::string& TypedText() {
    return devices->text;
}
bool IsTyping() {
    return devices->typing;
}
void SetTyping(bool typing) {
    devices->typing = typing;
}

} // namespace Input

namespace InputFeed {

void MoveMouse(Vector2 position) {
    devices->queue.emplace_back(MouseMoved{position});
}
void SetButton(int button, bool held) {
    SetKey(KeyOfButton(button), held);
}
void Scroll(float notches) {
    devices->queue.emplace_back(Scrolled{notches});
}
void Type(std::string_view text) {
    devices->queue.emplace_back(TextTyped{std::string(text)});
}
void ReleaseAll() {
    devices->queue.emplace_back(AllReleased{});
}

void SetKey(KeyCode key, bool held) {
    if (key > KeyCode::None && static_cast<int>(key) < KeyCodeCount) {
        devices->queue.emplace_back(KeyChanged{key, held});
    }
}

void TouchDown(int id, Vector2 position) {
    devices->queue.emplace_back(Touch{id, TouchPhase::began, position});
}
void TouchMove(int id, Vector2 position) {
    devices->queue.emplace_back(Touch{id, TouchPhase::moved, position});
}
void TouchUp(int id, Vector2 position) {
    devices->queue.emplace_back(Touch{id, TouchPhase::ended, position});
}

} // namespace InputFeed

void InstallInput(App& app) {
    // The queue is read nowhere else, so what is fed after this phase shows one frame later.
    app.On(Phase::input, [] { devices->BeginFrame(); });
}

} // namespace Engine
