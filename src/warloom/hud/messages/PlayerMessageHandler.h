#pragma once

#include "warloom/hud/contracts/IPlayerMessageHandler.h"

namespace Warloom {

/// Turns the result of a refused operation into a message on the event bus.
class PlayerMessageHandler final : public virtual IPlayerMessageHandler {
public:
    void Init(IGameManager& gameMgr) override;
    void OnErrorMessage(const PlayerErrorMessageWrapper& msgWrapper) override;

private:
    IGlobalEventPublisher* globalEvent = nullptr;
    IGameUITextDisplayManager* gameTextDisplayUI = nullptr;
};

} // namespace Warloom
