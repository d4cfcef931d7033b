/*
 * Checks the maps that a lobby offers and looks up their faction and opponent types by index. Init
 * reports the first problem it meets and stops there. The lookups do not depend on Init having
 * passed: they handle empty lists and stray indices themselves. A faction type without an entry is
 * null, whereas opponent types fall back to the first entry.
 */
#include "warloom/lobby/LobbyMapData.h"

#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/ILoggingService.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

namespace {

// With three types, index 1 gives the second and index 5 the first. Null comes back for an empty
// list, or when the chosen reference is itself null.
NPCType* ElementOrFirst(const std::vector<Ref<NPCType>>& types, int index) {
    if (types.empty()) {
        return nullptr;
    }
    return WarloomHelper::IsValidIndex(index, types) ? types[index].Get() : types.front().Get();
}

// GetNPCTypes returns a reference, so its empty answer needs a list that outlives the call.
const std::vector<Ref<NPCType>> NoNPCTypes;

} // namespace

void FactionTypeLobbyData::Describe(Engine::Class<FactionTypeLobbyData>& type) {
    type.Field("factionType", &FactionTypeLobbyData::factionType);
    type.Field("npcTypes", &FactionTypeLobbyData::npcTypes);
}

void LobbyMapData::Describe(Engine::Class<LobbyMapData>& type) {
    type.Field("sceneName", &LobbyMapData::sceneName);
    type.Field("name", &LobbyMapData::name);
    type.Field("description", &LobbyMapData::description);
    type.Field("factionsAmount", &LobbyMapData::factionsAmount);
    type.Field("factionTypes", &LobbyMapData::factionTypes);
    type.Field("randomFactionTypeNPCTypes", &LobbyMapData::randomFactionTypeNPCTypes);
}

bool LobbyMapData::Init(ILoggingService& logger) const {
    // Answers false so that each check can log and leave in one statement.
    const auto refuse = [&](std::string_view problem) {
        logger.LogError(Format("[LobbyMapData - '{0}'] {1}", name, problem));
        return false;
    };
    if (factionsAmount.Min() < 1) {
        return refuse("Minimum amount of factions must be at least 1.");
    }
    if (factionTypes.empty()) {
        return refuse("At least one FactionTypeInfo asset must be assigned.");
    }
    for (const FactionTypeLobbyData& entry : factionTypes) {
        if (!entry.factionType) {
            return refuse("Make sure all FactionTypeInfo assets are not null.");
        }
        // An empty list is tested on its own, apart from the check of its elements.
        if (entry.npcTypes.empty() || !WarloomHelper::IsValid(entry.npcTypes)) {
            return refuse("At least one NPCTypeInfo asset for each faction type must be assigned.");
        }
    }
    if (randomFactionTypeNPCTypes.empty() || !WarloomHelper::IsValid(randomFactionTypeNPCTypes)) {
        return refuse(
            "Make sure all NPCTypeInfo in the 'Random Faction Type NPC Types' field are not null and "
            "there is at least one valid element assigned.");
    }
    return true;
}

std::vector<FactionTypeInfo*> LobbyMapData::GetFactionTypes() const {
    std::vector<FactionTypeInfo*> types;
    types.reserve(factionTypes.size());
    for (const FactionTypeLobbyData& entry : factionTypes) {
        // Null entries are kept, so a position in the result is also the index that GetFactionType
        // and GetNPCTypes take.
        types.push_back(entry.factionType);
    }
    return types;
}

FactionTypeInfo* LobbyMapData::GetFactionType(int index) const {
    return WarloomHelper::IsValidIndex(index, factionTypes) ? factionTypes[index].factionType.Get() : nullptr;
}

const std::vector<Ref<NPCType>>& LobbyMapData::GetNPCTypes(int factionTypeIndex) const {
    if (factionTypes.empty()) {
        return NoNPCTypes;
    }
    // Falls back to the first faction type's list, so an index may get opponent types here while
    // GetFactionType answers null for it.
    return WarloomHelper::IsValidIndex(factionTypeIndex, factionTypes)
               ? factionTypes[factionTypeIndex].npcTypes
               : factionTypes.front().npcTypes;
}

NPCType* LobbyMapData::GetNPCType(int factionTypeIndex, int npcTypeIndex) const {
    // Both indices fall back separately: a stray faction index picks the first entry's list, and
    // npcTypeIndex is then looked up in that list.
    return ElementOrFirst(GetNPCTypes(factionTypeIndex), npcTypeIndex);
}

NPCType* LobbyMapData::GetRandomFactionTypeNPCType(int npcTypeIndex) const {
    return ElementOrFirst(randomFactionTypeNPCTypes, npcTypeIndex);
}

} // namespace Warloom
