/*
 * Connects rendering to the app: it registers the component classes, steps particles and fog,
 * keeps the overlays, and captures pictures through an offscreen window and renderer. Capture also
 * stores the counts that DrawCalls and Vertices answer from, so these two describe the last
 * capture and draw nothing themselves.
 */
#include "engine/render/Drawing.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"

namespace Engine {

namespace {

// The order of the members matters: the window is made before the renderer and destroyed after it.
struct OffscreenDevice {
    Window window{Window::Offscreen()};
    Renderer renderer;
};

AppStatic<std::vector<Drawing::Overlay>> overlays;
AppStatic<OffscreenDevice> offscreen;
AppStatic<DrawnCount> captured;

} // namespace

void Drawing::AddOverlay(Overlay overlay) {
    overlays->push_back(std::move(overlay));
}

void Drawing::PaintOverlays(const Camera* camera, DrawList& list) {
    for (const Overlay& overlay : *overlays) {
        // Each overlay starts from the default style, whatever the one before it left set.
        list.SetStyle({});
        overlay(camera, list);
    }
}

std::unique_ptr<Texture> Drawing::Capture() {
    std::unique_ptr<Texture> picture = offscreen->renderer.DrawToPicture();
    captured = offscreen->renderer.Drawn();
    return picture;
}

int Drawing::DrawCalls() {
    return captured->drawCalls;
}

std::int64_t Drawing::Vertices() {
    return captured->vertices;
}

double Drawing::MeasureOverdraw() {
    // Leaves `captured` alone, so the counts stay those of the last Capture.
    return offscreen->renderer.MeasureOverdraw();
}

void RegisterRenderClasses(ClassRegistry& classes) {
    classes.Add<Camera, FogOfWar, FogRevealer, Material, MeshRenderer, ModelNode, ParticleSystem, Sun>();
    classes.AddShorthand<MeshRenderer>("model", "model");
    classes.AddShorthand<ModelNode>("node", "name");
}

void InstallRender(App& app) {
    app.On(Phase::particles, ParticleSystem::StepAll);
    app.On(Phase::particles, [] {
        // Looked up at each step, as there may be no fog at the time.
        if (FogOfWar* fog = FogOfWar::Current()) {
            fog->Step(Time::RealDelta());
        }
    });
}

} // namespace Engine
