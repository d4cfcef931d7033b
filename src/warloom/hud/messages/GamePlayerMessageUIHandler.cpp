/*
 * Connects the shared message display to a running match, taking the logger and audio manager from
 * its services and the messages from its bus.
 */
#include "warloom/hud/messages/GamePlayerMessageUIHandler.h"

#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void GamePlayerMessageUIHandler::Describe(Engine::Class<GamePlayerMessageUIHandler>& type) {
    type.Base<PlayerMessageUIHandlerBase>();
    type.Action("Hide", &GamePlayerMessageUIHandler::Hide);
}

void GamePlayerMessageUIHandler::Init(IGameManager& gameMgr) {
    InitBase(*gameMgr.GetService<IGameLoggingService>(), *gameMgr.GetService<IGameAudioManager>());
    // Subscribed after InitBase, because showing a message uses the audio manager that is stored
    // there.
    gameMgr.GetService<IGlobalEventPublisher>()->ShowPlayerMessageGlobal.Subscribe(
        this, &GamePlayerMessageUIHandler::HandleShowPlayerMessageGlobal);
}

} // namespace Warloom
