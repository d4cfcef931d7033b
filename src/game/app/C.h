#pragma once

#include "game/Forward.h"

namespace Engine {
class FogOfWar;
} // namespace Engine

namespace Game {

class AdController;
class AnalyticsController;
class AudioController;
class BattleController;
class Currency;
class EnemiesController;
class GameController;
class GameUI;
class LevelController;
class MainUI;
class NotificationController;
class SpikesController;
class TutorialController;
class CameraController;
namespace QuestDialogs {
class QuestDialogController;
} // namespace QuestDialogs
class UIController;

/// The game root. It publishes the controllers' single instances and starts them in one fixed order, so it
/// stands first in its scene.
class C final : public Engine::Component {
public:
    static void Describe(Engine::Class<C>& type);

    static inline Instance<C> instance;

    Ref<Warloom::IGameManager> gameManager;
    Ref<Engine::FogOfWar> fogOfWarTeam;

private:
    void OnWake() override;
    void OnFirstFrame() override;

    bool enableLog = false;
    std::vector<Ref<Currency>> currencies;
    Ref<AnalyticsController> analyticsController;
    Ref<AdController> adController;
    Ref<AudioController> audioController;
    Ref<NotificationController> notificationController;
    Ref<BattleController> battleController;
    Ref<EnemiesController> enemiesController;
    Ref<LevelController> levelController;
    Ref<UIController> uiController;
    Ref<MainUI> mainUI;
    Ref<GameUI> gameUI;
    Ref<SpikesController> spikesController;
    Ref<GameController> gameController;
    Ref<TutorialController> tutorialController;
    // Held for the scenes that use them; the game's own flow starts neither.
    Ref<CameraController> cameraController;
    Ref<QuestDialogs::QuestDialogController> QuestDialog_;
};

} // namespace Game
