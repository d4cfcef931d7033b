/*
 * Holds an object's wishes for the layout of its parent, and marks that parent when they change.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/content/Class.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {

void LayoutElement::Describe(Class<LayoutElement>& type) {
    type.Base<Component>();
    type.Field("size", &LayoutElement::preferredSize);
    type.Check([](const LayoutElement& element) {
        return BeyondScreen("size", {element.preferredSize.x, element.preferredSize.y});
    });
    type.Field("grow", &LayoutElement::growth);
    type.Field("ignore", &LayoutElement::ignored);
}

void LayoutElement::SetPreferredSize(Vector2 value) {
    // Stores the new value and compares the old one, so setting the same size again causes no
    // layout.
    if (std::exchange(preferredSize, value) != value) {
        MarkLayout();
    }
}

void LayoutElement::OnEnable() {
    MarkLayout();
}

// The parent must arrange again without these wishes.
void LayoutElement::OnDisable() {
    MarkLayout();
}

// The parent's layout places this object, so that is what gets marked; a root has none.
void LayoutElement::MarkLayout() const {
    if (SceneObject* parent = Object().Parent()) {
        LayoutQueue::Mark(*parent);
    }
}

} // namespace Engine
