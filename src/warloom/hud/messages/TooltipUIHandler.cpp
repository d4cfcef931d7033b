#include "warloom/hud/messages/TooltipUIHandler.h"

#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void TooltipUIHandler::Describe(Engine::Class<TooltipUIHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("message", &TooltipUIHandler::message);
}

void TooltipUIHandler::Init(IGameManager& gameMgr) {
    message.Init(this, *gameMgr.GetService<IGameLoggingService>());
    IGlobalEventPublisher& bus = *gameMgr.GetService<IGlobalEventPublisher>();
    bus.ShowTooltipGlobal.Subscribe(this, &TooltipUIHandler::HandleShowTooltipGlobal);
    bus.HideTooltipGlobal.Subscribe(this, &TooltipUIHandler::HandleHideTooltipGlobal);
}

} // namespace Warloom
