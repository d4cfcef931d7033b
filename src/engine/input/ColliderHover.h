#pragma once

namespace Engine {

class App;

/// Calls the IColliderHoverHandlers in every frame. Install it after the interface, so that they can ask
/// whether the pointer is over that.
void InstallColliderHover(App& app);

} // namespace Engine
