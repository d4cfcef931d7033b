/*
 * Commands a group of units through the regulators of their types. OnPostInit activates a
 * regulator for each template and subscribes to the orders; from then on each order looks up the
 * current regulators through the monitored codes and works on their instances. An attack order is
 * only stored when it arrives, and OnActiveUpdate carries it out once its delay has run down,
 * while defence orders and cancellations take effect at once. The same update raises the target
 * counts of the regulators from time to time.
 */
#include "warloom/opponent/NPCUnitBehaviourManager.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/LaunchAttackData.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/SetPathDestinationData.h"
#include "warloom/opponent/NPCUnitRegulator.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

namespace {

// Keeps the order and any empty references, so callers remove those first.
std::vector<Ref<IEntity>> ToEntities(const std::vector<Ref<IUnit>>& units) {
    std::vector<Ref<IEntity>> entities;
    entities.reserve(units.size());
    for (const Ref<IUnit>& unit : units) {
        entities.emplace_back(unit.Get());
    }
    return entities;
}

/// Whether the unit fights something that can fight back.
bool HasArmedTarget(const IUnit& unit) {
    // A unit without an active attack component yields a null target, which counts as unarmed.
    const IAttackComponent* attack = unit.FirstActiveAttackComponent();
    const IEntity* target = attack ? attack->Target().instance.Get() : nullptr;
    return unit.CanAttack() && Engine::Exists(target) && target->CanAttack();
}

} // namespace

// `timer` is not registered: it is running state, loaded from the delay and the period in
// OnPreInit.
void NPCUnitBehaviourManager::NPCFactionEntityForceCreationData::Describe(
    Engine::Class<NPCFactionEntityForceCreationData>& type) {
    type.Field("enabled", &NPCFactionEntityForceCreationData::enabled);
    type.Field("targetCountUpdateDelay", &NPCFactionEntityForceCreationData::targetCountUpdateDelay);
    type.Field("targetCountUpdatePeriod", &NPCFactionEntityForceCreationData::targetCountUpdatePeriod);
    type.Field("targetCountUpdateAmount", &NPCFactionEntityForceCreationData::targetCountUpdateAmount);
}

void NPCUnitBehaviourManager::NPCAttackEngageOrderUnitBehaviourData::Describe(
    Engine::Class<NPCAttackEngageOrderUnitBehaviourData>& type) {
    type.Field("send", &NPCAttackEngageOrderUnitBehaviourData::send);
    type.Field("sendIdleOnly", &NPCAttackEngageOrderUnitBehaviourData::sendIdleOnly);
    type.Field("sendNoTargetThreatOnly", &NPCAttackEngageOrderUnitBehaviourData::sendNoTargetThreatOnly);
    type.Field("sendRatioRange", &NPCAttackEngageOrderUnitBehaviourData::sendRatioRange);
    type.Field("sendDelay", &NPCAttackEngageOrderUnitBehaviourData::sendDelay);
    type.Field("attack", &NPCAttackEngageOrderUnitBehaviourData::attack);
    type.Field("sendBackOnAttackCancel", &NPCAttackEngageOrderUnitBehaviourData::sendBackOnAttackCancel);
}

void NPCUnitBehaviourManager::NPCTerritoryDefenseOrderUnitBehaviourData::Describe(
    Engine::Class<NPCTerritoryDefenseOrderUnitBehaviourData>& type) {
    type.Field("defend", &NPCTerritoryDefenseOrderUnitBehaviourData::defend);
    type.Field("forceChangeDefenseCenter",
               &NPCTerritoryDefenseOrderUnitBehaviourData::forceChangeDefenseCenter);
    type.Field("sendBackOnDefenseCancel",
               &NPCTerritoryDefenseOrderUnitBehaviourData::sendBackOnDefenseCancel);
}

void NPCUnitBehaviourManager::Describe(Engine::Class<NPCUnitBehaviourManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("templates", &NPCUnitBehaviourManager::templates);
    type.Field("forceCreation", &NPCUnitBehaviourManager::forceCreation);
    type.Field("attackEngageOrderBehaviour", &NPCUnitBehaviourManager::attackEngageOrderBehaviour);
    type.Field("territoryDefenseOrderBehaviour", &NPCUnitBehaviourManager::territoryDefenseOrderBehaviour);
}

void NPCUnitBehaviourManager::OnPreInit() {
    npcUnitCreator = npcMgr->GetNPCComponent<INPCUnitCreator>();
    npcEvent = npcMgr->GetNPCComponent<INPCEventPublisher>();
    attackMgr = gameMgr->GetService<IAttackManager>();
    mvtMgr = gameMgr->GetService<IMovementManager>();
    // Only spares reallocations while the list fills; larger groups still fit.
    sendableUnits.reserve(50);
    // The first raise waits for a delay and a period together, 13 to 27 with the defaults; later
    // ones wait for a period alone, 3 to 7.
    forceCreation.timer.Reload(forceCreation.targetCountUpdateDelay.RandomValue() +
                               forceCreation.targetCountUpdatePeriod.RandomValue());
    awaitingAttackEngageOrderResponse = false;
    state = NPCUnitBehaviourState::idle;
    LogEvent("[ORDER UPDATED] Initial Idle Order.");
}

void NPCUnitBehaviourManager::OnPostInit() {
    // Comes before the subscriptions, so that an order finds the monitor and its codes in place.
    ActivateUnitRegulators();
    if (npcEvent) {
        npcEvent->AttackEngageOrder.Subscribe(this, &NPCUnitBehaviourManager::HandleAttackEngageOrder);
        npcEvent->AttackCancelled.Subscribe(this, &NPCUnitBehaviourManager::HandleAttackCancelled);
        npcEvent->TerritoryDefenseOrder.Subscribe(this,
                                                  &NPCUnitBehaviourManager::HandleTerritoryDefenseOrder);
        npcEvent->TerritoryDefenseCancelled.Subscribe(
            this, &NPCUnitBehaviourManager::HandleTerritoryDefenseCancelled);
    }
    SetActive(true);
}

// Starts with a new monitor and adds the code of each template whose regulator could be activated.
// A template without a unit ends the loop, and the codes added before it stay monitored.
void NPCUnitBehaviourManager::ActivateUnitRegulators() {
    regulatorMonitor = std::make_unique<NPCActiveRegulatorMonitor>(*gameMgr, *factionMgr);
    for (const Ref<SceneObject>& element : std::vector(templates)) {
        IUnit* unit = element ? element->GetComponent<IUnit>() : nullptr;
        if (!unit) {
            ReportConfiguration("'Prefabs' field has some unassigned elements.");
            return;
        }
        if (npcUnitCreator && npcUnitCreator->ActivateUnitRegulator(unit)) {
            regulatorMonitor->AddCode(unit->Code());
        }
    }
}

// Removes the subscriptions made in OnPostInit, so that the publisher no longer calls this object.
// The monitor is checked because it does not exist until OnPostInit has run.
void NPCUnitBehaviourManager::OnDestroyed() {
    if (npcEvent) {
        npcEvent->AttackEngageOrder.Unsubscribe(this, &NPCUnitBehaviourManager::HandleAttackEngageOrder);
        npcEvent->AttackCancelled.Unsubscribe(this, &NPCUnitBehaviourManager::HandleAttackCancelled);
        npcEvent->TerritoryDefenseOrder.Unsubscribe(this,
                                                    &NPCUnitBehaviourManager::HandleTerritoryDefenseOrder);
        npcEvent->TerritoryDefenseCancelled.Unsubscribe(
            this, &NPCUnitBehaviourManager::HandleTerritoryDefenseCancelled);
    }
    if (regulatorMonitor) {
        regulatorMonitor->Disable();
    }
}

// Looked up anew on each call instead of being stored, because both the monitored codes and the
// regulators behind them may change during the match. Codes without a regulator are skipped, so
// the result holds no null; without a monitor or a creator it is empty, and orders then reach no
// unit.
std::vector<NPCUnitRegulator*> NPCUnitBehaviourManager::Regulators() const {
    std::vector<NPCUnitRegulator*> regulators;
    if (!regulatorMonitor || !npcUnitCreator) {
        return regulators;
    }
    for (const std::string& code : regulatorMonitor->AllCodes()) {
        if (NPCUnitRegulator* regulator = npcUnitCreator->GetActiveUnitRegulator(code)) {
            regulators.push_back(regulator);
        }
    }
    return regulators;
}

void NPCUnitBehaviourManager::OnActiveUpdate() {
    if (forceCreation.enabled) {
        OnForceCreationUpdate();
    }
    // The flag is tested first, so the delay runs down only while an order waits.
    if (awaitingAttackEngageOrderResponse && nextAttackEngageOrderTargetData.delayTimer.ModifiedDecrease()) {
        HandleAttackEngageOrderResponse();
    }
}

// Adds the same amount to every regulator each time the timer runs out. With the default amount of
// 1, a target count of 4 is asked to become 5.
void NPCUnitBehaviourManager::OnForceCreationUpdate() {
    if (!forceCreation.timer.ModifiedDecrease()) {
        return;
    }
    forceCreation.timer.Reload(forceCreation.targetCountUpdatePeriod);
    for (NPCUnitRegulator* regulator : Regulators()) {
        if (Engine::Exists(regulator)) {
            regulator->UpdateTargetCount(regulator->TargetCount() + forceCreation.targetCountUpdateAmount);
            // Reads the count back from the regulator, so the log shows what it accepted rather
            // than what was asked for.
            LogEvent(Format("{0}: Updated target count to {1}", regulator->Code(), regulator->TargetCount()));
        }
    }
}

// Only stores the order; HandleAttackEngageOrderResponse chooses the units later, from their
// situation at that time.
void NPCUnitBehaviourManager::HandleAttackEngageOrder(INPCAttackManager& /*sender*/,
                                                      const NPCAttackEngageEventArgs& args) {
    if (!attackEngageOrderBehaviour.send) {
        return;
    }
    // An order that arrives while another waits replaces its target but takes over the remaining
    // delay, so a quick series of orders cannot put off the attack. With a delay of 1.5, of which
    // 1.0 has passed, the new target is attacked after a further 0.5.
    const TimeModifiedTimer delay = awaitingAttackEngageOrderResponse
                                        ? nextAttackEngageOrderTargetData.delayTimer
                                        : TimeModifiedTimer(attackEngageOrderBehaviour.sendDelay);
    nextAttackEngageOrderTargetData = {args.target, args.targetPosition, delay};
    awaitingAttackEngageOrderResponse = true;
}

// Carries out the latest stored order. The state changes to attacking even if no unit turns out to
// be sendable.
void NPCUnitBehaviourManager::HandleAttackEngageOrderResponse() {
    state = NPCUnitBehaviourState::attacking;
    LogEvent("[ORDER UPDATED] Attack Order Received.");
    awaitingAttackEngageOrderResponse = false;
    // A copy, so the order stays the same here even if the stored one is replaced or cleared while
    // the units are being sent.
    const NPCAttackEngageOrderTargetData order = nextAttackEngageOrderTargetData;
    IFactionEntity* target = order.target.Get();
    CollectSendableUnits(target);
    if (sendableUnits.empty()) {
        return;
    }
    const std::vector<Ref<IEntity>> units = ToEntities(sendableUnits);
    // The target may have gone during the delay. The units are then sent to the position that came
    // with the order.
    const bool isTargetValid = Engine::Exists(target);
    if (attackEngageOrderBehaviour.attack) {
        Vector3 targetPosition = order.targetPosition;
        IUnit& first = *sendableUnits.front();
        // A live target may have moved since the order, so its present position replaces the
        // ordered one. The first unit then stands for the group: the attack position found for it
        // is used for all, and if none is found the target's own position remains.
        if (isTargetValid) {
            targetPosition = target->Object().Position();
            IAttackComponent* attack = first.FirstActiveAttackComponent();
            Vector3 attackPosition;
            if (attack && attackMgr->TryGetAttackPosition(&first, *attack, target, targetPosition, true,
                                                          attackPosition)) {
                targetPosition = attackPosition;
            }
        }
        LogEvent(Format("[ATTACK ORDER] Sending in {0} units to attack target {1}", units.size(),
                        isTargetValid ? target->Object().Name() : std::string()));
        attackMgr->LaunchAttack(GroupLaunchAttackData{.source = units,
                                                      .mode = LaunchAttackTypeMode::firstActive,
                                                      .targetEntity = target,
                                                      .targetPosition = targetPosition,
                                                      .playerCommand = true});
    } else {
        LogEvent(Format("[ATTACK ORDER] Sending in {0} units to move to target {1}", units.size(),
                        isTargetValid ? target->Object().Name() : std::string()));
        // Without the attack setting the units merely move there. The target's radius serves as
        // the offset, and a bare position gets none.
        mvtMgr->SetPathDestination(
            GroupMoveData{.source = units,
                          .destination = isTargetValid ? target->Object().Position() : order.targetPosition,
                          .offsetRadius = isTargetValid ? target->Radius() : 0,
                          .target = target,
                          .mvtSource = {.playerCommand = true}});
    }
}

// Applies the two filters to each regulator. With neither set, all instances go; with
// sendIdleOnly, only the idle ones, whatever the other says; with sendNoTargetThreatOnly alone,
// the idle ones and those busy units that may be called away. Take 5 idle units and 3 busy ones,
// of which one attacks the target already, one fights an armed enemy and one an unarmed building:
// the three cases send 8, 5 and 6.
void NPCUnitBehaviourManager::CollectSendableUnits(const IFactionEntity* target) {
    sendableUnits.clear();
    for (NPCUnitRegulator* regulator : Regulators()) {
        if (!attackEngageOrderBehaviour.sendIdleOnly && !attackEngageOrderBehaviour.sendNoTargetThreatOnly) {
            sendableUnits.insert(sendableUnits.end(), regulator->Instances().begin(),
                                 regulator->Instances().end());
            continue;
        }
        const auto& idle = regulator->IdleInstances();
        sendableUnits.insert(sendableUnits.end(), idle.begin(), idle.end());
        if (attackEngageOrderBehaviour.sendIdleOnly) {
            continue;
        }
        for (const Ref<IUnit>& unit : regulator->NonIdleInstances()) {
            // A unit that cannot attack has no target, and goes along.
            const IAttackComponent* attack = unit ? unit->FirstActiveAttackComponent() : nullptr;
            // Left alone are units already on the ordered target, for which a new order would
            // change nothing, and units in a fight with something that can strike back.
            const bool isExcepted =
                attack && ((target && attack->Target().instance.Get() == target) || HasArmedTarget(*unit));
            if (unit && !isExcepted) {
                sendableUnits.push_back(unit);
            }
        }
    }
    // The callers dereference the first unit and count the rest, so empty references must not
    // remain.
    std::erase_if(sendableUnits, [](const Ref<IUnit>& unit) { return !unit; });
}

// Clears the waiting order, so an attack cancelled during its delay is never launched. Units
// already under way turn back only if the setting asks for it.
void NPCUnitBehaviourManager::HandleAttackCancelled() {
    awaitingAttackEngageOrderResponse = false;
    nextAttackEngageOrderTargetData = {};
    if (attackEngageOrderBehaviour.sendBackOnAttackCancel) {
        SendToSpawnPoints();
    }
}

// Sends back every instance of the regulators, not just those that took part in the last order,
// with one group move for each regulator.
void NPCUnitBehaviourManager::SendToSpawnPoints() {
    state = NPCUnitBehaviourState::idle;
    LogEvent("[ORDER UPDATED] Idle Order Receieved, Sending To Spawn.");
    for (NPCUnitRegulator* regulator : Regulators()) {
        LogEvent("[SEND TO SPAWN ORDER] Sending units of code " + regulator->Code() +
                 " back to spawn positions.");
        // A copy, so that removing the empty references leaves the regulator's own list untouched.
        std::vector<Ref<IUnit>> instances = regulator->Instances();
        std::erase_if(instances, [](const Ref<IUnit>& unit) { return !unit; });
        // Calling front() on an empty vector is undefined, so a type without units is passed over.
        if (instances.empty()) {
            continue;
        }
        // The rallypoint of the first unit decides for all units of the type, even if others came
        // from elsewhere. If it is missing or has no entity, the group goes to the faction's spawn
        // position with no offset.
        const IRallypoint* rallypoint = instances.front()->SpawnRallypoint();
        const bool hasRallypoint = Engine::Exists(rallypoint) && rallypoint->GetEntity();
        mvtMgr->SetPathDestination(GroupMoveData{
            .source = ToEntities(instances),
            .destination = hasRallypoint ? rallypoint->GotoPosition() : factionSlot->FactionSpawnPosition(),
            .offsetRadius = hasRallypoint ? rallypoint->GetEntity()->Radius() : 0,
            .mvtSource = {.playerCommand = true}});
    }
}

// Does not move units itself: it makes the border of the given centre the area in which they
// search for targets.
void NPCUnitBehaviourManager::HandleTerritoryDefenseOrder(INPCDefenseManager& /*sender*/,
                                                          const NPCTerritoryDefenseEngageEventArgs& args) {
    if (!territoryDefenseOrderBehaviour.defend) {
        return;
    }
    state = NPCUnitBehaviourState::defending;
    LogEvent("[ORDER UPDATED] Defense Order Received.");
    IBorder* border = args.nextDefenseCenter ? args.nextDefenseCenter->BorderComponent() : nullptr;
    // Without a live border and its building there is no area to defend, and no unit is
    // redirected.
    if (!Engine::Exists(border) || !border->GetBuilding()) {
        return;
    }
    int count = 0;
    for (NPCUnitRegulator* regulator : Regulators()) {
        // A copy, so the loop stays valid should an action change the regulator's instances.
        for (const Ref<IUnit>& unit : std::vector(regulator->Instances())) {
            IAttackComponent* attack =
                unit && unit->CanAttack() ? unit->FirstActiveAttackComponent() : nullptr;
            // Units that cannot attack are passed over, and those that already have a target keep
            // to it unless forceChangeDefenseCenter is set.
            if (!attack ||
                (attack->HasTarget() && !territoryDefenseOrderBehaviour.forceChangeDefenseCenter)) {
                continue;
            }
            const TargetEntityFinderData finder = attack->BorderTargetFinderData();
            // The action is spared for a unit that already searches around this building with this
            // range; a border that has changed its size sets it again. Such units still count:
            // with 6 eligible units of which 2 are set already, 4 actions run and the log says 6.
            if (finder.center.Get() != &border->GetBuilding()->Object() || finder.range != border->Size()) {
                attack->SetSearchRangeCenterAction(border, true);
            }
            ++count;
        }
    }
    LogEvent(Format("[DEFENSE ORDER] Sending in {0} units to defend building center {1}", count,
                    border->GetBuilding()->Object().Name()));
}

// Clears the search centre of every unit that can attack, including those that the defence order
// had skipped because of their target. This happens whether or not the units are then sent back.
void NPCUnitBehaviourManager::HandleTerritoryDefenseCancelled() {
    int count = 0;
    for (NPCUnitRegulator* regulator : Regulators()) {
        for (const Ref<IUnit>& unit : std::vector(regulator->Instances())) {
            if (IAttackComponent* attack =
                    unit && unit->CanAttack() ? unit->FirstActiveAttackComponent() : nullptr) {
                attack->SetSearchRangeCenterAction(nullptr, false);
                ++count;
            }
        }
    }
    LogEvent(Format("[DEFENSE ORDER] Cancelling defense order for {0} units.", count));
    if (territoryDefenseOrderBehaviour.sendBackOnDefenseCancel) {
        SendToSpawnPoints();
    }
}

// Goes through the codes rather than Regulators(), which would drop those without a regulator;
// here they are listed with zeros.
void NPCUnitBehaviourManager::UpdateActiveLogs() {
    activeLogs.assign({Format("state {0}", state)});
    if (!regulatorMonitor) {
        return;
    }
    for (const std::string& code : regulatorMonitor->AllCodes()) {
        const NPCUnitRegulator* regulator =
            npcUnitCreator ? npcUnitCreator->GetActiveUnitRegulator(code) : nullptr;
        activeLogs.push_back(Format("{0}: {1}, pending {2}, idle {3}", code,
                                    regulator ? regulator->Count() : 0,
                                    regulator ? regulator->CurrPendingAmount() : 0,
                                    regulator ? static_cast<int>(regulator->IdleInstances().size()) : 0));
    }
}

} // namespace Warloom
