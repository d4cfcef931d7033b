/*
 * Registers the classes of the app layer with the engine's registry, then installs L::s as the
 * function behind Engine::Translation. From then on, Of and Apply there give whatever L::s returns
 * for an English text.
 */
#include "game/app/AppClasses.h"

#include "engine/ui/text/Translation.h"
#include "game/app/C.h"
#include "game/app/SaveController.h"
#include "game/app/ads/AdButton.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/app/audio/AudioManager.h"
#include "game/app/debug/CheatController.h"
#include "game/app/debug/FpsCounter.h"
#include "game/app/l10n/L.h"
#include "game/app/l10n/LocalizationController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/reports/AttributionController.h"
#include "game/app/services/NotificationController.h"
#include "game/app/services/PingStatus.h"
#include "game/app/services/PrivacyController.h"
#include "game/app/services/SettingController.h"
#include "game/app/timers/TimerController.h"
#include "game/app/widgets/Anim.h"
#include "game/app/widgets/ArrowPointer.h"
#include "game/app/widgets/Dialog.h"
#include "game/app/widgets/ScrollSnap.h"
#include "game/app/widgets/SourceResource.h"
#include "game/app/widgets/SourcesIconsHelper.h"
#include "game/app/widgets/Tab.h"
#include "game/app/widgets/TargetForFly.h"
#include "game/app/widgets/Widgets.h"
#include "game/app/windows/UIController.h"

namespace Game {

// Call this before any engine text is to be translated, since until then Translation hands the
// English back. A second call sets the same translator again.
void RegisterAppClasses(Engine::ClassRegistry& classes) {
    // The classes are template arguments, so the lists are fixed when compiled, and a class that
    // is renamed or removed must be changed here too. A new one needs its header above and its
    // name in one of these lists.
    classes.Add<C, SaveController>();
    classes.Add<AnalyticsController, AttributionController>();
    classes.Add<Popup, UIController, ScrollSnap, SourceResource, SourcesIconsHelper>();
    classes.Add<AdController, AdButton, AudioController, AudioManager, Timer, TimerController>();
    classes.Add<NotificationController, PingStatus, PrivacyController, SettingController>();
    classes.Add<LocalizationController>();
    classes.Add<Anim, ButtonClickSound, SizeAnim, SiblingIndex, DestroyByTime, UIOnObject, Link, Tab>();
    classes.Add<FindButton, ArrowPointer, TargetForFly, CharacterEmotion, CharacterView, DialogPopup>();
    classes.Add<DialogController, CheatController, DebuggingUI, FpsCounter>();
    // Not a class, but made ready with them at every start: the framework's texts, of the skirmish and its
    // lobby, are shown in the player's language too.
    Engine::Translation::Set(&L::s);
}

} // namespace Game
