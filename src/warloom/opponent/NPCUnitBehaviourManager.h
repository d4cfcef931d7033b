#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCUnitBehaviourManager.h"

namespace Warloom {

class INPCAttackManager;
class INPCDefenseManager;
class INPCEventPublisher;
class INPCUnitCreator;
class NPCUnitRegulator;
struct NPCAttackEngageEventArgs;
struct NPCTerritoryDefenseEngageEventArgs;

/// An army group: turns the opponent's attack orders into one attack of its units after a short delay, its
/// defence orders into a new search centre for its units, and cancellations into a return to their spawn
/// points; and keeps raising the targets of its unit types, so that more of them are made.
class NPCUnitBehaviourManager final : public NPCComponentBase, public virtual INPCUnitBehaviourManager {
public:
    static void Describe(Engine::Class<NPCUnitBehaviourManager>& type);

    bool IsSingleInstance() const override { return false; }
    const std::type_info& ComponentKey() const override { return typeid(INPCUnitBehaviourManager); }
    NPCUnitBehaviourState State() const override { return state; }

private:
    struct NPCFactionEntityForceCreationData {
        static void Describe(Engine::Class<NPCFactionEntityForceCreationData>& type);

        bool enabled = true;
        FloatRange targetCountUpdateDelay{10, 20};
        FloatRange targetCountUpdatePeriod{3, 7};
        TimeModifiedTimer timer;
        int targetCountUpdateAmount = 1;
    };
    struct NPCAttackEngageOrderUnitBehaviourData {
        static void Describe(Engine::Class<NPCAttackEngageOrderUnitBehaviourData>& type);

        bool send = true;
        bool sendIdleOnly = true;
        bool sendNoTargetThreatOnly = true;
        FloatRange sendRatioRange{0.8F, 0.9F}; ///< Not applied: every collected unit is sent.
        FloatRange sendDelay{0, 2};
        bool attack = true;
        bool sendBackOnAttackCancel = true;
    };
    struct NPCAttackEngageOrderTargetData {
        Ref<IFactionEntity> target;
        Vector3 targetPosition;
        TimeModifiedTimer delayTimer;
    };
    struct NPCTerritoryDefenseOrderUnitBehaviourData {
        static void Describe(Engine::Class<NPCTerritoryDefenseOrderUnitBehaviourData>& type);

        bool defend = true;
        bool forceChangeDefenseCenter = false;
        bool sendBackOnDefenseCancel = true;
    };

    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void ActivateUnitRegulators();
    /// The regulators of the monitored codes that have one: an upgrade is followed even when none could be
    /// activated for its target.
    [[nodiscard]] std::vector<NPCUnitRegulator*> Regulators() const;
    void OnForceCreationUpdate();
    void HandleAttackEngageOrderResponse();
    /// Fills sendableUnits with the units that the attack order's behaviour lets go to the target.
    void CollectSendableUnits(const IFactionEntity* target);
    void SendToSpawnPoints();
    void HandleAttackEngageOrder(INPCAttackManager& sender, const NPCAttackEngageEventArgs& args);
    void HandleAttackCancelled();
    void HandleTerritoryDefenseOrder(INPCDefenseManager& sender,
                                     const NPCTerritoryDefenseEngageEventArgs& args);
    void HandleTerritoryDefenseCancelled();

    std::vector<Ref<SceneObject>> templates;
    std::unique_ptr<NPCActiveRegulatorMonitor> regulatorMonitor;
    NPCFactionEntityForceCreationData forceCreation;
    NPCUnitBehaviourState state = NPCUnitBehaviourState::idle;
    NPCAttackEngageOrderUnitBehaviourData attackEngageOrderBehaviour;
    bool awaitingAttackEngageOrderResponse = false;
    NPCAttackEngageOrderTargetData nextAttackEngageOrderTargetData;
    NPCTerritoryDefenseOrderUnitBehaviourData territoryDefenseOrderBehaviour;
    std::vector<Ref<IUnit>> sendableUnits;
    IAttackManager* attackMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    Ref<INPCUnitCreator> npcUnitCreator;
    Ref<INPCEventPublisher> npcEvent;
};

} // namespace Warloom
