/*
 * Reacts to damage done to the faction's entities in two separate ways: nearby units are sent
 * against the attacker, and a hit within a building center's border launches a territory defense.
 * HandleFactionEntityHealthUpdated is the entry for both, though other code can also call the
 * public methods directly. A defense lives in isDefending, lastDefenseCenter and a timer that each
 * launch reloads; OnActiveUpdate cancels it when the timer runs out. Launches and cancellations
 * are announced through the opponent's event publisher, if there is one.
 */
#include "warloom/opponent/NPCDefenseManager.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/entities/contracts/IAttackComponent.h"
#include "warloom/entities/contracts/IAttackManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/LaunchAttackData.h"
#include "warloom/match/helpers/Aiming.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Orders.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/opponent/contracts/INPCAttackManager.h"
#include "warloom/opponent/contracts/INPCEventPublisher.h"

namespace Warloom {

void NPCDefenseManager::Describe(Engine::Class<NPCDefenseManager>& type) {
    type.Base<NPCComponentBase>();
    type.Field("canDefendTerritory", &NPCDefenseManager::canDefendTerritory);
    type.Field("cancelAttackOnTerritoryDefense", &NPCDefenseManager::cancelAttackOnTerritoryDefense);
    type.Field("cancelTerritoryDefenseReloadRange", &NPCDefenseManager::cancelTerritoryDefenseReloadRange);
    type.Field("unitSupportEnabled", &NPCDefenseManager::unitSupportEnabled);
    type.Field("unitSupportRange", &NPCDefenseManager::unitSupportRange);
}

void NPCDefenseManager::OnPreInit() {
    attackMgr = gameMgr->GetService<IAttackManager>();
    gridSearch = gameMgr->GetService<IGridSearchHandler>();
    npcAttackMgr = npcMgr->GetNPCComponent<INPCAttackManager>();
    npcEvent = npcMgr->GetNPCComponent<INPCEventPublisher>();
    cancelTerritoryDefenseTimer = TimeModifiedTimer(0);
    lastDefenseCenter = nullptr;
    isDefending = false;
}

void NPCDefenseManager::OnPostInit() {
    // Being active only drives the timer that ends a defense. Unit support works through the
    // health event below, so it also answers while the component is inactive.
    SetActive(canDefendTerritory);
    globalEvent->FactionEntityHealthUpdatedGlobal.Subscribe(
        this, &NPCDefenseManager::HandleFactionEntityHealthUpdated);
}

void NPCDefenseManager::OnDestroyed() {
    globalEvent->FactionEntityHealthUpdatedGlobal.Unsubscribe(
        this, &NPCDefenseManager::HandleFactionEntityHealthUpdated);
}

void NPCDefenseManager::HandleFactionEntityHealthUpdated(IFactionEntity& entity,
                                                         const HealthUpdateArgs& args) {
    IFactionEntity* source = As<IFactionEntity>(args.source.Get());
    // Lets through only a negative value, that is damage, done to an own entity by an existing
    // source that is not friendly. A heal of 5 already stops at the first test.
    if (args.value >= 0 || !WarloomHelper::IsSameFaction(&entity, FactionID()) || !Engine::Exists(source) ||
        WarloomHelper::IsFriendlyFaction(source, factionSlot)) {
        return;
    }
    const Vector3 position = entity.Object().Position();
    OnUnitSupportRequest(position, source);
    // Works on a copy because LaunchDefense cancels attacks and raises events, whose handlers
    // might change the list. The first center whose border holds the position is taken, and the
    // loop ends there even if borders overlap.
    for (const Ref<IBuilding>& center : std::vector(factionMgr->BuildingCenters())) {
        const IBorder* border = center ? center->BorderComponent() : nullptr;
        if (border && border->IsInBorder(position)) {
            LaunchDefense(center.Get(), false);
            break;
        }
    }
}

void NPCDefenseManager::LaunchDefense(IBuilding* buildingCenter, bool /*force*/) {
    const IBorder* border = Engine::Exists(buildingCenter) ? buildingCenter->BorderComponent() : nullptr;
    if (!canDefendTerritory || !Engine::Exists(border)) {
        return;
    }
    LogEvent(buildingCenter->Code() + ": Enabled territory defense on building center");
    isDefending = true;
    // Each launch draws a new period, so repeated hits push the end back: a hit 2 seconds into a
    // period of 5 replaces the remaining 3 with a full new draw.
    cancelTerritoryDefenseTimer.Reload(cancelTerritoryDefenseReloadRange);
    if (cancelAttackOnTerritoryDefense && npcAttackMgr && npcAttackMgr->IsAttacking()) {
        npcAttackMgr->CancelAttack();
    }
    if (npcEvent) {
        // Raised before lastDefenseCenter is overwritten, so the order names both the previous
        // center and the new one. The previous one is null for the first defense after a
        // cancellation.
        npcEvent->RaiseTerritoryDefenseOrder(*this, {lastDefenseCenter, buildingCenter, border->Size()});
    }
    lastDefenseCenter = buildingCenter;
}

// Needs no check of its own, because the overload that takes a center does nothing when that
// center does not exist.
void NPCDefenseManager::LaunchDefense(Vector3 position, bool force) {
    LaunchDefense(WarloomHelper::GetClosestEntity(position, factionMgr->BuildingCenters()), force);
}

void NPCDefenseManager::CancelDefense() {
    LogEvent("Cancelled territory defense!");
    // The state is cleared before the event is raised, so a handler that asks IsDefending already
    // gets false.
    lastDefenseCenter = nullptr;
    isDefending = false;
    if (npcEvent) {
        npcEvent->RaiseTerritoryDefenseCancelled(*this);
    }
}

void NPCDefenseManager::OnActiveUpdate() {
    // The timer is only decreased while a defense is on, as the first operand cuts the test short
    // otherwise.
    if (isDefending && cancelTerritoryDefenseTimer.ModifiedDecrease()) {
        CancelDefense();
    }
}

// Filter for the grid search, where none means the unit may help. An own unit that can attack is
// turned down only if its current target can attack too; one that is striking an unarmed building,
// for example, may be pulled away.
ErrorMessage NPCDefenseManager::IsValidUnitSupport(const IEntity* candidate) const {
    const auto* unit = As<IUnit>(candidate);
    if (!Engine::Exists(unit) || !WarloomHelper::IsSameFaction(unit, FactionID()) || !unit->CanAttack()) {
        return ErrorMessage::invalid;
    }
    const IAttackComponent* attack = unit->FirstActiveAttackComponent();
    const IEntity* target = attack ? attack->Target().instance.Get() : nullptr;
    return Engine::Exists(target) && target->CanAttack() ? ErrorMessage::attackTargetNoChange
                                                         : ErrorMessage::none;
}

// False means that support is switched off or the target is missing or dead. True does not promise
// an attack, since it is also the answer when no suitable unit is in range.
bool NPCDefenseManager::OnUnitSupportRequest(Vector3 position, IFactionEntity* target) {
    if (!unitSupportEnabled || !Engine::Exists(target) || !target->Health() || target->Health()->IsDead()) {
        return false;
    }
    std::vector<Ref<IUnit>> units;
    gridSearch->Search(
        position, unitSupportRange.RandomValue(), 0,
        [this](const SetTargetInputData& input) { return IsValidUnitSupport(input.target.instance.Get()); },
        false, units);
    // Empty references are removed before the count is tested, because the first unit is used
    // below to work out the target position.
    std::erase_if(units, [](const Ref<IUnit>& unit) { return !unit; });
    if (units.empty()) {
        return true;
    }
    LogEvent(Format("Enabled unit support on position {0} with {1} units!", position, units.size()));
    // The point of the target that the first unit aims at, around which the attack service places them all:
    // a place to stand from which to strike would be taken for the target and put them out of its reach.
    GroupLaunchAttackData order{.mode = LaunchAttackTypeMode::firstActive,
                                .targetEntity = target,
                                .targetPosition = WarloomHelper::GetAttackTargetPosition(
                                    units.front().Get(), WarloomHelper::ToTargetData(target))};
    for (const Ref<IUnit>& unit : units) {
        order.source.emplace_back(unit.Get());
    }
    attackMgr->LaunchAttack(order);
    return true;
}

void NPCDefenseManager::UpdateActiveLogs() {
    activeLogs.assign({Format("defending {0}, centre {1}", isDefending,
                              lastDefenseCenter ? lastDefenseCenter->Object().Name() : std::string())});
}

} // namespace Warloom
