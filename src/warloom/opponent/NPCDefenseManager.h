#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCDefenseManager.h"

namespace Warloom {

class INPCAttackManager;
class INPCEventPublisher;
struct HealthUpdateArgs;

/// Answers a hit on one of the opponent's entities: nearby units that are not already fighting an armed enemy
/// attack the attacker, and a hit inside one of its centres' borders starts or refreshes a defence of that
/// centre, which ends some seconds after the last hit.
class NPCDefenseManager final : public NPCComponentBase, public virtual INPCDefenseManager {
public:
    static void Describe(Engine::Class<NPCDefenseManager>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCDefenseManager); }
    bool IsDefending() const override { return isDefending; }
    IBuilding* LastDefenseCenter() const override { return lastDefenseCenter; }
    void LaunchDefense(IBuilding* buildingCenter, bool force) override;
    void LaunchDefense(Vector3 position, bool force) override;
    void CancelDefense() override;
    bool OnUnitSupportRequest(Vector3 position, IFactionEntity* target) override;

private:
    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    [[nodiscard]] ErrorMessage IsValidUnitSupport(const IEntity* candidate) const;
    void HandleFactionEntityHealthUpdated(IFactionEntity& entity, const HealthUpdateArgs& args);

    bool canDefendTerritory = true;
    bool cancelAttackOnTerritoryDefense = true;
    FloatRange cancelTerritoryDefenseReloadRange{3, 7};
    TimeModifiedTimer cancelTerritoryDefenseTimer;
    bool isDefending = false;
    Ref<IBuilding> lastDefenseCenter;
    bool unitSupportEnabled = true;
    FloatRange unitSupportRange{5, 10};
    Ref<INPCAttackManager> npcAttackMgr;
    Ref<INPCEventPublisher> npcEvent;
    IAttackManager* attackMgr = nullptr;
    IGridSearchHandler* gridSearch = nullptr;
};

} // namespace Warloom
