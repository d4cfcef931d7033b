#pragma once

#include "engine/app/App.h"

namespace Engine {

/// Runs an app in a window, from that scene, until it quits, the window is closed, or the process gets SIGINT
/// or SIGTERM. Throws a std::exception with a message for the user when it cannot start.
void RunInWindow(AppOptions options, std::string_view scene);

} // namespace Engine
