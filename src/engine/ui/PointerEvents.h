#pragma once

#include "engine/content/CallbackList.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

/// Offers the hovering and the presses on its object to content, and to code that is not on that object.
class PointerEvents final : public virtual IPointerHoverHandler, public virtual IPressHandler {
public:
    static void Describe(Class<PointerEvents>& type);

    CallbackList<> Entered;
    CallbackList<> Exited;
    CallbackList<> Pressed;
    CallbackList<> Released;
    CallbackList<> Clicked;

private:
    void OnPointerEnter(PointerEvent& /*event*/) override { Entered.Invoke(); }
    void OnPointerExit(PointerEvent& /*event*/) override { Exited.Invoke(); }
    void OnPointerDown(PointerEvent& /*event*/) override { Pressed.Invoke(); }
    void OnPointerUp(PointerEvent& /*event*/) override { Released.Invoke(); }
    void OnPointerClick(PointerEvent& /*event*/) override { Clicked.Invoke(); }
};

} // namespace Engine
