#include "engine/app/EngineSystems.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Drawing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace Engine {

void RegisterEngineClasses(ClassRegistry& classes) {
    RegisterRenderClasses(classes);
    RegisterAnimationClasses(classes);
    RegisterAudioClasses(classes);
    RegisterUiClasses(classes);
}

void InstallEngineSystems(App& app) {
    InstallInput(app);
    InstallAnimation(app);
    InstallRender(app);
    Tweens::Install(app);
    InstallAudio(app);
    InstallUi(app);
}

} // namespace Engine
