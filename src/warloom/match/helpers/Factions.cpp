/*
 * Decides who may command an entity, how entities, slots and factions relate, and whether a
 * faction meets its entity requirements. Tests for the local player and NPCs reduce an entity or
 * ID to its slot and let the slot overload answer, whereas the same-faction and friendly tests
 * compare faction IDs. Requirements are checked against the amounts that the faction manager
 * reports.
 */
#include "warloom/match/helpers/Factions.h"

#include "warloom/match/contracts/FactionEntityRequirement.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IGameBuilder.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Shortcuts.h"

namespace Warloom::WarloomHelper {

namespace {

const IFactionSlot* SlotOf(const IEntity* entity) {
    // A free entity yields no slot, so it belongs neither to the local player nor to an NPC.
    return Exists(entity) && !entity->IsFree() ? entity->Slot() : nullptr;
}

} // namespace

bool IsMasterInstance() {
    const IGameManager* gameMgr = GameMgr();
    // Without a game manager the answer is false, so a missing builder counts as master only
    // within a match.
    return gameMgr && (!gameMgr->CurrBuilder() || gameMgr->CurrBuilder()->IsMaster());
}

bool HasAuthority(const IEntity* entity) {
    return Exists(entity) && (IsMasterInstance() || IsLocalPlayerFaction(entity));
}

bool HasAuthority(const std::vector<Ref<IEntity>>& entities) {
    // The list is validated first because a master instance never looks at the entities
    // themselves.
    return IsValid(entities) && (IsMasterInstance() || IsLocalPlayerFaction(entities));
}

IFactionSlot* ToFactionSlot(int factionID) {
    return GameMgr() ? GameMgr()->GetFactionSlot(factionID) : nullptr;
}

bool IsValidFaction(int factionID) {
    return ToFactionSlot(factionID) != nullptr;
}

bool IsActiveFaction(const IFactionSlot* slot) {
    return Exists(slot) && slot->State() == FactionSlotState::active;
}

bool IsLocalPlayerFaction(const IEntity* entity) {
    return IsLocalPlayerFaction(SlotOf(entity));
}

bool IsLocalPlayerFaction(const std::vector<Ref<IEntity>>& entities) {
    // An empty list passes, as all_of is true when there is nothing to test. One missing entity
    // makes the whole list fail.
    return std::ranges::all_of(entities, [](const IEntity* entity) { return IsLocalPlayerFaction(entity); });
}

bool IsLocalPlayerFaction(const IFactionSlot* slot) {
    return Exists(slot) && slot->Data().isLocalPlayer;
}

bool IsLocalPlayerFaction(int factionID) {
    return IsLocalPlayerFaction(ToFactionSlot(factionID));
}

bool IsNPCFaction(const IEntity* entity) {
    return IsNPCFaction(SlotOf(entity));
}

bool IsNPCFaction(const std::vector<Ref<IEntity>>& entities) {
    return std::ranges::all_of(entities, [](const IEntity* entity) { return IsNPCFaction(entity); });
}

bool IsNPCFaction(const IFactionSlot* slot) {
    return Exists(slot) && slot->Data().role == FactionSlotRole::npc;
}

bool IsSameFaction(const IEntity* entity, const IEntity* other) {
    return Exists(other) && IsSameFaction(entity, other->FactionID());
}

bool IsSameFaction(const IEntity* entity, int factionID) {
    return Exists(entity) && entity->FactionID() == factionID;
}

bool IsSameFaction(const IFactionManager* factionMgr, const IEntity* entity) {
    return Exists(factionMgr) && IsSameFaction(entity, factionMgr->FactionID());
}

bool IsSameFaction(const IFactionManager* factionMgr, int factionID) {
    return Exists(factionMgr) && factionMgr->FactionID() == factionID;
}

bool IsSameFaction(const IFactionSlot* slot, const IEntity* entity) {
    return Exists(slot) && IsSameFaction(entity, slot->ID());
}

bool IsSameFaction(const IFactionSlot* slot, int factionID) {
    return Exists(slot) && slot->ID() == factionID;
}

bool IsFriendlyFaction(const IEntity* source, const IEntity* target) {
    // The arguments change places: the target is tested against the source's faction. The
    // exception for plain resources therefore covers the target only, and swapping source and
    // target can change the answer.
    return Exists(source) && IsFriendlyFaction(target, source->FactionID());
}

bool IsFriendlyFaction(const IEntity* entity, int factionID) {
    return Exists(entity) && (entity->FactionID() == factionID || IsResourceOnly(*entity));
}

bool IsFriendlyFaction(const IEntity* entity, const IFactionSlot* slot) {
    return Exists(slot) && IsFriendlyFaction(entity, slot->ID());
}

bool TestFactionEntityRequirement(const FactionEntityRequirement& requirement,
                                  const IFactionManager* factionMgr) {
    // What the codes leave over carries on to the categories. With an amount of 3, two entities
    // counted by code leave 1, and a single one counted by category then meets the requirement.
    int missing = requirement.amount;
    return Exists(factionMgr) &&
           (DecreaseCountOnElementInCountDictionary(requirement.codes.codes,
                                                    factionMgr->FactionEntityToAmount(), missing) ||
            DecreaseCountOnElementInCountDictionary(requirement.codes.categories,
                                                    factionMgr->FactionEntityCategoryToAmount(), missing));
}

bool TestFactionEntityRequirements(const std::vector<FactionEntityRequirement>& requirements,
                                   const IFactionManager* factionMgr) {
    // An empty list of requirements is met even without a faction manager.
    return std::ranges::all_of(requirements, [&](const FactionEntityRequirement& requirement) {
        return TestFactionEntityRequirement(requirement, factionMgr);
    });
}

bool DecreaseCountOnElementInCountDictionary(std::span<const std::string> keys,
                                             const OrderedMap<std::string, int>& amounts, int& count) {
    for (const std::string& key : keys) {
        // A key with no recorded amount leaves the count as it is.
        if (const int* amount = amounts.Find(key)) {
            count -= *amount;
        }
        // The test sits inside the loop, so an empty key list answers false even for a count of 0.
        // Starting from 5 with amounts 2 and 4, the count goes to 3 and then to -1, which answers
        // true; callers may thus find it below zero.
        if (count <= 0) {
            return true;
        }
    }
    return false;
}

} // namespace Warloom::WarloomHelper
