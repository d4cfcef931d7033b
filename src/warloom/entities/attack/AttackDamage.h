#pragma once

#include "warloom/entities/attack/AttackRules.h"
#include "warloom/entities/attack/AttackSubComponent.h"
#include "warloom/entities/attack/DamageData.h"
#include "warloom/entities/attack/FactionEntityDependantHitEffectData.h"
#include "warloom/entities/contracts/IFactionEntityHealth.h"

#include <memory>

namespace Warloom {

/// Decides and deals the damage of an attack. Projectiles share it with their attack component, so that they
/// still hit after the shooter is destroyed.
class AttackDamage final : public AttackSubComponent, public std::enable_shared_from_this<AttackDamage> {
public:
    static void Describe(Engine::Class<AttackDamage>& type);

    [[nodiscard]] const DamageData& Data() const { return data; }
    [[nodiscard]] const std::vector<DamageRangeData>& AreaAttackData() const { return areaAttackData; }
    [[nodiscard]] const DamageOverTimeData& DotData() const { return dotData; }
    void UpdateDamage(DamageData newDamageData) { data = std::move(newDamageData); }
    void UpdateAreaAttackDamage(std::vector<DamageRangeData> newAreaAttackDamageData) {
        areaAttackData = std::move(newAreaAttackDamageData);
    }
    void UpdateDotData(DamageOverTimeData newDotData) { dotData = newDotData; }

    [[nodiscard]] const AttackRules& Rules() const { return rules; }
    [[nodiscard]] IFactionEntity* LastTarget() const { return lastTarget; }
    [[nodiscard]] int DamageDealt() const { return damageDealt; }

    /// One hit: on the target, or on the area around it. `targetPosition` stands in for an absent target.
    void Trigger(IFactionEntity* target, Vector3 targetPosition);
    /// Hits whoever this attack may hit, by the band in which they stand.
    void TriggerArea(Vector3 center);
    /// Takes the target's armour off `value`. Deliberately without a floor: enough armour heals.
    void Deal(IFactionEntity* target, int value);

    /// With the damage after armour, and the target as the record's source.
    Event<IAttackComponent&, const HealthUpdateArgs&> AttackDamageDealt;

private:
    void OnInit() override;
    void Count(IFactionEntity& target, int damage);

    bool enabled = true;
    DamageData data;
    bool areaAttackEnabled = false;
    std::vector<DamageRangeData> areaAttackData; ///< Nearest first; the last one ends the area.
    bool dotEnabled = false;
    DamageOverTimeData dotData;
    std::vector<FactionEntityDependantHitEffectData> hitEffects;
    bool resetDamageDealt = false; ///< Count anew for each new target.
    CallbackList<> damageDealtEvent;

    AttackRules rules;
    Ref<IFactionEntity> lastTarget;
    int damageDealt = 0;
    std::vector<Ref<IFactionEntity>> spareVictims; ///< Storage that area hits reuse.
    IGridSearchHandler* gridSearch = nullptr;
    IEffectObjectPool* effectObjPool = nullptr;
    IGameAudioManager* audioMgr = nullptr;
};

} // namespace Warloom
