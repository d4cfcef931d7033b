/*
 * Publishes the scene's controllers and starts them in a fixed order. Describe ties field names to
 * the references held here; OnWake copies most of those into the controllers' static instances,
 * prepares the currencies, calls the start methods and then applies the settings for the whole
 * app. OnFirstFrame reports that loading is complete.
 */
#include "game/app/C.h"

#include "engine/app/App.h"
#include "engine/platform/network/Network.h"
#include "engine/render/FogOfWar.h"
#include "game/app/ads/AdController.h"
#include "game/app/audio/AudioController.h"
#include "game/app/reports/AnalyticsController.h"
#include "game/app/services/NotificationController.h"
#include "game/app/services/PingStatus.h"
#include "game/app/windows/UIController.h"
#include "game/battle/BattleController.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/SpikesController.h"
#include "game/battle/UnitSpawnButton.h"
#include "game/battle/mapcamera/CameraController.h"
#include "game/battle/puzzle/GameController.h"
#include "game/battle/quests/QuestDialogController.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/battle/windows/GameUI.h"
#include "game/battle/windows/MainUI.h"
#include "game/economy/Currency.h"
#include "game/economy/LevelController.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Game {

void C::Describe(Engine::Class<C>& type) {
    type.Field("enableLog", &C::enableLog);
    type.Field("currencies", &C::currencies);
    // OnWake calls through the analytics, ad, audio, notification and three UI references without
    // testing them for null, so those must stay required.
    type.Field("analyticsController", &C::analyticsController).Required();
    type.Field("adController", &C::adController).Required();
    type.Field("audioController", &C::audioController).Required();
    type.Field("notificationController", &C::notificationController).Required();
    type.Field("battleController", &C::battleController).Required();
    type.Field("enemiesController", &C::enemiesController).Required();
    type.Field("gameManager", &C::gameManager).Required();
    // May be empty, because OnWake only copies it; LevelController::instance then reads as absent.
    type.Field("levelController", &C::levelController);
    type.Field("uiController", &C::uiController).Required();
    type.Field("mainUI", &C::mainUI).Required();
    type.Field("gameUI", &C::gameUI).Required();
    type.Field("spikesController", &C::spikesController).Required();
    type.Field("fogOfWarTeam", &C::fogOfWarTeam).Required();
    type.Field("gameController", &C::gameController);
    type.Field("tutorialController", &C::tutorialController);
    type.Field("cameraController", &C::cameraController);
    type.Field("QuestDialog_", &C::QuestDialog_);
}

void C::OnWake() {
    // All instances are set before the first start method runs, so a controller can reach another
    // through its instance even if that one starts later.
    instance = this;
    AdController::instance = adController;
    AudioController::instance = audioController;
    BattleController::instance = battleController;
    EnemiesController::instance = enemiesController;
    NotificationController::instance = notificationController;
    GameController::instance = gameController;
    LevelController::instance = levelController;
    TutorialController::instance = tutorialController;
    UIController::instance = uiController;
    MainUI::instance = mainUI;
    GameUI::instance = gameUI;
    SpikesController::instance = spikesController;

    for (const Ref<Currency>& currency : currencies) {
        // Entries are used untested, so the list must not hold an empty one.
        currency->init();
    }
    // By now the instances are set and each currency has had its init, so this call can count on
    // both.
    UnitSpawnButton::payBackUnfinishedQueues();
    analyticsController->awakeCustom();
    uiController->awakeCustom();
    mainUI->awakeCustom();
    gameUI->init();
    adController->awakeCustom();
    audioController->awakeCustom();
    notificationController->awakeCustom();

    // Takes effect only after the start methods above, so whatever they log still follows the
    // earlier setting.
    Log::SetEnabled(enableLog);
    // A reading taken once, at waking; nothing in this class renews it.
    PingStatus::isConnected = Engine::INetworkService::Current().IsReachable();
    // Thirty frames a second leave about 33 milliseconds for each.
    Engine::App::Current().SetTargetFrameRate(30);
}

void C::OnFirstFrame() {
    AnalyticsController::sendEvent2("game_complete_load", {}, true, false);
}

} // namespace Game
