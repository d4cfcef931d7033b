#pragma once

#include "warloom/hud/messages/TextMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class IEntity;
class IGlobalEventPublisher;
struct EntitySelectionEventArgs;

/// Tells a newcomer how to begin, in a message that stays until the player first selects one of its own
/// entities. A match without a player to read it gives it no text.
class FirstStepsUIHandler final : public virtual IPostRunGameService {
public:
    static void Describe(Engine::Class<FirstStepsUIHandler>& type);

    void Init(IGameManager& manager) override;

private:
    void OnDestroy() override { message.Hide(); }
    void HandleEntitySelected(IEntity& entity, const EntitySelectionEventArgs& args);

    TextMessage message;
    std::string text; ///< What to do first; nothing shows without it.
    IGlobalEventPublisher* bus = nullptr;
};

} // namespace Warloom
