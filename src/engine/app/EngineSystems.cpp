/*
 * Gathers the registration and installation functions of the engine's subsystems behind two calls:
 * one fills a ClassRegistry, the other hooks the systems into an App.
 */
#include "engine/app/EngineSystems.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/collision/Physics.h"
#include "engine/content/ClassRegistry.h"
#include "engine/input/ColliderHover.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Platform.h"
#include "engine/render/Drawing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace Engine {

void RegisterEngineClasses(ClassRegistry& classes) {
    RegisterCollisionClasses(classes);
    RegisterNavigationClasses(classes);
    RegisterRenderClasses(classes);
    RegisterAnimationClasses(classes);
    RegisterAudioClasses(classes);
    RegisterUiClasses(classes);
    RegisterPlatformClasses(classes);
}

// InstallAudio, for one, hands App::On a phase, so its place in this list does not decide when in
// the frame sound is updated.
void InstallEngineSystems(App& app) {
    InstallCollision(app);
    InstallNavigation(app);
    InstallInput(app);
    InstallAnimation(app);
    InstallRender(app);
    Tweens::Install(app);
    InstallAudio(app);
    InstallUi(app);
    InstallColliderHover(app);
    InstallPlatform(app);
}

} // namespace Engine
