#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Game {

class CurrencyProgress;

/// Shows how the last battle ended and what it earned.
class BattleResultPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<BattleResultPopup>& type);

    void onShow() override {
        updateView();
        reveal();
    }
    static void okClick();

private:
    void updateView() const;
    void replayExperience(int earned) const;
    /// After a base's fall the window comes in once the fall has been seen; at once after any other end.
    void reveal() const;

    Ref<SceneObject> winContainer;
    Ref<SceneObject> loseContainer;
    Ref<SceneObject> earnings;                ///< Holds the totals and the bar; the arena has none.
    std::vector<Ref<Engine::Text>> itemTexts; ///< Experience, gems, coins.
    /// The coins held now, beside the totals, which count what came in and not what the troops cost. Its
    /// parent is the wallet's line.
    Ref<Engine::Text> walletText;
    /// What came back for troops that were paid for and never sent, which the wallet holds too. Its parent is
    /// a line that shows only when there was some.
    Ref<Engine::Text> paidBackText;
    Ref<CurrencyProgress> expProgress; ///< A second bar, which must not be among the game root's currencies.
    Ref<Engine::Text> timeText;        ///< Its parent is the time display.
    std::vector<Ref<Engine::CanvasGroup>> revealed; ///< What comes in late: the dimming and the window.
    float revealDelay = 0;                          ///< Seconds that a fall is left to play before.
};

} // namespace Game
