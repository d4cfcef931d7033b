/*
 * Decides whether a faction slot passes a filter by role and, optionally, by belonging to the
 * local player.
 */
#include "warloom/match/contracts/FactionSlotRoleFilter.h"

#include "warloom/match/helpers/Lists.h"

namespace Warloom {

void FactionSlotRoleFilter::Describe(Engine::Class<FactionSlotRoleFilter>& type) {
    type.Field("allowedFactionSlotRoles", &FactionSlotRoleFilter::allowedFactionSlotRoles);
    type.Field("localFactionOnly", &FactionSlotRoleFilter::localFactionOnly);
}

bool FactionSlotRoleFilter::IsAllowed(const IFactionSlot* slot) const {
    // A missing slot is refused even by a filter that admits every role.
    if (!Exists(slot)) {
        return false;
    }
    const bool hasAllowedRole = allowedFactionSlotRoles.empty() ||
                                WarloomHelper::IndexOf(allowedFactionSlotRoles, slot->Data().role) >= 0;
    // Both conditions must hold: a listed role does not excuse a slot that is not local.
    return hasAllowedRole && (!localFactionOnly || slot->Data().isLocalPlayer);
}

} // namespace Warloom
