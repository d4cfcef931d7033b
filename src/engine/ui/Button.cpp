/*
 * Turns a tap or a call of Click into one invocation of Clicked, provided the control is usable
 * then.
 */
#include "engine/ui/Button.h"

#include "engine/content/Class.h"

namespace Engine {

void Button::Describe(Class<Button>& type) {
    type.Base<Control>();
    type.Field("onClick", &Button::Clicked);
    type.Action("Click", &Button::Click);
}

void Button::Click() {
    if (IsUsable()) {
        Clicked.Invoke();
    }
}

void Button::OnTapped() {
    Click();
}

} // namespace Engine
