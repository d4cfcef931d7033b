/*
 * Sorts the entities of one faction into lists and totals, driven by events that concern every
 * faction, so an entity is taken in only if it passes IsOwn. A unit is registered, counted and
 * announced in one go; a building is registered when placed, then counted and announced when
 * built. An entity that dies or changes sides goes through Remove, which reports a defeat
 * condition when no main entity, or no entity at all, is left. Once the slot is eliminated, the
 * lists no longer change.
 */
#include "warloom/match/factions/FactionManager.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

FactionManager::FactionManager(IGameManager& gameMgr, IFactionSlot& slot)
    : slot(slot), factionID(slot.ID()), globalEvent(gameMgr.GetService<IGlobalEventPublisher>()) {
    if (const FactionTypeInfo* type = slot.Data().type) {
        // Each manager makes its own copies because UpdateLimit counts inside the limit object:
        // two slots of the same faction type would otherwise share one count.
        for (const FactionEntityAmountLimit& limit : type->Limits()) {
            limits.push_back(std::make_shared<FactionEntityAmountLimit>(limit.Definer(), limit.MaxAmount()));
        }
    }
    slot.FactionSlotStateUpdated.Subscribe(this, &FactionManager::HandleSlotStateUpdated);
    ForEachSubscription([this](auto& event, auto handler) { event.Subscribe(this, handler); });
}

// --- Questions

std::vector<Ref<IFactionEntity>> FactionManager::GetFactionEntitiesListByCode(std::string_view code) const {
    const auto* entities = factionEntityCodeDic.Find(code);
    return entities ? *entities : std::vector<Ref<IFactionEntity>>();
}

std::vector<Ref<IUnit>> FactionManager::GetAttackUnits(float range) const {
    // A share of the list, in the order in which the units joined: 0.5 of 4 units gives the first
    // 2. Above 1 counts as 1, and a negative range gives all of them.
    const float share = range >= 0 ? std::min(range, 1.0F) : 1;
    return {attackUnits.begin(),
            attackUnits.begin() + Engine::ToInt(share * static_cast<float>(attackUnits.size()))};
}

bool FactionManager::HasReachedLimit(std::string_view code, std::span<const std::string> categories) const {
    return std::ranges::any_of(
        limits, [&](const auto& limit) { return limit->IsMaxAmountReached(code, categories); });
}

bool FactionManager::IsOwn(const IEntity* entity) const {
    return WarloomHelper::IsSameFaction(entity, factionID);
}

// --- Events

template <class Visit> void FactionManager::ForEachSubscription(Visit visit) {
    // The constructor and HandleSlotStateUpdated both walk this one list, so an event added here
    // is unsubscribed as well.
    if (globalEvent) {
        visit(globalEvent->UnitInitiatedGlobal, &FactionManager::AddUnit);
        visit(globalEvent->BorderActivatedGlobal, &FactionManager::HandleBorderActivated);
        visit(globalEvent->BorderDisabledGlobal, &FactionManager::HandleBorderDisabled);
        visit(globalEvent->BuildingPlacedGlobal, &FactionManager::AddBuilding);
        visit(globalEvent->BuildingBuiltGlobal, &FactionManager::HandleBuildingBuilt);
        visit(globalEvent->FactionEntityDeadGlobal, &FactionManager::Remove);
        visit(globalEvent->EntityFactionUpdateStartGlobal, &FactionManager::Remove);
        visit(globalEvent->EntityFactionUpdateCompleteGlobal, &FactionManager::HandleFactionUpdateComplete);
    }
}

void FactionManager::HandleSlotStateUpdated() {
    // The slot stores its new state before it raises the event, so State() is already current
    // here.
    if (slot.State() == FactionSlotState::eliminated) {
        ForEachSubscription([this](auto& event, auto handler) { event.Unsubscribe(this, handler); });
    }
}

void FactionManager::HandleBuildingBuilt(IBuilding& building) {
    if (IsOwn(&building)) {
        Count(building);
        OwnFactionEntityAdded.Raise(*this, {&building});
    }
}

void FactionManager::HandleBorderActivated(IBorder& border) {
    if (IsOwn(border.GetBuilding())) {
        buildingCenters.emplace_back(border.GetBuilding());
    }
}

void FactionManager::HandleBorderDisabled(IBorder& border) {
    // Needs no IsOwn test: a building that is not listed is simply not found. Remove leaves this
    // list alone.
    std::erase(buildingCenters, Ref(border.GetBuilding()));
}

void FactionManager::HandleFactionUpdateComplete(IEntity& entity) {
    // The manager of the old faction dropped the entity when the update started; this one takes it
    // in if it is now its own. AddUnit makes that test itself.
    if (auto* unit = As<IUnit>(&entity)) {
        AddUnit(*unit);
    } else if (auto* building = As<IBuilding>(&entity); IsOwn(building)) {
        // A captured building is deliberately not announced.
        AddBuilding(*building);
        Count(*building);
    }
}

// --- Coming and going

void FactionManager::AddUnit(IUnit& unit) {
    if (!IsOwn(&unit)) {
        return;
    }
    Register(unit);
    Count(unit);
    units.emplace_back(&unit);
    if (!unit.AttackComponents().empty()) {
        attackUnits.emplace_back(&unit);
    }
    if (unit.BuilderComponent() || unit.CollectorComponent()) {
        workerUnits.emplace_back(&unit);
    }
    // Raised last, so that listeners already find the unit in the lists. A dummy is announced too,
    // although Register and Count pass it over.
    OwnFactionEntityAdded.Raise(*this, {&unit});
}

void FactionManager::AddBuilding(IBuilding& building) {
    if (IsOwn(&building)) {
        Register(building);
        buildings.emplace_back(&building);
    }
}

void FactionManager::Remove(IEntity& entity) {
    const Ref<IFactionEntity> leaving = As<IFactionEntity>(&entity);
    const auto* building = As<IBuilding>(&entity);
    if (!IsOwn(leaving) || (building && building->IsPlacementInstance())) {
        return;
    }
    // Unregistering may end the match and destroy the entity, whose memory still lasts the frame.
    IFactionEntity& own = *leaving;
    // Comes before the other lists are cleaned: whoever hears a defeat condition raised in here
    // finds the entity gone from FactionEntities, but still in Units and in the amounts.
    Unregister(own);
    Uncount(own);
    std::erase(units, leaving);
    std::erase(attackUnits, leaving);
    std::erase(workerUnits, leaving);
    std::erase(buildings, leaving);
    OwnFactionEntityRemoved.Raise(*this, {leaving});
}

void FactionManager::Register(IFactionEntity& entity) {
    if (entity.IsDummy()) {
        return;
    }
    factionEntities.emplace_back(&entity);
    factionEntityCodeDic[entity.Code()].emplace_back(&entity);
    if (entity.IsMainEntity()) {
        mainEntities.emplace_back(&entity);
    }
    if (entity.GetDropOffTarget()) {
        dropOffTargets.emplace_back(&entity);
    }
    // For a placed building this happens before it is built, so an unfinished one already uses up
    // its limit.
    UpdateLimit(entity, 1);
}

void FactionManager::Unregister(IFactionEntity& entity) {
    const Ref leaving(&entity);
    // Dummies and entities that were never registered stop here, so they neither lower a limit nor
    // set off a defeat check.
    if (std::erase(factionEntities, leaving) == 0) {
        return;
    }
    std::erase(factionEntityCodeDic[entity.Code()], leaving);
    std::erase(mainEntities, leaving);
    std::erase(dropOffTargets, leaving);
    UpdateLimit(entity, -1);
    CheckDefeat();
}

void FactionManager::Count(IFactionEntity& entity) {
    if (!entity.IsDummy() && entity.CanLaunchTask()) {
        countedEntities.emplace_back(&entity);
        UpdateAmounts(entity, 1);
    }
}

void FactionManager::Uncount(IFactionEntity& entity) {
    // The number of entries erased is the change: one entry gives -1, and an entity that was never
    // counted gives 0, which UpdateAmounts ignores.
    UpdateAmounts(entity, -static_cast<int>(std::erase(countedEntities, Ref(&entity))));
}

void FactionManager::UpdateAmounts(const IFactionEntity& entity, int change) {
    if (change == 0) {
        return;
    }
    for (const std::string& category : entity.Category()) {
        factionEntityCategoryToAmount[category] += change;
    }
    factionEntityToAmount[entity.Code()] += change;
}

void FactionManager::UpdateLimit(const IFactionEntity& entity, int change) {
    // Only the first limit that names an entity counts it, although any full one blocks it.
    const auto first = std::ranges::find_if(
        limits, [&](const auto& limit) { return limit->Contains(entity.Code(), entity.Category()); });
    if (first != limits.end()) {
        (*first)->Update(change);
    }
}

// Runs after each registered entity leaves, so a faction without main entities reports
// eliminateMain again at every further loss while it is subscribed. When the last entity goes,
// both conditions are raised, eliminateMain first. globalEvent needs no test, as Remove is reached
// only through its events.
void FactionManager::CheckDefeat() {
    if (mainEntities.empty()) {
        globalEvent->RaiseFactionSlotDefeatConditionTriggeredGlobal(slot,
                                                                    {DefeatConditionType::eliminateMain});
    }
    if (factionEntities.empty()) {
        globalEvent->RaiseFactionSlotDefeatConditionTriggeredGlobal(slot,
                                                                    {DefeatConditionType::eliminateAll});
    }
}

} // namespace Warloom
