#pragma once

#include "game/app/SaveController.h"
#include "game/app/windows/CustomPopup.h"

namespace Engine {
class FogOfWar;
} // namespace Engine

namespace Game {

/// The battle screen: the level's clock, the pause, and the two boosts, which get dearer with every use.
class GameUI final : public CustomPopup {
public:
    static void Describe(Engine::Class<GameUI>& type);

    void init() const;
    void onShow() override { initView(); }

    void changeFogClick();
    void changeAutobattleClick();
    /// Stops everything that runs on game time: units, waves, spikes, cooldowns and the clock.
    void pauseClick();
    void resumeClick();
    /// Leaving loses the battle, so the exit asks first, holding the battle still as a pause does.
    void exitClick();
    void leaveClick();
    /// A debug control. Its unit is in no list, so the end of the battle leaves it standing.
    static void createEnemyClick(Warloom::Unit& unitTemplate);

    /// "01:35"
    [[nodiscard]] static std::string clockText(int seconds);

    static inline Instance<GameUI> instance;

    float levelTimer = 0; ///< Seconds since the battle began.
    Ref<SceneObject> pauseButton;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

    void initView();
    /// The battle stands still while the pause, the question whether to leave, or a window such as the shop
    /// covers it, and goes on at the speed that it had when the last of them goes.
    void holdWhileCovered();
    void updateView() const;
    void showAutobattle(bool isOn) const;
    void showHint();
    void fadeHintWhenDone();
    void setFog(bool enabled);
    Routine restoreFog();
    [[nodiscard]] static int fogPrice() { return uses(fogUseCount) + 1; }
    [[nodiscard]] static int autoPrice() { return uses(autoUseCount) * 10 + 10; }
    /// A stored count that could not make a price negative.
    [[nodiscard]] static int uses(StoredInt& count) { return Engine::Clamp(count.get(), 0, 100'000'000); }

    static inline StoredInt fogUseCount{"FOG_USE_COUNT", 0};
    static inline StoredInt autoUseCount{"AUTO_USE_COUNT", 0};

    Ref<Engine::Text> timerText; ///< Its parent is the clock.
    Ref<Engine::Text> fogPriceText;
    Ref<Engine::Text> autoPriceText; ///< Its grandparent is the control that buys autobattle.
    Ref<SceneObject> autoOffButton;  ///< Takes that control's place while autobattle is on.
    Ref<Engine::Text> hint;          ///< How to select and send troops: it goes once the view moves, or soon.
    bool hintShown = false;
    Ref<SceneObject> pausePanel;
    Ref<SceneObject> exitPanel; ///< Asks whether to leave.
    Ref<Engine::FogOfWar> fogOverlay;
    bool fogEnabled = true;
    std::optional<float> heldFromScale; ///< The time scale to go back to, while the battle is held.
};

} // namespace Game
