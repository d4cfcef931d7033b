#include "engine/app/EngineSystems.h"

#include "engine/audio/Audio.h"
#include "engine/content/ClassRegistry.h"
#include "engine/tween/Tween.h"

namespace Engine {

void RegisterEngineClasses(ClassRegistry& classes) {
    RegisterAudioClasses(classes);
}

void InstallEngineSystems(App& app) {
    Tweens::Install(app);
    InstallAudio(app);
}

} // namespace Engine
