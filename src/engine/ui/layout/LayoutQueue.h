#pragma once

namespace Engine {

class RectTransform;
class SceneObject;

/// The layouts that have to run again. Nothing is laid out unless it was marked here.
namespace LayoutQueue {

/// What the object holds has changed. Harmless for one that has neither a layout nor a fitter.
void Mark(SceneObject& object);
/// Its own size has changed, which also concerns the layout that it is in.
void MarkWithParent(SceneObject& object);
void Run();

/// The length that a child of a layout asks for: its element's, or else its content's if it has a fitter.
/// Negative when it asks for none.
[[nodiscard]] float RequestedSize(const RectTransform& item, int axis);

} // namespace LayoutQueue

} // namespace Engine
