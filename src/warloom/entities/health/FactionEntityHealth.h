/*
 * Declares the health shared by faction entities, adding an aim point, an attackable flag and
 * damage over time to the base health. Derived kinds that override its hooks must call these
 * versions too, or the entity reference stays null and the damage stops ticking.
 */
#pragma once

#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/entities/health/DamageOverTimeHandler.h"
#include "warloom/entities/health/EntityHealth.h"

namespace Warloom {

class IAttackTargetPositionGetter;

/// The health of a unit or a building: it can be aimed at, and suffers damage over time.
class FactionEntityHealth : public EntityHealth, public virtual IFactionEntityHealth {
public:
    static void Describe(Engine::Class<FactionEntityHealth>& type);

    IFactionEntity* GetFactionEntity() const final { return factionEntity; }
    bool CanBeAttacked() const final { return canBeAttacked; }
    void SetCanBeAttacked(bool value) final { canBeAttacked = value; }
    Vector3 GetAttackTargetPosition(const IEntity* source) const final;
    ErrorMessage CanAdd(const HealthUpdateArgs& updateArgs) const final;

    // Refers to the live list: AddDamageOverTime and OnFrame change it, so references to its
    // elements must not be kept across either.
    const std::vector<DamageOverTimeHandler>& DOTHandlers() const final { return dotHandlers; }
    void AddDamageOverTime(DamageOverTimeData nextDOTData, int damage, IEntity* source,
                           float initialCycleDuration = 0) final;

protected:
    void OnEntityHealthInit() override;
    void OnHealthUpdated(const HealthUpdateArgs& args) override;
    void OnDestroyed(const DeadEventArgs& args) override;
    void OnFrame() override;

private:
    // Null until OnEntityHealthInit has run.
    Ref<IFactionEntity> factionEntity;
    // CanAdd doesn't consult this; it refuses damage by CanDecrease.
    bool canBeAttacked = true;
    Ref<SceneObject> attackTargetPosition; ///< The aim point, when no part gives one.
    Ref<IAttackTargetPositionGetter> attackTargetPositionGetter;
    std::vector<DamageOverTimeHandler> dotHandlers;
};

} // namespace Warloom
