/*
 * Splits an attack into separate calls: choosing a faction, choosing an entity, and launching or
 * cancelling.
 */
#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

/// Chooses whom the opponent attacks, when, and at what.
class INPCAttackManager : public virtual INPCComponent {
public:
    [[nodiscard]] virtual bool IsAttacking() const = 0;
    // Takes no slot, so the implementation has to find the faction itself; unlike the overload
    // below, it reports no result.
    virtual void SetTargetFaction() = 0;
    virtual bool SetTargetFaction(IFactionSlot* slot, bool launchAttack) = 0;
    virtual void ResetCurrentTarget() = 0;
    virtual bool SetTargetEntity(IFactionEntity* entity, bool resetCurrentTarget) = 0;
    virtual bool SetTargetEntity(const std::vector<Ref<IFactionEntity>>& entities,
                                 bool resetCurrentTarget) = 0;
    [[nodiscard]] virtual bool IsValidTargetFactionEntity(const IFactionEntity* entity) const = 0;
    virtual bool LaunchAttack() = 0;
    virtual void CancelAttack() = 0;
};

} // namespace Warloom
