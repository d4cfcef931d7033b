#pragma once

#include "engine/input/Input.h"
#include "engine/ui/pointer/PointerHandlers.h"

#include <array>

namespace Engine {

/// Turns each frame's pointer into the events of PointerHandlers.h, and keeps the selected element.
class PointerRouter {
public:
    [[nodiscard]] static PointerRouter& Current();

    void Route();

    [[nodiscard]] bool IsOverInterface() const { return overInterface; }
    [[nodiscard]] SceneObject* Selected() const;
    void Select(SceneObject* object);

private:
    /// One button, from down to up.
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> pressed;
        bool dragging = false;
    };

    void Hover(SceneObject* hit, PointerEvent event);
    void Press(Gesture& gesture);
    static void Drag(Gesture& gesture);
    static void Release(Gesture& gesture);

    std::array<Gesture, Input::ButtonCount> gestures;
    std::vector<Ref<SceneObject>> hovered; ///< What the pointer is over and its ancestors, innermost first.
    Ref<SceneObject> selected;
    bool overInterface = false;
};

} // namespace Engine
