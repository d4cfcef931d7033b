/*
 * Decides whether an attacker may hit a given target and names the first rule that forbids it.
 * Init copies the faction, the friendly-fire option and the picker, and an event keeps the faction
 * current, so Test reads none of these from the attacker.
 */
#include "warloom/entities/attack/AttackRules.h"

#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void AttackRules::Init(IGameManager& newGameMgr, const IAttackComponent& attack) {
    gameMgr = &newGameMgr;
    attacker = attack.GetEntity();
    engageFriendly = attack.EngageOptions().engageFriendly;
    picker = attack.GetTargetPicker();
    // Called once by hand, as the event reports only later changes.
    RememberFaction();
    attacker->FactionUpdateComplete.Subscribe(this, &AttackRules::RememberFaction);
}

bool AttackRules::RefusesAsFriendly(const IFactionEntity& target) const {
    return !engageFriendly && WarloomHelper::IsFriendlyFaction(factionID, target.FactionID());
}

ErrorMessage AttackRules::Test(const IFactionEntity& target) const {
    if (attacker == &target) {
        return ErrorMessage::invalid;
    }
    const IFactionEntityHealth* health = target.GetFactionEntityHealth();
    if (!health || !health->IsInitialized() || !target.IsInteractable()) {
        return ErrorMessage::uninteractable;
    }
    if (health->IsDead()) {
        return ErrorMessage::healthDead;
    }
    if (!health->CanBeAttacked()) {
        return ErrorMessage::attackTargetDisabled;
    }
    if (RefusesAsFriendly(target)) {
        return ErrorMessage::factionIsFriendly;
    }
    // Peace binds only when both sides belong to a faction: a faction's unit may still attack a
    // free target, and a free attacker may attack anyone the other rules allow.
    if (gameMgr->InPeaceTime() && factionID != WarloomHelper::FREE_FACTION_ID && !target.IsFree()) {
        return ErrorMessage::gamePeaceTimeActive;
    }
    return picker.IsValidTarget(&target) ? ErrorMessage::none : ErrorMessage::targetPickerUndefined;
}

} // namespace Warloom
