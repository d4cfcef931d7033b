#pragma once

#include "warloom/match/contracts/IFactionSlot.h"

namespace Warloom {

class ILocalLobbyManager;

/// One faction of the match that a lobby builds, as the player sets it up.
class ILobbyFactionSlot : public virtual Engine::Component {
public:
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual FactionSlotRole Role() const = 0;
    /// What the match's slot of the same position is initialised with.
    [[nodiscard]] virtual FactionSlotData Data() const = 0;
    /// Null until the match is built.
    [[nodiscard]] virtual IFactionSlot* GameFactionSlot() const = 0;

    virtual void SetInteractable(bool interactable) = 0;
    virtual void OnGameBuilt(IFactionSlot& gameFactionSlot) = 0;

    Event<ILobbyFactionSlot&> FactionSlotInitialized;
    Event<ILobbyFactionSlot&> FactionRoleUpdated;
};

class ILocalLobbyFactionSlot : public virtual ILobbyFactionSlot {
public:
    virtual void Init(ILocalLobbyManager& manager, bool isPlayerControlled) = 0;
};

} // namespace Warloom
