/*
 * Writes the frame rate into a text widget at intervals. Init sets the timer and hides the widget
 * when the counter is off; OnFrame then counts the timer down and, when it runs out, turns the
 * real duration of that one frame into a rate, without averaging.
 */
#include "warloom/hud/menus/FPSUIHandler.h"

#include "engine/ui/Text.h"

namespace Warloom {

void FPSUIHandler::Describe(Engine::Class<FPSUIHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("isActive", &FPSUIHandler::isActive);
    type.Field("fpsCounterPeriod", &FPSUIHandler::fpsCounterPeriod);
    type.Field("fpsCounterText", &FPSUIHandler::fpsCounterText);
}

void FPSUIHandler::Init(IGameManager& /*manager*/) {
    fpsCounterTimer = TimeModifiedTimer(fpsCounterPeriod);
    if (!isActive && fpsCounterText) {
        fpsCounterText->Object().SetActive(false);
    }
}

void FPSUIHandler::OnFrame() {
    if (!isActive || !fpsCounterTimer.ModifiedDecrease()) {
        return;
    }
    // A frame that took no time keeps the last rate, rather than dividing by zero.
    if (const float frameSeconds = Engine::Time::RealDelta(); frameSeconds > 0) {
        // The cast drops the fraction: a frame of 0.03 seconds gives 33.
        currFPS = static_cast<int>(1 / frameSeconds);
    }
    if (fpsCounterText) {
        fpsCounterText->SetText(Format("FPS: {0}", currFPS));
    }
    fpsCounterTimer.Reload(fpsCounterPeriod);
}

} // namespace Warloom
