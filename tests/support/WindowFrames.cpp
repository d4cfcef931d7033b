/*
 * Hooks a window and a renderer of its own into the app's drawing phase and adds one mark per
 * frame.
 */
#include "support/WindowFrames.h"

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace Testing {

using namespace Engine;

struct WindowFrames::Device {
    Window window{Window::Offscreen()};
    Renderer renderer;
    std::string frames;
};

WindowFrames::WindowFrames(App& app) {
    auto owned = std::make_shared<Device>();
    // The handler's copy keeps the device alive, so Take and Forget need the app to be still
    // there.
    device = owned;
    app.On(Phase::drawing, [owned] { owned->frames += owned->renderer.DrawToWindow() ? '#' : '.'; });
}

std::string WindowFrames::Take() {
    return std::exchange(device.lock()->frames, {});
}

void WindowFrames::Forget() {
    device.lock()->renderer.ForgetWindow();
}

} // namespace Testing
