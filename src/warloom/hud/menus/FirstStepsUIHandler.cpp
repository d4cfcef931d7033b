/*
 * Shows a translated hint when the match starts and takes it down at the first selection of an
 * entity of the local player's faction. Init readies the message and subscribes to selections, and
 * the handler ends that subscription once the hint is hidden.
 */
#include "warloom/hud/menus/FirstStepsUIHandler.h"

#include "engine/ui/text/Translation.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void FirstStepsUIHandler::Describe(Engine::Class<FirstStepsUIHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("message", &FirstStepsUIHandler::message);
    type.Field("text", &FirstStepsUIHandler::text);
}

void FirstStepsUIHandler::Init(IGameManager& manager) {
    message.Init(this, *manager.GetService<IGameLoggingService>());
    // Without a text there is no subscription either, so the handler, which needs the bus, is not
    // called.
    if (text.empty()) {
        return;
    }
    bus = manager.GetService<IGlobalEventPublisher>();
    bus->EntitySelectedGlobal.Subscribe(this, &FirstStepsUIHandler::HandleEntitySelected);
    message.Display({MessageType::info, Engine::Translation::Of(text)});
}

void FirstStepsUIHandler::HandleEntitySelected(IEntity& entity, const EntitySelectionEventArgs& /*args*/) {
    // Selecting another faction's entity leaves the hint up and the subscription in place.
    if (WarloomHelper::IsLocalPlayerFaction(&entity)) {
        message.Hide();
        bus->EntitySelectedGlobal.UnsubscribeAll(this);
    }
}

} // namespace Warloom
