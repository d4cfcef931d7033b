/*
 * Turns an error code into text and raises it on the bus as an error message, leaving the showing
 * to whoever listens there.
 */
#include "warloom/hud/messages/PlayerMessageHandler.h"

#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

void PlayerMessageHandler::Init(IGameManager& gameMgr) {
    globalEvent = gameMgr.GetService<IGlobalEventPublisher>();
    gameTextDisplayUI = gameMgr.GetService<IGameUITextDisplayManager>();
}

void PlayerMessageHandler::OnErrorMessage(const PlayerErrorMessageWrapper& msgWrapper) {
    const ErrorMessage result = msgWrapper.message;
    // These results are dropped silently, so a caller can pass on a result without sorting them
    // out first.
    if (result == ErrorMessage::none || result == ErrorMessage::inactive || result == ErrorMessage::invalid) {
        return;
    }
    // An error for which no text is found raises nothing.
    if (std::string text; gameTextDisplayUI->PlayerErrorMessageToString(msgWrapper, text)) {
        globalEvent->RaiseShowPlayerMessageGlobal(*this, {MessageType::error, std::move(text)});
    }
}

} // namespace Warloom
