/*
 * Registers the eight fields of a slot's settings with the engine, under the names of their
 * members.
 */
#include "warloom/match/contracts/IFactionSlot.h"

#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/opponent/contracts/NPCType.h"

namespace Warloom {

void FactionSlotData::Describe(Engine::Class<FactionSlotData>& described) {
    described.Field("role", &FactionSlotData::role);
    described.Field("name", &FactionSlotData::name);
    described.Field("color", &FactionSlotData::color);
    described.Field("type", &FactionSlotData::type);
    described.Field("npcType", &FactionSlotData::npcType);
    described.Field("isLocalPlayer", &FactionSlotData::isLocalPlayer);
    // The two work as a pair: data that sets forcedID but leaves forceID at false forces nothing.
    described.Field("forceID", &FactionSlotData::forceID);
    described.Field("forcedID", &FactionSlotData::forcedID);
}

} // namespace Warloom
