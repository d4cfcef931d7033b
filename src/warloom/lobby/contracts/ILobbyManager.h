#pragma once

#include "warloom/lobby/LobbyMapData.h"
#include "warloom/lobby/LobbySelectors.h"
#include "warloom/lobby/contracts/ILobbyFactionSlot.h"
#include "warloom/lobby/contracts/ILobbyService.h"

namespace Warloom {

/// The choices of a lobby: indexes into its maps and into the options of its three selectors.
struct LobbyGameData {
    int mapID = 0;
    int defeatConditionID = 0;
    int timeModifierID = 0;
    int initialResourcesID = 0;
    /// Shuffles the match's slots alike on every instance; empty for none.
    std::vector<int> factionSlotIndexSeed;
};

/// What a lobby offers whatever the kind of its slots.
class ILobbyManagerBase : public virtual Engine::Component {
public:
    [[nodiscard]] virtual std::string GameCode() const = 0;
    [[nodiscard]] virtual int FactionSlotCount() const = 0;

    [[nodiscard]] virtual const std::vector<LobbyMapData>& Maps() const = 0;
    /// Null while the lobby has no map.
    [[nodiscard]] virtual const LobbyMapData* CurrentMap() const = 0;
    /// The current map for an id that names none.
    [[nodiscard]] virtual const LobbyMapData* GetMap(int mapID) const = 0;

    [[nodiscard]] virtual const ColorSelector& FactionColorSelector() const = 0;
    [[nodiscard]] virtual DefeatConditionDropdownSelector& DefeatConditionSelector() = 0;
    [[nodiscard]] virtual TimeModifierDropdownSelector& TimeModifierSelector() = 0;
    [[nodiscard]] virtual ResourceInputDropdownSelector& InitialResourcesSelector() = 0;

    [[nodiscard]] virtual const LobbyGameData& CurrentLobbyGameData() const = 0;
    [[nodiscard]] virtual bool IsStartingLobby() const = 0;
    /// Whether this instance owns the lobby's choices, rather than being told them.
    [[nodiscard]] virtual bool IsLobbyGameDataMaster() const = 0;

    virtual void StartLobby() = 0;
    virtual void LeaveLobby() = 0;
    /// Whether a start was pending, and is no longer.
    virtual bool InterruptStartLobby() = 0;

    /// The registered service of that interface; null, with an error, when there is none.
    template <class Service> [[nodiscard]] Service* GetService() {
        return As<Service>(FindService(typeid(Service)));
    }

    Event<ILobbyFactionSlot&> FactionSlotAdded;
    Event<ILobbyFactionSlot&> FactionSlotRemoved;
    /// With the previous choices.
    Event<const LobbyGameData&> LobbyGameDataUpdated;

protected:
    virtual ILobbyService* FindService(const std::type_info& key) = 0;
};

/// A lobby of slots of one kind. The lists drop the slots whose objects are gone before they answer.
template <class Slot> class ILobbyManager : public virtual ILobbyManagerBase {
public:
    [[nodiscard]] virtual std::vector<Slot*> FactionSlots() = 0;
    /// Null for a position that holds none.
    [[nodiscard]] virtual Slot* GetFactionSlot(int factionSlotID) = 0;
    /// -1 for a slot that the lobby does not hold.
    [[nodiscard]] virtual int GetFactionSlotID(const Slot* slot) = 0;
    [[nodiscard]] virtual Slot* LocalFactionSlot() const = 0;
    /// The first whose role is host.
    [[nodiscard]] virtual Slot* GetHostFactionSlot() = 0;

    virtual void AddFactionSlot(Slot& newSlot) = 0;
    [[nodiscard]] virtual bool CanRemoveFactionSlot(const Slot* slot) = 0;
};

/// The lobby of a match against the computer, on one machine.
class ILocalLobbyManager : public virtual ILobbyManager<ILocalLobbyFactionSlot> {
public:
    virtual void UpdateLobbyGameData(LobbyGameData lobbyGameData) = 0;
    virtual void RemoveFactionSlot(ILocalLobbyFactionSlot& slot) = 0;
};

} // namespace Warloom
