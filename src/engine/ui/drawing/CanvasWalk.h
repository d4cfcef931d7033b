#pragma once

#include "engine/core/Math.h"

// The walks over the canvases. They follow the same rules, so what is seen on top is what is hit.
namespace Engine {

class Camera;
class DrawList;
class RectTransform;
class SceneObject;

/// Adds the canvases that a camera draws, or with no camera those in screen space.
void PaintCanvases(const Camera* camera, DrawList& list);
[[nodiscard]] SceneObject* HitCanvases(Vector2 screenPoint);
/// Whether some of it is in view, though perhaps covered: not switched off, faded out or scrolled away.
[[nodiscard]] bool ShowsOnScreen(const RectTransform& rect);

} // namespace Engine
