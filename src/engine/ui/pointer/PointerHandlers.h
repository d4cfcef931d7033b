#pragma once

#include "engine/scene/Component.h"

// An event goes to the object that was hit or, failing that, to its nearest ancestor with an enabled handler
// of the kind, and reaches all such handlers there. Only hovering reaches every ancestor.
namespace Engine {

enum class PointerButton { left, right, middle };

struct PointerEvent {
    PointerButton button = PointerButton::left;
    Vector2 position; ///< Screen pixels, as are the next two.
    Vector2 pressPosition;
    Vector2 delta; ///< Since the last frame.
    Ref<SceneObject> hit;
    /// Who gets the drag's next steps and its end. A handler hands the drag over by changing it.
    Ref<SceneObject> dragTarget;
};

class IPointerHoverHandler : public virtual Component {
public:
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}
};

class IPressHandler : public virtual Component {
public:
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    /// The press is over: released anywhere, or taken away by another object's drag.
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
    /// Released over the object on which it was pressed.
    virtual void OnPointerClick(PointerEvent& /*event*/) {}
};

class IDragHandler : public virtual Component {
public:
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

/// The object that handles events of a kind for `object`: itself or an ancestor. Null when there is none.
template <class Handler> [[nodiscard]] SceneObject* NearestHandler(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && As<Handler>(component.get())) {
                return object;
            }
        }
    }
    return nullptr;
}

} // namespace Engine
