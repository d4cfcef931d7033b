#pragma once

#include "warloom/Forward.h"

#include <span>

namespace Warloom {
struct FactionEntityRequirement;
}

// Who may give orders, and who is on whose side. Every test answers false for something missing or destroyed,
// and a test of a list passes when every element does.
namespace Warloom::WarloomHelper {

/// Free entities all share it, so they are one faction and friendly to each other.
inline constexpr int FREE_FACTION_ID = -1;

/// Whether this instance decides what happens. A match without a builder always does.
[[nodiscard]] bool IsMasterInstance();
[[nodiscard]] bool HasAuthority(const IEntity* entity);
[[nodiscard]] bool HasAuthority(const std::vector<Ref<IEntity>>& entities);

[[nodiscard]] IFactionSlot* ToFactionSlot(int factionID);
[[nodiscard]] bool IsValidFaction(int factionID);
[[nodiscard]] bool IsActiveFaction(const IFactionSlot* slot);

[[nodiscard]] bool IsLocalPlayerFaction(const IEntity* entity);
[[nodiscard]] bool IsLocalPlayerFaction(const std::vector<Ref<IEntity>>& entities);
[[nodiscard]] bool IsLocalPlayerFaction(const IFactionSlot* slot);
[[nodiscard]] bool IsLocalPlayerFaction(int factionID);

[[nodiscard]] bool IsNPCFaction(const IEntity* entity);
[[nodiscard]] bool IsNPCFaction(const std::vector<Ref<IEntity>>& entities);
[[nodiscard]] bool IsNPCFaction(const IFactionSlot* slot);

[[nodiscard]] bool IsSameFaction(const IEntity* entity, const IEntity* other);
[[nodiscard]] bool IsSameFaction(const IEntity* entity, int factionID);
[[nodiscard]] bool IsSameFaction(const IFactionManager* factionMgr, const IEntity* entity);
[[nodiscard]] bool IsSameFaction(const IFactionManager* factionMgr, int factionID);
[[nodiscard]] bool IsSameFaction(const IFactionSlot* slot, const IEntity* entity);
[[nodiscard]] bool IsSameFaction(const IFactionSlot* slot, int factionID);
[[nodiscard]] inline bool IsSameFaction(int factionID, int otherID) {
    return factionID == otherID;
}
[[nodiscard]] inline bool IsFactionEntity(const IEntity* entity, int factionID) {
    return IsSameFaction(entity, factionID);
}

// As IsSameFaction, except that a plain resource is everybody's friend.
[[nodiscard]] bool IsFriendlyFaction(const IEntity* source, const IEntity* target);
[[nodiscard]] bool IsFriendlyFaction(const IEntity* entity, int factionID);
[[nodiscard]] bool IsFriendlyFaction(const IEntity* entity, const IFactionSlot* slot);
[[nodiscard]] inline bool IsFriendlyFaction(int factionID, int otherID) {
    return factionID == otherID;
}

/// An entity deliberately counts under its code and again under each listed category. A requirement that
/// lists nothing is never met.
[[nodiscard]] bool TestFactionEntityRequirement(const FactionEntityRequirement& requirement,
                                                const IFactionManager* factionMgr);
[[nodiscard]] bool TestFactionEntityRequirements(const std::vector<FactionEntityRequirement>& requirements,
                                                 const IFactionManager* factionMgr);
/// Takes the amount of each key off `count` and answers true as soon as nothing is left of it.
bool DecreaseCountOnElementInCountDictionary(std::span<const std::string> keys,
                                             const OrderedMap<std::string, int>& amounts, int& count);

} // namespace Warloom::WarloomHelper
