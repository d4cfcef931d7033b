#pragma once

#include "warloom/match/utilities/Range.h"

namespace Warloom {

class FactionTypeInfo;
class ILoggingService;
class NPCType;

/// A faction type that a map offers, with the opponent types that may play it.
struct FactionTypeLobbyData {
    static void Describe(Engine::Class<FactionTypeLobbyData>& type);

    Ref<FactionTypeInfo> factionType;
    std::vector<Ref<NPCType>> npcTypes;
};

/// A map that the lobby offers: its scene, its texts, how many factions it takes and of which types. The
/// scene must hold as many faction slots as the map's maximum.
struct LobbyMapData {
    static void Describe(Engine::Class<LobbyMapData>& type);

    /// Logs the first thing wrong with the map, and answers whether there was none.
    bool Init(ILoggingService& logger) const;

    [[nodiscard]] std::vector<FactionTypeInfo*> GetFactionTypes() const;
    /// Null for an index that has no entry.
    [[nodiscard]] FactionTypeInfo* GetFactionType(int index) const;
    /// Those of the first entry for an index that has none.
    [[nodiscard]] const std::vector<Ref<NPCType>>& GetNPCTypes(int factionTypeIndex) const;
    /// The first of them for an index that has none; null when there are none at all.
    [[nodiscard]] NPCType* GetNPCType(int factionTypeIndex, int npcTypeIndex) const;
    [[nodiscard]] const std::vector<Ref<NPCType>>& GetRandomFactionTypeNPCTypes() const {
        return randomFactionTypeNPCTypes;
    }
    /// The first of those for an index that has none; null when there are none.
    [[nodiscard]] NPCType* GetRandomFactionTypeNPCType(int npcTypeIndex) const;

    std::string sceneName;
    std::string name;
    std::string description;
    IntRange factionsAmount;
    std::vector<FactionTypeLobbyData> factionTypes;
    /// Offered to a slot whose faction type is drawn at random.
    std::vector<Ref<NPCType>> randomFactionTypeNPCTypes;
};

} // namespace Warloom
