#pragma once

#include <functional>

namespace Engine {

class App;
class ClassRegistry;

/// For the services: runs `callback` in the next platform phase. An answer never arrives inside its request.
void PostPlatformCallback(std::function<void()> callback);

void RegisterPlatformClasses(ClassRegistry& classes);
void InstallPlatform(App& app);

} // namespace Engine
