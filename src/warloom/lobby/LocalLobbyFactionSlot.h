#pragma once

#include "warloom/lobby/contracts/ILobbyFactionSlot.h"

namespace Engine {
class Button;
class Dropdown;
class Image;
class TextInput;
} // namespace Engine

namespace Warloom {

class ILobbyLoggingService;
class ILobbyManagerUI;
class ILobbyPlayerMessageUIHandler;
struct LobbyGameData;

/// What the player has chosen for one slot of the lobby.
struct LobbyFactionSlotInputData {
    std::string name;
    int colorID = 0;
    int prevFactionTypeID = 0;
    bool isPrevFactionTypeRandom = false;
    int factionTypeID = 0; ///< Into the current map's faction types; drawn at random for a random slot.
    bool isFactionTypeRandom = false;
    int npcTypeID = 0; ///< Into the opponent types that the slot's menu offers.
};

/// A row of the lobby: the name, a colour swatch to tap, the faction type and, for an opponent, its type and
/// a remove button. The faction type menu ends with "Random", which draws one of the map's types.
class LocalLobbyFactionSlot final : public virtual ILocalLobbyFactionSlot {
public:
    static void Describe(Engine::Class<LocalLobbyFactionSlot>& type);

    bool IsInitialized() const override { return isInitialized; }
    FactionSlotRole Role() const override { return role; }
    FactionSlotData Data() const override;
    IFactionSlot* GameFactionSlot() const override { return gameFactionSlot; }
    [[nodiscard]] const LobbyFactionSlotInputData& InputData() const { return inputData; }
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }

    void Init(ILocalLobbyManager& manager, bool isPlayerControlled) override;
    void SetInteractable(bool interactable) override;
    void OnGameBuilt(IFactionSlot& newGameFactionSlot) override { gameFactionSlot = &newGameFactionSlot; }

    /// The last option of the faction type menu.
    [[nodiscard]] static std::string RandomFactionTypeName() { return "Random"; }

private:
    void OnDestroy() override;
    [[nodiscard]] bool HasControls() const;
    void Wire();

    void ResetFactionType(int prevMapID);
    void ResetNPCType(int prevMapID);
    [[nodiscard]] std::string NPCTypeName(int mapID) const;
    [[nodiscard]] bool IsRandomShown() const;

    void OnFactionTypeChanged();
    void OnNPCTypeChanged();
    void OnNameEdited();
    void OnColorClicked();

    void HandleLobbyGameDataUpdated(const LobbyGameData& prevLobbyGameData);
    void HandleSlotsChanged() { SetInteractable(isInteractable); }

    bool isInitialized = false;
    LobbyFactionSlotInputData inputData;
    FactionSlotRole role = FactionSlotRole::npc;
    bool isInteractable = false;

    Ref<Engine::Image> factionColorImage; ///< Tapped for the next colour.
    Ref<Engine::TextInput> factionNameInput;
    Ref<Engine::Dropdown> factionTypeMenu;
    Ref<Engine::Dropdown> npcTypeMenu;
    Ref<Engine::Button> removeButton;

    Ref<IFactionSlot> gameFactionSlot;
    Ref<ILocalLobbyManager> lobbyMgr;
    Ref<ILobbyLoggingService> logger;
    Ref<ILobbyManagerUI> lobbyUIMgr;
    Ref<ILobbyPlayerMessageUIHandler> playerMessageUIHandler;
};

} // namespace Warloom
