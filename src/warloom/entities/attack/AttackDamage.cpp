#include "warloom/entities/attack/AttackDamage.h"

#include "warloom/entities/contracts/IEffectObjectPool.h"
#include "warloom/entities/health/SaturatedInt.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"

namespace Warloom {

void AttackDamage::Describe(Engine::Class<AttackDamage>& type) {
    type.Field("enabled", &AttackDamage::enabled);
    type.Field("data", &AttackDamage::data);
    type.Field("areaAttackEnabled", &AttackDamage::areaAttackEnabled);
    type.Field("areaAttackData", &AttackDamage::areaAttackData);
    type.Field("dotEnabled", &AttackDamage::dotEnabled);
    type.Field("dotData", &AttackDamage::dotData);
    type.Field("hitEffects", &AttackDamage::hitEffects);
    type.Field("resetDamageDealt", &AttackDamage::resetDamageDealt);
    type.Field("damageDealtEvent", &AttackDamage::damageDealtEvent);
}

void AttackDamage::OnInit() {
    gridSearch = gameMgr->GetService<IGridSearchHandler>();
    effectObjPool = gameMgr->GetService<IEffectObjectPool>();
    audioMgr = gameMgr->GetService<IGameAudioManager>();
    rules.Init(*gameMgr, *sourceAttackComp);
}

void AttackDamage::Trigger(IFactionEntity* target, Vector3 targetPosition) {
    if (areaAttackEnabled) {
        TriggerArea(Engine::Exists(target) ? target->Object().Position() : targetPosition);
    } else if (Engine::Exists(target)) {
        Deal(target, data.Get(*target));
    }
}

void AttackDamage::TriggerArea(Vector3 center) {
    if (areaAttackData.empty()) {
        return;
    }
    // A burst in the thick of a fight lands among the attacker's own side as much as among its enemies. The
    // rules refuse those whatever else holds, so the search refuses them by the faction that their cells
    // list, without reading them. They stay among the candidates: the victims and their order are the
    // search's own.
    const auto mayHit = [this](const SetTargetInputData& candidate) {
        const IFactionEntity& entity = *As<IFactionEntity>(candidate.target.instance);
        return rules.RefusesAsFriendly(entity) ? ErrorMessage::factionIsFriendly : rules.Test(entity);
    };
    // Taken out of the member for the walk, as a death may set off another hit of this attack.
    std::vector<Ref<IFactionEntity>> victims = std::move(spareVictims);
    gridSearch->Search(center, areaAttackData.back().range, -1, mayHit, true, victims, true,
                       rules.RefusedFaction());
    for (IFactionEntity* victim : victims) {
        const float distance =
            victim ? Engine::Distance(center, victim->Object().Position()) : Engine::Infinity;
        const auto band = std::ranges::find_if(
            areaAttackData, [&](const DamageRangeData& entry) { return distance <= entry.range; });
        if (victim && band != areaAttackData.end()) {
            Deal(victim, band->data.Get(*victim));
        }
    }
    spareVictims = std::move(victims);
}

void AttackDamage::Deal(IFactionEntity* target, int value) {
    IFactionEntityHealth* health = Engine::Exists(target) ? target->GetFactionEntityHealth() : nullptr;
    if (!enabled || !health) {
        return;
    }
    IEntity* attacker = rules.Attacker();
    const auto origin = attacker ? std::optional(attacker->Object().Position()) : std::nullopt;
    FactionEntityDependantHitEffectData::ShowFirst(hitEffects, *target, target->Object().Position(), origin,
                                                   *effectObjPool, *audioMgr);

    const int damage = SaturatedInt(std::int64_t{value} - health->Armor());
    if (dotEnabled) {
        health->AddDamageOverTime(dotData, damage, attacker);
    } else {
        health->Add({-damage, attacker});
    }
    Count(*target, damage);
}

void AttackDamage::Count(IFactionEntity& target, int damage) {
    if (resetDamageDealt && lastTarget != &target) {
        damageDealt = 0;
    }
    lastTarget = &target;
    damageDealt = SaturatedInt(std::int64_t{damageDealt} + damage);
    if (sourceAttackComp) {
        AttackDamageDealt.Raise(*sourceAttackComp, {damage, &target});
    }
    damageDealtEvent.Invoke();
}

} // namespace Warloom
