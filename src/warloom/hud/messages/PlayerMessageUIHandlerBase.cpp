/*
 * Shows a message and plays the sound that goes with its type. InitBase must run before
 * DisplayMessage, which uses the stored audio manager without testing it.
 */
#include "warloom/hud/messages/PlayerMessageUIHandlerBase.h"

#include "warloom/hud/contracts/IAudioManager.h"
#include "warloom/match/contracts/EventArgs.h"

namespace Warloom {

void PlayerMessageUIHandlerBase::Describe(Engine::Class<PlayerMessageUIHandlerBase>& type) {
    type.Base<Engine::Component>();
    type.Field("message", &PlayerMessageUIHandlerBase::message);
    type.Field("infoMessageAudio", &PlayerMessageUIHandlerBase::infoMessageAudio);
    type.Field("warningMessageAudio", &PlayerMessageUIHandlerBase::warningMessageAudio);
    type.Field("errorMessageAudio", &PlayerMessageUIHandlerBase::errorMessageAudio);
}

void PlayerMessageUIHandlerBase::InitBase(ILoggingService& logger, IAudioManager& audioManager) {
    audioMgr = &audioManager;
    message.Init(this, logger);
}

void PlayerMessageUIHandlerBase::DisplayMessage(const MessageEventArgs& args) {
    message.Display(args);
    // The sound is requested even when the text ignores the message, as it does while its owner is
    // inactive.
    audioMgr->PlaySFX(AudioFor(args.type), nullptr);
}

// Returns the field itself, not a copy. A type that is neither info nor warning gets the error
// sound.
AudioClipFetcher& PlayerMessageUIHandlerBase::AudioFor(MessageType type) {
    if (type == MessageType::info) {
        return infoMessageAudio;
    }
    return type == MessageType::warning ? warningMessageAudio : errorMessageAudio;
}

} // namespace Warloom
