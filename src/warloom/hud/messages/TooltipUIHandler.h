#pragma once

#include "warloom/hud/messages/TextMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Warloom {

/// A tooltip of its own for the controls in some parts of the screen, so that it shows beside them.
struct TooltipPlace {
    static void Describe(Engine::Class<TooltipPlace>& type);

    std::vector<Ref<Engine::RectTransform>> over; ///< The parts of the screen whose controls it is for.
    TextMessage message;
};

/// Shows the tooltips that buttons and panels raise on the event bus: in the tooltip of the part of the
/// screen under the pointer, where one is given, and otherwise in its own.
class TooltipUIHandler final : public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<TooltipUIHandler>& type);

    void Init(IGameManager& gameMgr) override;

private:
    void HandleShowTooltipGlobal(Engine::Tracked& /*sender*/, const MessageEventArgs& args);
    void HandleHideTooltipGlobal();

    /// The tooltip for the control under the pointer.
    TextMessage& MessageHere();

    TextMessage message;
    std::vector<TooltipPlace> places;
};

} // namespace Warloom
