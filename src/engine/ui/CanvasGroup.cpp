/*
 * Stores a group's fade and switches; of these setters, just the one for interactable tells the
 * controls below about a change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Class.h"
#include "engine/ui/pointer/Control.h"

namespace Engine {

void CanvasGroup::Describe(Class<CanvasGroup>& type) {
    type.Base<Component>();
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("takesHits", &CanvasGroup::takesHits);
    type.Action("SetAlpha", &CanvasGroup::SetAlpha);
    type.Action("SetInteractable", &CanvasGroup::SetInteractable);
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) {
        // The field already holds the new value, so controls that consult it while refreshing see
        // the change.
        for (Control* control : GetComponentsInChildren<Control>()) {
            control->RefreshLook();
        }
    }
}

} // namespace Engine
