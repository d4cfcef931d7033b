#pragma once

#include "engine/ui/Button.h"
#include "game/Forward.h"

namespace Game {

/// Greys a button while there is no rewarded ad to show. Asking for the ad is up to the button's owner.
class AdButton final : public Engine::Component {
public:
    static void Describe(Engine::Class<AdButton>& type);

    bool isAdButton = true;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void showLoaded() const { inactive->SetActive(false); }
    void showDisabled() const;
    void click() const;

    Ref<Engine::Button> button;
    Ref<SceneObject> inactive; ///< Lies over the button.
    Ref<Engine::Text> timerText;

    std::string title; ///< The text that a cooldown replaces.
    bool titleChanged = false;
};

} // namespace Game
