#pragma once

#include "warloom/construction/contracts/ResourceInputRange.h"
#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCAttackManager.h"

namespace Warloom {

class INPCDefenseManager;
class INPCEventPublisher;

enum class NPCAttackTargetPickerType { random, mostAttackResources, leastAttackResources };

/// Chooses a target faction by the resources that each holds, attacks it when the opponent holds enough of
/// its launch resources and is not defending, and orders its army groups at the target entity closest to
/// where the last one stood, every few seconds. Nothing of it runs in peace time.
class NPCAttackManager final : public NPCComponentBase, public virtual INPCAttackManager {
public:
    enum class NPCAttackFactionEntityPreference { random, units, buildings };

    static void Describe(Engine::Class<NPCAttackManager>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCAttackManager); }
    bool IsAttacking() const override { return isAttacking; }
    void SetTargetFaction() override;
    bool SetTargetFaction(IFactionSlot* slot, bool launchAttack) override;
    void ResetCurrentTarget() override;
    bool SetTargetEntity(IFactionEntity* entity, bool resetCurrentTarget) override;
    bool SetTargetEntity(const std::vector<Ref<IFactionEntity>>& entities, bool resetCurrentTarget) override;
    bool IsValidTargetFactionEntity(const IFactionEntity* entity) const override;
    bool LaunchAttack() override;
    void CancelAttack() override;

    [[nodiscard]] IFactionSlot* TargetFactionSlot() const { return targetFactionSlot; }
    [[nodiscard]] IFactionEntity* CurrentTargetEntity() const { return currentTargetEntity; }

private:
    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void SetTarget(IFactionSlot& slot);
    bool EngageCurrentTargetFactionEntity();
    /// The faction's amount of the type; 0 for a faction without it.
    [[nodiscard]] int AmountOf(const IFactionSlot& slot, const ResourceTypeInfo* type) const;
    [[nodiscard]] bool HoldsResources(const std::vector<ResourceInputRange>& resources) const;
    [[nodiscard]] std::vector<Ref<IFactionEntity>> TargetFactionEntities(bool buildings) const;
    void HandleOwnSlotStateUpdated(IFactionSlot& slot);
    void HandleTargetSlotStateUpdated(IFactionSlot& slot);

    bool canAttack = true;
    std::vector<Ref<ResourceTypeInfo>> attackResources;
    NPCAttackTargetPickerType targetFactionType = NPCAttackTargetPickerType::random;
    FloatRange setTargetFactionDelay{10, 15};
    TimeModifiedTimer setTargetFactionTimer;
    Ref<IFactionSlot> targetFactionSlot;
    FloatRange launchAttackReloadRange{10, 15};
    TimeModifiedTimer launchAttackTimer;
    bool isAttacking = false;
    std::vector<ResourceInputRange> launchAttackResources;
    FloatRange attackOrderReloadRange{3, 7};
    TimeModifiedTimer attackOrderTimer;
    Vector3 lastAttackPos;
    AttackTargetPicker targetPicker;
    bool targetPickerOnly = false;
    NPCAttackFactionEntityPreference targetPreference = NPCAttackFactionEntityPreference::random;
    Ref<IFactionEntity> currentTargetEntity;
    std::vector<ResourceInputRange> cancelAttackResources;
    Ref<INPCDefenseManager> npcDefenseMgr;
    Ref<INPCEventPublisher> npcEvent;
    IResourceManager* resourceMgr = nullptr;
};

} // namespace Warloom
