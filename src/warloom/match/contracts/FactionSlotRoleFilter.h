/*
 * Holds the content-set conditions that a faction slot must meet; by default, any existing slot
 * passes.
 */
#pragma once

#include "warloom/match/contracts/IFactionSlot.h"

namespace Warloom {

struct FactionSlotRoleFilter {
    static void Describe(Engine::Class<FactionSlotRoleFilter>& type);

    [[nodiscard]] bool IsAllowed(const IFactionSlot* slot) const;

    std::vector<FactionSlotRole> allowedFactionSlotRoles; ///< Empty admits every role.
    bool localFactionOnly = false;
};

} // namespace Warloom
