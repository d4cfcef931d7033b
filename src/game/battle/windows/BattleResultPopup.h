#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Game {

class CurrencyProgress;

/// Shows how the last battle ended and what it earned.
class BattleResultPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<BattleResultPopup>& type);

    void onShow() override { updateView(); }
    static void okClick();

private:
    void updateView() const;
    void replayExperience(int earned) const;

    Ref<SceneObject> winContainer;
    Ref<SceneObject> loseContainer;
    Ref<SceneObject> earnings;                ///< Holds the totals and the bar; the arena has none.
    std::vector<Ref<Engine::Text>> itemTexts; ///< Experience, gems, coins.
    Ref<CurrencyProgress> expProgress; ///< A second bar, which must not be among the game root's currencies.
    Ref<Engine::Text> timeText;        ///< Its parent is the time display.
};

} // namespace Game
