#pragma once

#include "engine/app/App.h"

#include <memory>
#include <string>

namespace Testing {

/// Draws each frame of the app from now on as its window would, on a context without a display, and notes
/// whether the frame drew anew (`#`) or found the picture that the window shows unchanged (`.`). It lasts
/// as long as the app.
class WindowFrames {
public:
    explicit WindowFrames(Engine::App& app);

    /// The frames since the last call, in order.
    [[nodiscard]] std::string Take();
    /// As after the window was uncovered, or the app came back from the background.
    void Forget();

private:
    struct Device;

    std::weak_ptr<Device> device;
};

} // namespace Testing
