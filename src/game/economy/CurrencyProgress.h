#pragma once

#include "game/economy/Currency.h"

namespace Game {

/// The experience bar. It raises the player's level when it is full.
class CurrencyProgress final : public Currency {
public:
    static void Describe(Engine::Class<CurrencyProgress>& described);

    void updateView(float animDurarion) override;

private:
    void showProgress(int earned, int needed, float seconds) const;
    void levelUp();

    Ref<Engine::Slider> progressBar;
    Ref<Engine::Image> progressRadialImage; ///< Optional.
    Ref<Engine::Text> progressText;         ///< Shows the level.
};

} // namespace Game
