#pragma once

#include "game/economy/Currency.h"

namespace Game {

/// The experience bar. It raises the player's level when it is full. Its number counts what the bar shows:
/// the experience earned in this level, of what the level takes ("35/70 XP").
class CurrencyProgress final : public Currency {
public:
    static void Describe(Engine::Class<CurrencyProgress>& described);

    void updateView(float animDurarion) override;

    /// "35/70 XP" for an experience of 180 in a level that spans 145 to 215.
    [[nodiscard]] static std::string levelProgressText(int experience, int start, int end);

private:
    void OnFirstFrame() override;
    void retranslate();
    [[nodiscard]] static std::string textFor(int experience);
    void showProgress(int earned, int needed, float seconds) const;
    void levelUp();

    Ref<Engine::Slider> progressBar;
    Ref<Engine::Image> progressRadialImage; ///< Optional.
    Ref<Engine::Text> progressText;         ///< Shows the level.
};

} // namespace Game
