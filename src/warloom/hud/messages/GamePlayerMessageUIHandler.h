#pragma once

#include "warloom/hud/contracts/IGamePlayerMessageUIHandler.h"
#include "warloom/hud/messages/PlayerMessageUIHandlerBase.h"

namespace Warloom {

/// Shows the player messages that are raised on a running match's event bus.
class GamePlayerMessageUIHandler final : public PlayerMessageUIHandlerBase,
                                         public virtual IGamePlayerMessageUIHandler {
public:
    static void Describe(Engine::Class<GamePlayerMessageUIHandler>& type);

    void Init(IGameManager& gameMgr) override;

    [[nodiscard]] ITextMessage& Message() override { return message; }
    void Hide() { message.Hide(); }

private:
    void HandleShowPlayerMessageGlobal(Engine::Tracked& /*sender*/, const MessageEventArgs& args) {
        DisplayMessage(args);
    }
};

} // namespace Warloom
