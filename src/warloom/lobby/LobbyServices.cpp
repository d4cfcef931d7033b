/*
 * Sets up the lobby's sound and message services from what the lobby manager provides, and gives
 * lobby code one way to log errors. Sound needs the log, and messages need both the log and the
 * sound.
 */
#include "warloom/lobby/LobbyServices.h"

#include "warloom/lobby/contracts/ILobbyManager.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom {

void LogLobbyError(ILoggingService* logger, std::string_view problem, ILoggingService::Source source) {
    if (logger) {
        logger->LogError(problem, source);
    } else {
        WarloomHelper::LogError(problem, source);
    }
}

void LobbyAudioManager::Describe(Engine::Class<LobbyAudioManager>& type) {
    type.Base<AudioManagerBase>();
}

void LobbyAudioManager::Init(ILobbyManagerBase& manager) {
    if (auto* logger = manager.GetService<ILobbyLoggingService>()) {
        InitBase(*logger);
    }
}

void LobbyPlayerMessageUIHandler::Describe(Engine::Class<LobbyPlayerMessageUIHandler>& type) {
    type.Base<PlayerMessageUIHandlerBase>();
}

// With either service absent InitBase is not run at all, not even with the one that was found.
void LobbyPlayerMessageUIHandler::Init(ILobbyManagerBase& manager) {
    auto* logger = manager.GetService<ILobbyLoggingService>();
    auto* audio = manager.GetService<ILobbyAudioManager>();
    if (logger && audio) {
        InitBase(*logger, *audio);
    }
}

} // namespace Warloom
