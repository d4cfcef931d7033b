/*
 * Shows the remaining peace time as a message that is written anew each frame. The first frame
 * that finds no peace time hides the message and disables the component.
 */
#include "warloom/hud/menus/PeaceTimeUIHandler.h"

#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Display.h"
#include "warloom/match/time/TimeModifiedTimer.h"

namespace Warloom {

void PeaceTimeUIHandler::Describe(Engine::Class<PeaceTimeUIHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("message", &PeaceTimeUIHandler::message);
}

void PeaceTimeUIHandler::Init(IGameManager& manager) {
    gameMgr = &manager;
    message.Init(this, *manager.GetService<IGameLoggingService>());
}

void PeaceTimeUIHandler::OnFrame() {
    if (!gameMgr) {
        return;
    }
    if (gameMgr->InPeaceTime()) {
        // Each call also restarts the message's own hide timer, so the countdown does not vanish
        // while it is being updated.
        message.Display({MessageType::info, WarloomHelper::TimeToString(gameMgr->PeaceTimer().CurrValue())});
    } else {
        message.Hide();
        SetEnabled(false);
    }
}

} // namespace Warloom
