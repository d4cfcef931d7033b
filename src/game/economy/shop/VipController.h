#pragma once

#include "game/app/SaveController.h"

namespace Game {

/// The subscription: while it is on, its buttons are gone and energy is topped up.
class VipController final : public Engine::Component {
public:
    static void Describe(Engine::Class<VipController>& type);

    static void setVip(bool v);
    void showPopup(std::string_view placement);
    void updateButtons() const;
    void pauButtonClick() { payButtonClicked = true; }

    static inline Instance<VipController> instance;
    static inline StoredInt vip{"VIP", 0};
    /// Where the window was opened from, and whether its pay button was pressed: for the report.
    static inline AppStatic<std::string> from;
    static inline AppStatic<bool> payButtonClicked;
    /// The energy that switching VIP on tops up to.
    static constexpr int VipEnergy = 200;

private:
    void OnWake() override { instance = this; }
    void OnFirstFrame() override;

    std::vector<Ref<SceneObject>> vipButtons;
    Ref<SceneObject> androidText;
    Ref<SceneObject> iOSText;
};

/// Asks for a rating in the store, and remembers it once the player is back.
class RateController final : public Engine::Component {
public:
    static void Describe(Engine::Class<RateController>& type);

    void showPopup();
    void rateClick();

    static inline Instance<RateController> instance;
    static inline StoredInt rated{"RATE_US", 0};

private:
    void OnWake() override { instance = this; }
    void OnAppFocus(bool focused) override;

    Ref<SceneObject> ratePopup;
    int lastSessionShown = -1;
    bool rateUsClicked = false;
};

} // namespace Game
