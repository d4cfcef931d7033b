/*
 * Relays orders as events: a manager calls a Raise method with itself as the sender, and the
 * subscribers of the matching event receive it. Senders and listeners need to know only this
 * contract, not each other.
 */
#pragma once

#include "warloom/opponent/contracts/INPCComponent.h"

namespace Warloom {

class INPCAttackManager;
class INPCDefenseManager;

struct NPCAttackEngageEventArgs {
    Ref<IFactionEntity> target;
    // A plain value, so it does not follow a target that moves after the order.
    Vector3 targetPosition;
};

struct NPCTerritoryDefenseEngageEventArgs {
    Ref<IBuilding> lastDefenseCenter;
    Ref<IBuilding> nextDefenseCenter;
    float defenseRange = 0;
};

/// The opponent's own orders: from its attack and defence managers to its army groups.
class INPCEventPublisher : public virtual INPCComponent {
public:
    Event<INPCAttackManager&, const NPCAttackEngageEventArgs&> AttackEngageOrder;
    Event<INPCAttackManager&> AttackCancelled;
    Event<INPCDefenseManager&, const NPCTerritoryDefenseEngageEventArgs&> TerritoryDefenseOrder;
    Event<INPCDefenseManager&> TerritoryDefenseCancelled;

    // The arguments travel by reference; a listener that needs them after its handler returns has
    // to copy them.
    void RaiseAttackEngageOrder(INPCAttackManager& sender, const NPCAttackEngageEventArgs& args) {
        AttackEngageOrder.Raise(sender, args);
    }
    void RaiseAttackCancelled(INPCAttackManager& sender) { AttackCancelled.Raise(sender); }
    void RaiseTerritoryDefenseOrder(INPCDefenseManager& sender,
                                    const NPCTerritoryDefenseEngageEventArgs& args) {
        TerritoryDefenseOrder.Raise(sender, args);
    }
    void RaiseTerritoryDefenseCancelled(INPCDefenseManager& sender) {
        TerritoryDefenseCancelled.Raise(sender);
    }
};

} // namespace Warloom
