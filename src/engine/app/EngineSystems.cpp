#include "engine/app/EngineSystems.h"

#include "engine/content/ClassRegistry.h"
#include "engine/tween/Tween.h"

namespace Engine {

void RegisterEngineClasses([[maybe_unused]] ClassRegistry& classes) {}

void InstallEngineSystems(App& app) {
    Tweens::Install(app);
}

} // namespace Engine
