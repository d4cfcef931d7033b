#pragma once

#include "warloom/hud/messages/TextMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Shows the tooltips that buttons and panels raise on the event bus.
class TooltipUIHandler final : public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<TooltipUIHandler>& type);

    void Init(IGameManager& gameMgr) override;

private:
    void HandleShowTooltipGlobal(Engine::Tracked& /*sender*/, const MessageEventArgs& args) {
        message.Display(args);
    }
    void HandleHideTooltipGlobal() { message.Hide(); }

    TextMessage message;
};

} // namespace Warloom
