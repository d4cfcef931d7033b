/*
 * In the interface events phase, a ray from the main camera through the pointer finds an object,
 * which is compared with the one remembered from before. Handlers are called only on a change:
 * exit on the old object, then enter on the new one.
 */
#include "engine/input/ColliderHover.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/collision/Physics.h"
#include "engine/input/IColliderHoverHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {

AppStatic<Ref<SceneObject>> hovered;

SceneObject* FindUnderPointer() {
    const Camera* camera = Camera::Main();
    const Vector2 pointer = Input::PointerPosition();
    // A lifted finger leaves its last position behind, which must not count as hovering.
    const bool lifted = Input::PointerIsTouch() && !Input::ButtonHeld(0);
    if (!camera || lifted || !camera->PixelRect().Contains(pointer)) {
        return nullptr;
    }
    const std::optional<RaycastHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(pointer), camera->FarPlane());
    return hit ? &hit->collider->Object() : nullptr;
}

void Tell(SceneObject* object, void (IColliderHoverHandler::*hook)()) {
    if (!object) {
        return;
    }
    for (IColliderHoverHandler* handler : object->GetComponents<IColliderHoverHandler>()) {
        // An earlier handler's hook may have destroyed this one.
        if (handler->Exists()) {
            Faults::Guard([&] { (handler->*hook)(); }, [&] { return "hovering over " + object->Path(); });
        }
    }
}

} // namespace

void InstallColliderHover(App& app) {
    app.On(Phase::interfaceEvents, [] {
        if (SceneObject* found = FindUnderPointer(); found != (*hovered).Get()) {
            // The new object is stored before the exit hooks run, and read again for the enter
            // hooks.
            Tell(std::exchange(*hovered, found), &IColliderHoverHandler::OnHoverExit);
            Tell(*hovered, &IColliderHoverHandler::OnHoverEnter);
        }
    });
}

} // namespace Engine
