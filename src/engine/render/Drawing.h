#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class App;
class Camera;
class ClassRegistry;
class DrawList;
class Texture;

/// Turns the scene into pictures (docs/drawing.md). An app draws only when its owner asks it to, so all
/// else runs without a graphics device.
namespace Drawing {

/// Adds what is to lie over a camera's models, particles and fog, in world coordinates; or, when `camera` is
/// null, over all cameras, in screen pixels. It is called at every drawing, and must not change the scene.
using Overlay = std::function<void(const Camera* camera, DrawList& list)>;
/// For the rest of the app's run. Later overlays lie over earlier ones.
void AddOverlay(Overlay overlay);
/// For the renderer.
void PaintOverlays(const Camera* camera, DrawList& list);

/// Draws the scene as it stands, at the screen's size, and answers the picture. It needs no window and no
/// display, and is not for an app that has a window.
/// Throws std::runtime_error, saying what is missing, without OpenGL ES 3.
[[nodiscard]] std::unique_ptr<Texture> Capture();
/// How many draw calls the last capture took.
[[nodiscard]] int DrawCalls();
/// How many vertices the last capture drew: each of each copy of a mesh, and of the interface's shapes.
[[nodiscard]] std::int64_t Vertices();
/// Draws the scene as Capture does and answers how many fragments passed the depth test, over the pixels of
/// the screen: how many times over the device shades a pixel.
[[nodiscard]] double MeasureOverdraw();

} // namespace Drawing

void RegisterRenderClasses(ClassRegistry& classes);
void InstallRender(App& app);

} // namespace Engine
