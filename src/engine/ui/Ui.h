#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class App;
class ClassRegistry;
class SceneObject;

/// Questions about the interface as a whole (docs/interface.md).
namespace Ui {

/// Whether the pointer was over the interface when this frame began. It still holds in the frame in which a
/// touch is released, even if that tap closed the window.
[[nodiscard]] bool IsPointerOver();
/// The topmost object that takes hits at a screen point; null when the point is over the field.
[[nodiscard]] SceneObject* HitTest(Vector2 screenPoint);

/// The control that was pressed last. A press anywhere else clears it, before the OnFrame hooks.
[[nodiscard]] SceneObject* Selected();
void SetSelected(SceneObject* object);

/// Runs the layouts that are due, for code that needs their result before the end of the frame.
void LayOutNow();

/// The costly work since the app started. A window that does not change adds nothing to it.
struct Work {
    std::uint64_t layouts = 0;
    std::uint64_t textsShaped = 0;
};
[[nodiscard]] Work& WorkDone();

} // namespace Ui

void RegisterUiClasses(ClassRegistry& classes);
void InstallUi(App& app);

} // namespace Engine
