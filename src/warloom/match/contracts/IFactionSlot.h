#pragma once

#include "warloom/Forward.h"

namespace Warloom {

class FactionTypeInfo;
class INPCManager;
class NPCType;

enum class FactionSlotRole { client, host, npc };
enum class FactionSlotState { inactive, active, eliminated };

struct FactionSlotData {
    static void Describe(Engine::Class<FactionSlotData>& described);

    FactionSlotRole role = FactionSlotRole::host;
    std::string name = "faction_name";
    Color color = Color::Blue;
    Ref<FactionTypeInfo> type;
    Ref<NPCType> npcType;
    bool isLocalPlayer = false;
    bool forceID = false; ///< The slot refuses any ID but `forcedID`.
    int forcedID = 0;
};

/// One side of a match. Free entities belong to none.
class IFactionSlot : public virtual Engine::Tracked {
public:
    [[nodiscard]] virtual bool Enabled() const = 0;
    [[nodiscard]] virtual FactionSlotState State() const = 0;
    [[nodiscard]] virtual const FactionSlotData& Data() const = 0;
    /// Its position among the slots of the match.
    [[nodiscard]] virtual int ID() const = 0;
    /// Null for a slot that failed to initialise.
    [[nodiscard]] virtual IFactionManager* FactionMgr() const = 0;
    [[nodiscard]] virtual Vector3 FactionSpawnPosition() const = 0;
    [[nodiscard]] virtual INPCManager* CurrentNPCMgr() const = 0;

    virtual void Init(FactionSlotData data, int ID, IGameManager& gameMgr) = 0;
    /// Brings the entities that stand in the scene for this slot into the match.
    virtual void InitDefaultFactionEntities() = 0;
    /// Only from inactive to active, and from active to eliminated.
    virtual void UpdateState(FactionSlotState newState) = 0;
    virtual void UpdateRole(FactionSlotRole newRole) = 0;

    Event<IFactionSlot&> FactionSlotStateUpdated;
};

} // namespace Warloom
