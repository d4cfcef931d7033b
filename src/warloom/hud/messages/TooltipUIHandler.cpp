/*
 * Routes each tooltip to one of several texts by where the pointer is. Init readies them all
 * before it subscribes. A show event then picks a text, hides every one and displays the picked
 * one, so tooltips do not pile up.
 */
#include "warloom/hud/messages/TooltipUIHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void TooltipPlace::Describe(Engine::Class<TooltipPlace>& type) {
    type.Field("over", &TooltipPlace::over).Required();
    type.Field("message", &TooltipPlace::message);
}

void TooltipUIHandler::Describe(Engine::Class<TooltipUIHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("message", &TooltipUIHandler::message);
    type.Field("places", &TooltipUIHandler::places);
}

void TooltipUIHandler::Init(IGameManager& gameMgr) {
    auto& logger = *gameMgr.GetService<IGameLoggingService>();
    message.Init(this, logger);
    // This component owns the messages of the places too, so it runs their hide timers.
    for (TooltipPlace& place : places) {
        place.message.Init(this, logger);
    }
    IGlobalEventPublisher& bus = *gameMgr.GetService<IGlobalEventPublisher>();
    bus.ShowTooltipGlobal.Subscribe(this, &TooltipUIHandler::HandleShowTooltipGlobal);
    bus.HideTooltipGlobal.Subscribe(this, &TooltipUIHandler::HandleHideTooltipGlobal);
}

void TooltipUIHandler::HandleShowTooltipGlobal(Engine::Tracked& /*sender*/, const MessageEventArgs& args) {
    // Picked before the hiding, because the choice depends on which parts are active, and a part
    // that lies under a tooltip's panel would be switched off with it.
    TextMessage& shown = MessageHere();
    HandleHideTooltipGlobal();
    shown.Display(args);
}

void TooltipUIHandler::HandleHideTooltipGlobal() {
    // Which text is showing is not remembered, and the pointer may have moved since, so all of
    // them are hidden.
    message.Hide();
    for (TooltipPlace& place : places) {
        place.message.Hide();
    }
}

TextMessage& TooltipUIHandler::MessageHere() {
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // Where parts overlap, the first in list order wins. A part that is unassigned or inactive is
    // passed over, so its tooltip falls to a later match or to the general text.
    for (TooltipPlace& place : places) {
        for (const Ref<Engine::RectTransform>& part : place.over) {
            if (part && part->Object().IsActive() && part->ScreenBounds().Contains(pointer)) {
                return place.message;
            }
        }
    }
    return message;
}

} // namespace Warloom
