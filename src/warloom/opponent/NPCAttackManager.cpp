/*
 * Runs an NPC faction's attacks as a small state machine that OnActiveUpdate drives outside peace
 * time. Without a target faction it waits to pick one; with one it waits to launch; while
 * attacking it gives an engage order at each tick of the order timer. The state lies in
 * targetFactionSlot and isAttacking, and each stage counts down its own timer. CancelAttack
 * returns to the first stage from either of the others. Orders and cancellations go out as events
 * through npcEvent, and this code moves no units itself.
 */
#include "warloom/opponent/NPCAttackManager.h"

#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/opponent/contracts/INPCDefenseManager.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"

namespace Warloom {

void NPCAttackManager::Describe(Engine::Class<NPCAttackManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("canAttack", &NPCAttackManager::canAttack);
    type.Field("attackResources", &NPCAttackManager::attackResources);
    type.Field("targetFactionType", &NPCAttackManager::targetFactionType);
    type.Field("setTargetFactionDelay", &NPCAttackManager::setTargetFactionDelay);
    type.Field("launchAttackReloadRange", &NPCAttackManager::launchAttackReloadRange);
    type.Field("launchAttackResources", &NPCAttackManager::launchAttackResources);
    type.Field("attackOrderReloadRange", &NPCAttackManager::attackOrderReloadRange);
    type.Field("targetPicker", &NPCAttackManager::targetPicker);
    type.Field("targetPickerOnly", &NPCAttackManager::targetPickerOnly);
    type.Field("targetPreference", &NPCAttackManager::targetPreference);
    type.Field("cancelAttackResources", &NPCAttackManager::cancelAttackResources);
}

void NPCAttackManager::OnPreInit() {
    resourceMgr = gameMgr->GetService<IResourceManager>();
    // The defence manager and the event publisher may be null, and later code tests both before
    // use.
    npcDefenseMgr = npcMgr->GetNPCComponent<INPCDefenseManager>();
    npcEvent = npcMgr->GetNPCComponent<INPCEventPublisher>();
    SetActive(canAttack);
    isAttacking = false;
    targetFactionSlot = nullptr;
    // The order timer is not loaded here, because LaunchAttack loads it for each attack.
    setTargetFactionTimer.Reload(setTargetFactionDelay);
    launchAttackTimer.Reload(launchAttackReloadRange);
}

void NPCAttackManager::OnPostInit() {
    factionSlot->FactionSlotStateUpdated.Subscribe(this, &NPCAttackManager::HandleOwnSlotStateUpdated);
}

void NPCAttackManager::OnDestroyed() {
    // The slot may already be destroyed when this component goes.
    if (Engine::Exists(factionSlot)) {
        factionSlot->FactionSlotStateUpdated.Unsubscribe(this, &NPCAttackManager::HandleOwnSlotStateUpdated);
    }
    if (targetFactionSlot) {
        targetFactionSlot->FactionSlotStateUpdated.Unsubscribe(
            this, &NPCAttackManager::HandleTargetSlotStateUpdated);
    }
}

void NPCAttackManager::HandleOwnSlotStateUpdated(IFactionSlot& slot) {
    if (slot.State() == FactionSlotState::eliminated) {
        CancelAttack();
    }
}

// Cancelling also clears the target, so OnActiveUpdate goes back to counting down to the choice of
// another faction.
void NPCAttackManager::HandleTargetSlotStateUpdated(IFactionSlot& slot) {
    if (slot.State() == FactionSlotState::eliminated) {
        CancelAttack();
    }
}

// Answers 0 for a faction without resources, a null type or a type that the faction has no handler
// for, so callers can add up the results unchecked.
int NPCAttackManager::AmountOf(const IFactionSlot& slot, const ResourceTypeInfo* type) const {
    const IFactionSlotResourceManager* resources = resourceMgr->FactionResources(slot.ID());
    const IFactionResourceHandler* handler = resources && type ? resources->FindHandler(type) : nullptr;
    return handler ? handler->Amount() : 0;
}

// Ranks the other active factions by the sum of their attack resources and picks one by the
// configured rule. With A at 300, B at 120 and C at 120 the order is A, B, C: the most gives A and
// the least gives C, since the stable sort keeps ties in slot order and the last is taken.
void NPCAttackManager::SetTargetFaction() {
    std::vector<std::pair<IFactionSlot*, int>> ranked;
    for (IFactionSlot* slot : gameMgr->ActiveFactionSlots()) {
        if (slot == factionSlot) {
            continue;
        }
        int sum = 0;
        for (const Ref<ResourceTypeInfo>& type : attackResources) {
            sum += AmountOf(*slot, type);
        }
        ranked.emplace_back(slot, sum);
    }
    // With no other faction left, it returns before CancelAttack, so an existing target stays as
    // it was.
    if (ranked.empty()) {
        return;
    }
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<IFactionSlot*, int>::second);
    // This must come before the new target is set: it unsubscribes from the old slot, which is no
    // longer known once the field is overwritten.
    CancelAttack();
    IFactionSlot* chosen = nullptr;
    switch (targetFactionType) {
    case NPCAttackTargetPickerType::random:
        chosen =
            ranked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ranked.size())))].first;
        break;
    case NPCAttackTargetPickerType::mostAttackResources: chosen = ranked.front().first; break;
    case NPCAttackTargetPickerType::leastAttackResources: chosen = ranked.back().first; break;
    }
    SetTarget(*chosen);
}

// Turns down a slot that is gone, inactive, its own or already the target, so naming the current
// target again does not interrupt a running attack. With launchAttack it skips the launch timer,
// the defence check and the resource check. The answer tells whether the target was set, and stays
// true even if peace time holds back the launch.
bool NPCAttackManager::SetTargetFaction(IFactionSlot* slot, bool launchAttack) {
    if (!Engine::Exists(slot) || slot == factionSlot || !WarloomHelper::IsActiveFaction(slot) ||
        slot == targetFactionSlot.Get()) {
        return false;
    }
    CancelAttack();
    SetTarget(*slot);
    if (launchAttack) {
        LaunchAttack();
    }
    return true;
}

// Expects that CancelAttack has just dropped the former target; otherwise the subscription to the
// old slot would remain.
void NPCAttackManager::SetTarget(IFactionSlot& slot) {
    targetFactionSlot = &slot;
    LogEvent(Format("New target faction ID: {0}!", slot.ID()));
    slot.FactionSlotStateUpdated.Subscribe(this, &NPCAttackManager::HandleTargetSlotStateUpdated);
}

bool NPCAttackManager::LaunchAttack() {
    if (!targetFactionSlot || gameMgr->InPeaceTime()) {
        return false;
    }
    LogEvent(Format("Launching attack on target faction ID {0}!", targetFactionSlot->ID()));
    isAttacking = true;
    // Distances are measured from this point, so the first search favours what lies closest to the
    // faction's own spawn position.
    lastAttackPos = factionSlot->FactionSpawnPosition();
    currentTargetEntity = nullptr;
    // The first target is sought among buildings, whatever the preference says. If there are none,
    // the attack still stands and the next order tick searches again.
    SetTargetEntity(TargetFactionEntities(true), true);
    attackOrderTimer.Reload(attackOrderReloadRange);
    return true;
}

// Can be called in any state: the event is raised only for a running attack, and the slot is left
// only if there is one.
void NPCAttackManager::CancelAttack() {
    if (isAttacking && npcEvent) {
        // Raised before the fields are cleared, so listeners still find the attack's target in
        // place.
        npcEvent->RaiseAttackCancelled(*this);
    }
    currentTargetEntity = nullptr;
    if (targetFactionSlot) {
        LogEvent(Format("Cancelled attack on target faction ID: {0}!", targetFactionSlot->ID()));
        targetFactionSlot->FactionSlotStateUpdated.Unsubscribe(
            this, &NPCAttackManager::HandleTargetSlotStateUpdated);
    }
    targetFactionSlot = nullptr;
    isAttacking = false;
}

void NPCAttackManager::ResetCurrentTarget() {
    currentTargetEntity = nullptr;
    LogEvent("Active attack target entity reset");
}

// Finds in one pass the closest entity that the picker accepts and the closest of the rest, and
// takes the second only if there is no first. An accepted entity at distance 30 therefore beats
// another at distance 10.
bool NPCAttackManager::SetTargetEntity(const std::vector<Ref<IFactionEntity>>& entities,
                                       bool resetCurrentTarget) {
    if (resetCurrentTarget) {
        ResetCurrentTarget();
    }
    IFactionEntity* accepted = nullptr;
    IFactionEntity* other = nullptr;
    float acceptedDistance = 0;
    float otherDistance = 0;
    for (const Ref<IFactionEntity>& entity : entities) {
        if (!entity) {
            continue;
        }
        const float distance = Engine::Distance(entity->Object().Position(), lastAttackPos);
        const bool isAccepted = targetPicker.IsValidTarget(entity.Get());
        // These references select which pair of results the entity competes in, so one comparison
        // serves both groups.
        IFactionEntity*& closest = isAccepted ? accepted : other;
        float& closestDistance = isAccepted ? acceptedDistance : otherDistance;
        // The null test lets the first entity of a group in; its starting distance of 0 could not
        // be undercut.
        if (!closest || distance < closestDistance) {
            closest = entity.Get();
            closestDistance = distance;
        }
    }
    // If the list held nothing usable, this clears the current target even when no reset was asked
    // for.
    currentTargetEntity = accepted ? accepted : other;
    if (!currentTargetEntity) {
        return false;
    }
    // The next search measures from here, so the attack tends to move on to neighbouring targets.
    lastAttackPos = currentTargetEntity->Object().Position();
    LogEvent("Active attack target entity updated to " + currentTargetEntity->Code());
    return true;
}

// Sets one given entity after the full validity check. If that fails, the former target stays
// unless a reset was requested. Unlike the search through a list, it leaves lastAttackPos alone.
bool NPCAttackManager::SetTargetEntity(IFactionEntity* entity, bool resetCurrentTarget) {
    if (resetCurrentTarget) {
        ResetCurrentTarget();
    }
    if (!IsValidTargetFactionEntity(entity)) {
        return false;
    }
    currentTargetEntity = entity;
    LogEvent("Active attack target entity updated to " + entity->Code());
    return true;
}

// The existence test comes first because the current target may be empty. The picker counts here
// only when targetPickerOnly is set.
bool NPCAttackManager::IsValidTargetFactionEntity(const IFactionEntity* entity) const {
    return Engine::Exists(entity) && entity->IsInteractable() && entity->Health() &&
           !entity->Health()->IsDead() && targetFactionSlot &&
           WarloomHelper::IsSameFaction(targetFactionSlot.Get(), entity) &&
           (!targetPickerOnly || targetPicker.IsValidTarget(entity));
}

// Copies the target faction's buildings or units without filtering them. The list is empty if
// there is no target or its slot has no faction manager.
std::vector<Ref<IFactionEntity>> NPCAttackManager::TargetFactionEntities(bool buildings) const {
    std::vector<Ref<IFactionEntity>> entities;
    const IFactionManager* targetFaction = targetFactionSlot ? targetFactionSlot->FactionMgr() : nullptr;
    if (!targetFaction) {
        return entities;
    }
    if (buildings) {
        for (const Ref<IBuilding>& building : targetFaction->Buildings()) {
            entities.emplace_back(building.Get());
        }
    } else {
        for (const Ref<IUnit>& unit : targetFaction->Units()) {
            entities.emplace_back(unit.Get());
        }
    }
    return entities;
}

bool NPCAttackManager::HoldsResources(const std::vector<ResourceInputRange>& resources) const {
    return resourceMgr->HasResources(std::span<const ResourceInputRange>(resources), FactionID());
}

// Runs at most one stage per update. In peace time it returns at once, so none of the three timers
// runs down and each resumes where it stopped.
void NPCAttackManager::OnActiveUpdate() {
    if (gameMgr->InPeaceTime()) {
        return;
    }
    if (!targetFactionSlot) {
        if (setTargetFactionTimer.ModifiedDecrease()) {
            setTargetFactionTimer.Reload(setTargetFactionDelay);
            SetTargetFaction();
        }
        return;
    }
    if (!isAttacking) {
        // While the faction defends, the launch timer stands still too, and the countdown later
        // goes on from the same value.
        if (npcDefenseMgr && npcDefenseMgr->IsDefending()) {
            return;
        }
        if (launchAttackTimer.ModifiedDecrease()) {
            // Reloaded before the resource check, so a faction that is short of resources waits a
            // full new interval before it is asked again.
            launchAttackTimer.Reload(launchAttackReloadRange);
            if (HoldsResources(launchAttackResources)) {
                LaunchAttack();
            }
        }
        return;
    }
    if (!attackOrderTimer.ModifiedDecrease()) {
        return;
    }
    attackOrderTimer.Reload(attackOrderReloadRange);
    // Tested only when the order timer runs out, so a drop in resources between two orders does
    // not end the attack at once.
    if (!HoldsResources(cancelAttackResources)) {
        CancelAttack();
        return;
    }
    // For the random preference a new draw is made at each order: 0.7 means buildings first, 0.3
    // means units first.
    const bool buildingsFirst =
        targetPreference == NPCAttackFactionEntityPreference::buildings ||
        (targetPreference == NPCAttackFactionEntityPreference::random && Engine::Random::Value() > 0.5F);
    // A target that is still valid is kept. Otherwise the preferred kind is searched, and the
    // other kind only if that yields nothing.
    if (!IsValidTargetFactionEntity(currentTargetEntity) &&
        !SetTargetEntity(TargetFactionEntities(buildingsFirst), false)) {
        SetTargetEntity(TargetFactionEntities(!buildingsFirst), false);
    }
    EngageCurrentTargetFactionEntity();
}

// Checks the attack state itself instead of relying on its caller. A target that is missing or
// dead is cleared and the answer is false; a later order tick then looks for a new one.
bool NPCAttackManager::EngageCurrentTargetFactionEntity() {
    if (!isAttacking || !targetFactionSlot || gameMgr->InPeaceTime()) {
        return false;
    }
    if (!currentTargetEntity || !currentTargetEntity->Health() || currentTargetEntity->Health()->IsDead()) {
        ResetCurrentTarget();
        return false;
    }
    // Only a building is asked for its workers. The first one whose builder is in progress takes
    // the building's place as the target and keeps it on later ticks for as long as it passes the
    // validity check.
    if (const IEntityWorkerManager* workers =
            As<IBuilding>(currentTargetEntity.Get()) ? currentTargetEntity->WorkerMgr() : nullptr) {
        for (IUnit* worker : workers->Workers()) {
            const IBuilder* builder = Engine::Exists(worker) ? worker->BuilderComponent() : nullptr;
            if (builder && builder->InProgress()) {
                currentTargetEntity = worker;
                LogEvent("Active attack target entity updated to builder " + worker->Code());
                break;
            }
        }
    }
    if (npcEvent) {
        // The position sent along is the one last stored, so after a switch to a worker it is not
        // the worker's own.
        npcEvent->RaiseAttackEngageOrder(*this, {currentTargetEntity, lastAttackPos});
    }
    return true;
}

// Rebuilds the log lines from the current state; a target faction of -1 means that there is none.
void NPCAttackManager::UpdateActiveLogs() {
    activeLogs.clear();
    activeLogs.push_back(Format("target faction {0}, attacking {1}, target {2}, last attack position {3}",
                                targetFactionSlot ? targetFactionSlot->ID() : -1, isAttacking,
                                currentTargetEntity ? currentTargetEntity->Object().Name() : std::string(),
                                lastAttackPos));
    // One loop prints both resource lists, each line led by its label. A resource without a
    // handler shows as "0 of 0".
    for (const auto& [name, resources] :
         {std::pair{"launch", &launchAttackResources}, std::pair{"cancel", &cancelAttackResources}}) {
        for (const ResourceInputRange& input : *resources) {
            const IFactionSlotResourceManager* own = resourceMgr->FactionResources(FactionID());
            const IFactionResourceHandler* handler =
                own && input.type ? own->FindHandler(input.type) : nullptr;
            activeLogs.push_back(Format("{0} {1}: {2} of {3}", name,
                                        input.type ? input.type->Key() : std::string(),
                                        handler ? handler->Amount() : 0, handler ? handler->Capacity() : 0));
        }
    }
}

} // namespace Warloom
