#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The object's first component of a class, unless that is disabled.
template <class T> [[nodiscard]] T* EnabledComponent(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace Engine
