#pragma once

namespace Engine {

class App;
class ClassRegistry;

/// Lists the engine's own components and data assets.
void RegisterEngineClasses(ClassRegistry& classes);
/// Gives each of the engine's systems its place in the frame.
void InstallEngineSystems(App& app);

} // namespace Engine
