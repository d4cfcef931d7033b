#pragma once

#include "warloom/hud/contracts/IAudioManager.h"
#include "warloom/hud/contracts/ITextMessage.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/match/contracts/ILoggingService.h"

namespace Warloom {

class ILobbyManagerBase;

/// A component on the lobby's own object that the lobby registers under its interface and initialises once.
class ILobbyService : public virtual IServiceComponent<ILobbyManagerBase> {};

class ILobbyLoggingService : public virtual ILoggingService, public virtual ILobbyService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ILobbyLoggingService); }
};

class ILobbyAudioManager : public virtual IAudioManager, public virtual ILobbyService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ILobbyAudioManager); }
};

/// Shows the lobby's messages to the player.
class ILobbyPlayerMessageUIHandler : public virtual ILobbyService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ILobbyPlayerMessageUIHandler); }

    [[nodiscard]] virtual ITextMessage& Message() = 0;
};

/// The lobby's window: the map, the selectors, and the add and start buttons.
class ILobbyManagerUI : public virtual ILobbyService {
public:
    const std::type_info& ServiceKey() const override { return typeid(ILobbyManagerUI); }

    virtual void SetInteractable(bool interactable) = 0;
    /// Shows or hides the whole window.
    virtual void Toggle(bool show) = 0;
    /// Sends the window's choices to the lobby.
    virtual void OnLobbyGameDataUIUpdated() = 0;
};

} // namespace Warloom
