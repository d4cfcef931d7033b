#pragma once

#include "warloom/hud/contracts/AudioClipFetcher.h"
#include "warloom/hud/messages/TextMessage.h"

namespace Warloom {

class IAudioManager;

/// Shows messages to the player, each with the sound of its type.
class PlayerMessageUIHandlerBase : public virtual ISceneComponent {
public:
    static void Describe(Engine::Class<PlayerMessageUIHandlerBase>& type);

protected:
    void InitBase(ILoggingService& logger, IAudioManager& audioManager);
    void DisplayMessage(const MessageEventArgs& args);

    TextMessage message;

private:
    [[nodiscard]] AudioClipFetcher& AudioFor(MessageType type);

    AudioClipFetcher infoMessageAudio;
    AudioClipFetcher warningMessageAudio;
    AudioClipFetcher errorMessageAudio;

    Ref<IAudioManager> audioMgr;
};

} // namespace Warloom
