#pragma once

#include "warloom/hud/messages/TextMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

/// Counts the peace time down in a message, and switches itself off for good once it is over.
class PeaceTimeUIHandler final : public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<PeaceTimeUIHandler>& type);

    void Init(IGameManager& manager) override;

private:
    void OnFrame() override;
    void OnDestroy() override { message.Hide(); }

    TextMessage message;
    IGameManager* gameMgr = nullptr;
};

} // namespace Warloom
