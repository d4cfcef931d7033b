/*
 * Binds units of one code and one faction into a squad that is selected, deselected and measured
 * as a whole. Add subscribes to a member's selection and health events and Remove undoes this, so
 * the squad hears only from its members. Selecting or deselecting one member spreads to the others
 * through the selection manager, with lockSelection keeping the resulting events from starting the
 * same work again.
 */
#include "warloom/construction/units/UnitSquad.h"

#include "warloom/construction/resources/ModifiableResourceTypeValue.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/selection/contracts/IEntitySelection.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

namespace {
// The sum starts from what former members left behind, and a member that no longer exists adds 0.
int SumOver(const std::vector<Ref<IUnit>>& units, int (IEntityHealth::*value)() const, int sum) {
    for (const IUnit* unit : units) {
        sum = AddAmounts(sum, unit ? (unit->Health()->*value)() : 0);
    }
    return sum;
}
} // namespace

UnitSquad::UnitSquad(IGameManager& gameMgr, int id, std::string unitCode, int factionID, int spawnCount)
    : id(id), unitCode(std::move(unitCode)), factionID(factionID), spawnCount(spawnCount),
      selectionMgr(gameMgr.GetService<ISelectionManager>()),
      globalEvent(gameMgr.GetService<IGlobalEventPublisher>()) {}

bool UnitSquad::Contains(const IUnit* unit) const {
    return unit && WarloomHelper::IndexOf(units, unit) >= 0;
}

int UnitSquad::CurrHealth() const {
    return SumOver(units, &IEntityHealth::CurrHealth, formerMembersHealth);
}

int UnitSquad::MaxHealth() const {
    return SumOver(units, &IEntityHealth::MaxHealth, formerMembersMaxHealth);
}

bool UnitSquad::Add(IUnit* unit) {
    // One that never started has no parts to follow, and one that is dead would never leave.
    if (!Engine::Exists(unit) || !unit->IsInitialized() || unit->Health()->IsDead()) {
        return false;
    }
    // A unit belongs to one squad at most, and must match this one in code and faction.
    if (Contains(unit) || unit->Code() != unitCode || unit->FactionID() != factionID || unit->Squad()) {
        return false;
    }
    units.emplace_back(unit);
    unit->Selection()->Selected.Subscribe(this, &UnitSquad::HandleSelected);
    unit->Selection()->Deselected.Subscribe(this, &UnitSquad::HandleDeselected);
    IEntityHealth& health = *unit->Health();
    // Passed on with the squad as the source, but the arguments are still those of the single
    // member.
    health.EntityHealthUpdated.Subscribe(
        this, [this](IEntity&, const HealthUpdateArgs& args) { SquadHealthUpdated.Raise(*this, args); });
    health.EntityMaxHealthUpdated.Subscribe(
        this, [this](IEntity&, const HealthUpdateArgs& args) { SquadMaxHealthUpdated.Raise(*this, args); });
    SquadUpdated.Raise(*this);
    return true;
}

bool UnitSquad::Remove(IUnit* unit) {
    if (!Contains(unit)) {
        return false;
    }
    // Empty references go too, or they would keep the squad from ever counting as empty.
    std::erase_if(units, [unit](const Ref<IUnit>& member) { return member == unit || !member; });
    IEntityHealth& health = *unit->Health();
    // Keeps the totals steady when a member leaves: of three units with a maximum of 100 each, one
    // that dies still counts, so the maximum stays 300. It comes before SquadUpdated, so listeners
    // read complete totals.
    formerMembersHealth = AddAmounts(formerMembersHealth, health.CurrHealth());
    formerMembersMaxHealth = AddAmounts(formerMembersMaxHealth, health.MaxHealth());
    unit->Selection()->Selected.UnsubscribeAll(this);
    unit->Selection()->Deselected.UnsubscribeAll(this);
    health.EntityHealthUpdated.UnsubscribeAll(this);
    health.EntityMaxHealthUpdated.UnsubscribeAll(this);
    SquadUpdated.Raise(*this);
    // The last member out ends the squad, and the selection is dropped before SquadDead is raised.
    if (units.empty()) {
        if (isSelected) {
            Deselect();
        }
        SquadDead.Raise(*this);
    }
    return true;
}

// Remove does the unsubscribing, and raises SquadDead with the last member. It also erases from
// `units`, so a loop straight over that vector would lose its place.
void UnitSquad::Destroy() {
    Deselect();
    for (IUnit* unit : WarloomHelper::Present(units)) {
        Remove(unit);
    }
}

void UnitSquad::Select() {
    // Adding the members raises their Selected events, and without the lock HandleSelected would
    // call back into here.
    lockSelection = true;
    selectionMgr->Add({units.begin(), units.end()});
    lockSelection = false;
    isSelected = true;
    // True for a squad of 5 when 5 entities are selected in all, false when there are 7.
    isSelectedOnly = selectionMgr->Count() == CurrentCount();
    globalEvent->RaiseUnitSquadSelectedGlobal(*this);
}

void UnitSquad::Deselect() {
    lockSelection = true;
    selectionMgr->Remove({units.begin(), units.end()});
    lockSelection = false;
    MarkDeselected();
}

void UnitSquad::MarkDeselected() {
    isSelected = false;
    isSelectedOnly = false;
    globalEvent->RaiseUnitSquadDeselectedGlobal(*this);
}

void UnitSquad::HandleSelected(IEntity& /*member*/, const EntitySelectionEventArgs& args) {
    // One newly selected member brings in the whole squad.
    if (args.selectedType == SelectedType::newlySelected && !lockSelection) {
        Select();
    }
}

void UnitSquad::HandleDeselected(IEntity& member, const EntityDeselectionEventArgs& args) {
    // Read now, as Deselect clears the flag before it is needed below.
    const bool wasSelected = isSelected;
    // The whole selection is being cleared, so only the squad's own state has to follow. The first
    // member to report resets the flag, and the others then raise no second event.
    if (args.deselectedType == DeselectedType::all) {
        if (wasSelected) {
            MarkDeselected();
        }
    } else if (!lockSelection) {
        Deselect();
        if (wasSelected && member.Health()->IsDead()) { // The survivors stay selected.
            Select();
        }
    }
}

} // namespace Warloom
