#pragma once

#include "warloom/hud/audio/AudioManagerBase.h"
#include "warloom/hud/messages/PlayerMessageUIHandlerBase.h"
#include "warloom/lobby/contracts/ILobbyService.h"
#include "warloom/match/LoggerBase.h"

namespace Warloom {

/// Through the lobby's log, or the framework's before the lobby has handed one over.
void LogLobbyError(ILoggingService* logger, std::string_view problem, ILoggingService::Source source);

/// The lobby's log, with a switch for each level.
class LobbyLogger final : public LoggerBase, public virtual ILobbyLoggingService {
public:
    void Init(ILobbyManagerBase& manager) override { lobbyMgr = &manager; }

private:
    Ref<ILobbyManagerBase> lobbyMgr;
};

/// The lobby's music and sound effects.
class LobbyAudioManager final : public AudioManagerBase, public virtual ILobbyAudioManager {
public:
    static void Describe(Engine::Class<LobbyAudioManager>& type);

    void Init(ILobbyManagerBase& manager) override;
};

/// Shows the lobby's messages, each with the sound of its type.
class LobbyPlayerMessageUIHandler final : public PlayerMessageUIHandlerBase,
                                          public virtual ILobbyPlayerMessageUIHandler {
public:
    static void Describe(Engine::Class<LobbyPlayerMessageUIHandler>& type);

    void Init(ILobbyManagerBase& manager) override;
    [[nodiscard]] ITextMessage& Message() override { return message; }
};

} // namespace Warloom
