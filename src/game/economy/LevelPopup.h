#pragma once

#include "game/app/windows/CustomPopup.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Game {

class Currency;

/// Lets the player take a level that the experience has earned, for 30 energy.
class LevelPopup final : public CustomPopup {
public:
    static void Describe(Engine::Class<LevelPopup>& type);

    void onShow() override { updateView(); }
    void levelUpClick();
    void overlayClick();
    void hideClick();

private:
    void OnFirstFrame() override { setupView(); }
    /// Lists the items of the level's row, once for each window.
    void setupView() const;
    void updateView() const;

    Ref<SceneObject> rewardsGroup; ///< Entries with a "TitleText".
    Ref<Engine::Button> levelUpButton;
    Ref<Currency> expProgress; ///< A bar of its own, which must not be among the game root's currencies.
    Ref<SceneObject> levelUpGO;
    Ref<SceneObject> needMoreXPGO;
    Ref<Engine::Text> levelText;
    Ref<SceneObject> availableGroup;
};

} // namespace Game
