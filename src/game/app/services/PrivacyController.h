#pragma once

#include "engine/ui/Toggle.h"
#include "game/app/SaveController.h"

namespace Game {

/// The privacy window's logic, and the player's consent to tracking.
class PrivacyController final : public Engine::Component {
public:
    static void Describe(Engine::Class<PrivacyController>& type);

    /// Deliberately true whatever is stored: nothing in the app waits for the window.
    [[nodiscard]] static bool confirmed() { return true; }
    static void setConfirmed(bool value) { SaveController::save("PRIVACY_CONFIRMED", value ? 1 : 0); }
    [[nodiscard]] static bool idfaConfirmed();
    static void setIdfaConfirmed(bool value);

    void okClick() const;

private:
    void OnFirstFrame() override;

    Ref<Engine::Toggle> idfaToggle;
};

} // namespace Game
