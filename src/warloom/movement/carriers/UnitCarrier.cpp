/*
 * Takes units into a carrier, keeps them in numbered slots and lets them out again. Entry runs
 * from Move, which sends a unit walking to an addable position, to Add, which repeats the checks
 * before it claims a slot. Requests to call or eject are packed by Launch and unpacked by
 * LaunchActionLocal, while a rider's death, its first step and an upgrade use the local eject
 * directly. All of them share `seats`, and the faction changes read its load, so they must run
 * after a slot is taken or freed. OnInit has to succeed first, since it sets up the slots.
 */
#include "warloom/movement/carriers/UnitCarrier.h"

#include "engine/render/Texture.h"
#include "warloom/construction/contracts/IRallypoint.h"
#include "warloom/entities/contracts/IFactionEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameAudioManager.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/movement/contracts/ICarriableUnit.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/IMovementTargetPositionMarker.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

// Registers the configurable fields by name. Runtime state, such as `seats` and
// `initAsFreeFaction`, is left out on purpose of scope: OnInit sets it up.
void UnitCarrier::Describe(Engine::Class<UnitCarrier>& type) {
    type.Base<EntityComponentBase>();
    type.Field("tabID", &UnitCarrier::tabID);
    type.Field("targetPicker", &UnitCarrier::targetPicker);
    type.Field("capacity", &UnitCarrier::capacity);
    type.Field("customUnitSlots", &UnitCarrier::customUnitSlots);
    type.Field("addablePositions", &UnitCarrier::addablePositions);
    type.Field("forcedTerrainAreas", &UnitCarrier::forcedTerrainAreas);
    type.Field("addUnitAudio", &UnitCarrier::addUnitAudio);
    type.Field("carrierPositions", &UnitCarrier::carrierPositions);
    type.Field("ejectablePositions", &UnitCarrier::ejectablePositions);
    type.Field("canEjectSingleUnit", &UnitCarrier::canEjectSingleUnit);
    type.Field("ejectSingleUnitTaskUI", &UnitCarrier::ejectSingleUnitTaskUI);
    type.Field("canEjectAllUnits", &UnitCarrier::canEjectAllUnits);
    type.Field("ejectAllUnitsTaskUI", &UnitCarrier::ejectAllUnitsTaskUI);
    type.Field("ejectUnitAudio", &UnitCarrier::ejectUnitAudio);
    type.Field("ejectToRallypoint", &UnitCarrier::ejectToRallypoint);
    type.Field("ejectOnDestroy", &UnitCarrier::ejectOnDestroy);
    type.Field("allowMovementToExitCarrier", &UnitCarrier::allowMovementToExitCarrier);
    type.Field("callUnitsRange", &UnitCarrier::callUnitsRange);
    type.Field("callIdleOnly", &UnitCarrier::callIdleOnly);
    type.Field("callAttackUnits", &UnitCarrier::callAttackUnits);
    type.Field("callUnitsTaskUI", &UnitCarrier::callUnitsTaskUI);
    type.Field("callUnitsAudio", &UnitCarrier::callUnitsAudio);
    type.Field("freeFactionBehaviour", &UnitCarrier::freeFactionBehaviour);
}

void UnitCarrier::OnInit() {
    terrainMgr = gameMgr->GetService<ITerrainManager>();
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    audioMgr = gameMgr->GetService<IGameAudioManager>();
    selectionMgr = gameMgr->GetService<ISelectionManager>();
    mvtMgr = gameMgr->GetService<IMovementManager>();
    gridSearch = gameMgr->GetService<IGridSearchHandler>();
    factionEntity = As<IFactionEntity>(GetEntity());
    // A failed check leaves `seats` without a free slot, so CanAdmit turns every unit away, and
    // the carrier's own death is not listened to.
    if (!CheckConfiguration()) {
        return;
    }
    seats.Reset(capacity);
    // Kept because JoinFactionOf may change the faction later: only a carrier that began free is
    // handed back by ReturnToFreeFaction.
    initAsFreeFaction = factionEntity->IsFree();
    if (initAsFreeFaction) {
        factionEntity->GetFactionEntityHealth()->SetCanBeAttacked(
            freeFactionBehaviour.canBeAttackedOnFreeFaction);
    }
    factionEntity->Health()->EntityDead.Subscribe(this, &UnitCarrier::HandleEntityDead);
}

// Logs the first problem found and stops there. Addable positions are required because exits fall
// back on them too. `carrierPositions` is not checked, since Add treats a missing seat as a hidden
// slot.
bool UnitCarrier::CheckConfiguration() const {
    if (addablePositions.empty() || !WarloomHelper::IsValid(addablePositions)) {
        LogError("The field 'Addable Positions' is either empty or has unassigned elements!");
    } else if (!WarloomHelper::IsValid(ejectablePositions)) {
        LogError("The field 'Ejectable Positions' must be either empty or populated with valid elements!");
    } else if (!WarloomHelper::IsValid(forcedTerrainAreas)) {
        LogError("The 'Forced Terrain Areas' field must be either empty or populated with valid elements!");
    } else {
        return true;
    }
    return false;
}

void UnitCarrier::OnDisabled() {
    // OnInit sets `factionEntity`, so there is nothing to detach from while it is null.
    if (factionEntity) {
        factionEntity->Health()->EntityDead.Unsubscribe(this, &UnitCarrier::HandleEntityDead);
    }
}

// OnTaskUICacheUpdate offers no tasks while the component is inactive, so a change of status has
// to bring the panel to ask again.
void UnitCarrier::OnActiveStatusUpdated() {
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
}

// Shows the reason only for a command of the local player. Calls made by the carrier itself, as on
// a rider's death, pass false and stay silent; the caller still gets the error as its result.
void UnitCarrier::ReportRefusal(ErrorMessage reason, IUnit* unit, bool playerCommand) const {
    if (playerCommand && WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        playerMsgHandler->OnErrorMessage({.message = reason, .source = GetEntity(), .target = unit});
    }
}

// Picks the point with the smallest squared distance to the unit, then fits it to
// `forcedTerrainAreas`. With no points at all the carrier's own position is used. If no terrain
// fits, the error is logged and a position is still returned, so callers can't tell from the
// result.
Vector3 UnitCarrier::GetClosestPosition(const IUnit& unit,
                                        const std::vector<Ref<SceneObject>>& points) const {
    // Distance is measured from the movement's start position where there is one; a unit without a
    // movement component is measured from where its object stands.
    const Vector3 from =
        unit.MovementComponent() ? unit.MovementComponent()->StartPosition() : unit.Object().Position();
    const auto closest = std::ranges::min_element(points, {}, [&](const Ref<SceneObject>& point) {
        return Engine::SqrDistance(point->Position(), from);
    });
    Vector3 position = closest == points.end() ? Object().Position() : (*closest)->Position();
    if (!terrainMgr->GetTerrainAreaPosition(position, forcedTerrainAreas, position)) {
        LogError("Unable to find a valid position on the defined terrain areas!");
    }
    return position;
}

Vector3 UnitCarrier::GetAddablePosition(IUnit* unit) {
    return GetClosestPosition(*Ref(unit), addablePositions);
}

// Without ejectable positions units leave by the way they came in. The result suits the carrier's
// terrain only; EjectActionLocal fits it to the unit's own.
Vector3 UnitCarrier::GetEjectablePosition(IUnit& unit) {
    return GetClosestPosition(unit, ejectablePositions.empty() ? addablePositions : ejectablePositions);
}

// The order of the tests matters: `unit` is used directly only after CanSendLivingUnit has
// accepted it, and CanAdmit relies on `factionEntity` being set. It changes nothing, so it can be
// asked at any time, and the first reason found is the one returned.
ErrorMessage UnitCarrier::CanMove(IUnit* unit, AddableUnitData addableData) {
    if (!factionEntity || !factionEntity->CanLaunchTask()) {
        return ErrorMessage::taskSourceCanNotLaunch;
    }
    if (const ErrorMessage living = CanSendLivingUnit(unit); living != ErrorMessage::none) {
        return living;
    }
    if (!unit->GetCarriableUnit()) {
        return ErrorMessage::carriableComponentMissing;
    }
    // A unit that is put in directly need not be able to walk.
    if (!addableData.ignoreMvt && !unit->CanMove()) {
        return ErrorMessage::mvtDisabled;
    }
    return CanAdmit(*unit, addableData);
}

// Judges faction, kind, room and slot, in that order. A free carrier applies both faction tests:
// its own rule for free carriers and, unless different factions are allowed, the comparison of
// factions. Room is judged by amount: with a capacity of 5 and a load of 4, a unit that takes 1
// fits exactly (5 < 5 is false), while one that takes 2 is refused (5 < 6).
ErrorMessage UnitCarrier::CanAdmit(const IUnit& unit, const AddableUnitData& addableData) const {
    if ((factionEntity->IsFree() && !freeFactionBehaviour.IsEntityAllowed(unit)) ||
        (!addableData.allowDifferentFaction && !WarloomHelper::IsSameFaction(&unit, GetEntity()))) {
        return ErrorMessage::factionMismatch;
    }
    if (!targetPicker.IsValidTarget(&unit)) {
        return ErrorMessage::targetPickerUndefined;
    }
    // A unit whose amount is 0 still needs a slot.
    if (seats.FreeSlots().empty() || capacity < CurrAmount() + customUnitSlots.GetAmount(unit)) {
        return ErrorMessage::carrierCapacityReached;
    }
    // Add uses a forced slot without looking further, so it must be among the free ones here; this
    // also refuses an id that is out of range.
    if (addableData.forceSlot && std::ranges::count(seats.FreeSlots(), addableData.forcedSlotID) == 0) {
        return ErrorMessage::carrierForceSlotOccupied;
    }
    return ErrorMessage::none;
}

// With `ignoreMvt` the unit enters at once. Otherwise this only starts the walk: no slot is
// reserved, so the carrier may be full by the time the unit arrives.
ErrorMessage UnitCarrier::Move(IUnit* unit, AddableUnitData addableData) {
    if (addableData.ignoreMvt) {
        return Add(unit, addableData);
    }
    if (const ErrorMessage error = CanMove(unit, addableData); error != ErrorMessage::none) {
        ReportRefusal(error, unit, addableData.playerCommand);
        return error;
    }
    // The same point serves as destination and as the addable position in the movement source, so
    // it is worked out once.
    const Vector3 receivePoint = GetAddablePosition(unit);
    return mvtMgr->SetPathDestination(
        SingleMoveData{.source = unit,
                       .destination = receivePoint,
                       .target = GetEntity(),
                       .mvtSource = {.playerCommand = addableData.playerCommand,
                                     .sourceTargetComponent = addableData.sourceTargetComponent,
                                     .targetAddableUnit = this,
                                     .targetAddableUnitPosition = receivePoint,
                                     .disableMarker = true,
                                     .isMoveAttackRequest = addableData.isMoveAttackRequest}});
}

// Checks again, then stows the unit, claims the slot and tells the listeners last, when the seats
// and the faction are already up to date. A refusal comes before the first change, so it leaves
// everything as it was.
ErrorMessage UnitCarrier::Add(IUnit* unit, AddableUnitData addableData) {
    if (const ErrorMessage error = CanAdd(unit, addableData); error != ErrorMessage::none) {
        return error;
    }
    // CanAdd has made sure that there is a free slot, so front() is never asked of an empty list.
    const int slot = addableData.forceSlot ? addableData.forcedSlotID : seats.FreeSlots().front();
    // Slots beyond the seats are hidden ones: with 3 seats and a capacity of 5, slots 0 to 2 ride
    // in view and 3 and 4 do not. An unassigned seat hides its unit as well.
    SceneObject* seat =
        WarloomHelper::IsValidIndex(slot, carrierPositions) ? carrierPositions[slot].Get() : nullptr;
    Stow(*unit, seat);
    unit->SetIdle(true);
    selectionMgr->Remove(unit);
    seats.Take(slot, *unit, customUnitSlots.GetAmount(*unit));
    audioMgr->PlaySFX(factionEntity->AudioSourceComponent(), addUnitAudio);
    // A rider can die inside; without this its slot would stay taken. EjectActionLocal detaches
    // the handler again.
    unit->Health()->EntityDead.Subscribe(this, &UnitCarrier::OnCarriedUnitDead);
    // Must follow seats.Take, because it looks for a load that already includes this unit.
    JoinFactionOf(*unit);

    const UnitCarrierEventArgs args{unit, seat, slot};
    unit->GetCarriableUnit()->OnCarrierUnitAdded(*this, args);
    UnitAdded.Raise(*this, args);
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    return ErrorMessage::none;
}

// A hidden unit is switched off and hung under the carrier, so that it goes where the carrier
// goes. One with a seat stays switched on and only has its movement put to rest.
void UnitCarrier::Stow(IUnit& unit, SceneObject* seat) {
    if (!seat) {
        unit.Object().SetActive(false);
        unit.Object().SetParent(&factionEntity->Object());
    } else if (IMovementComponent* movement = unit.MovementComponent()) {
        // The marker holds a spot on the ground, which others may use while the unit is aboard.
        movement->TargetPositionMarker()->Toggle(false);
        movement->SetActiveLocal(false, false);
        // An order to walk is how a seated unit leaves by itself; the handler turns it into an
        // ejection.
        movement->MovementStart.Subscribe(this, &UnitCarrier::HandleCarriedUnitMovementStart);
    }
}

// Reverses Stow at the given position. It must run while the unit still knows its seat, since
// CurrSlot tells which of the two ways it was stowed.
void UnitCarrier::Unstow(IUnit& unit, Vector3 position) {
    const bool rodeInView = unit.IsInteractable() && unit.GetCarriableUnit()->CurrSlot();
    unit.Object().SetPosition(position);
    unit.Object().SetParent(nullptr);
    if (!rodeInView) {
        unit.Object().SetActive(true);
    } else if (IMovementComponent* movement = unit.MovementComponent()) {
        // A unit that stands still claims the spot where it gets out. One that is already walking
        // keeps its marker as it is.
        if (movement->IsIdle()) {
            movement->TargetPositionMarker()->Toggle(true, position);
        }
        movement->SetActiveLocal(true, false);
    }
}

void UnitCarrier::JoinFactionOf(IUnit& unit) {
    // Deliberately an amount of 1, not the first unit: one that takes two slots captures nothing.
    if (factionEntity->IsFree() && freeFactionBehaviour.updateFactionOnOccupy && CurrAmount() == 1 &&
        !unit.IsFree()) {
        factionEntity->SetFactionLocal(&unit, unit.FactionID());
        factionEntity->GetFactionEntityHealth()->SetCanBeAttacked(
            freeFactionBehaviour.canBeAttackedOnValidFaction);
    }
}

// Call it after seats.Free, as it waits for a load of 0. The load counts amounts, so a unit that
// takes 0 does not keep the carrier in its faction.
void UnitCarrier::ReturnToFreeFaction() {
    if (initAsFreeFaction && !factionEntity->IsFree() && freeFactionBehaviour.freeOnEjection &&
        CurrAmount() == 0) {
        factionEntity->SetFactionLocal(nullptr, WarloomHelper::FREE_FACTION_ID);
        factionEntity->GetFactionEntityHealth()->SetCanBeAttacked(
            freeFactionBehaviour.canBeAttackedOnFreeFaction);
    }
}

// Tests a unit as if it were to walk here with default data, then applies the two call filters.
// `unit` may be used after CanMove because a null or unfit one has been refused there.
ErrorMessage UnitCarrier::CanCallUnit(const SetTargetInputData& data) {
    IUnit* unit = As<IUnit>(data.target.instance);
    if (const ErrorMessage error = CanMove(unit, {}); error != ErrorMessage::none) {
        return error;
    }
    if (callIdleOnly && !unit->IsIdle()) {
        return ErrorMessage::carrierIdleOnlyAllowed;
    }
    return !callAttackUnits && unit->CanAttack() ? ErrorMessage::carrierAttackerNotAllowed
                                                 : ErrorMessage::none;
}

ErrorMessage UnitCarrier::CallUnitsAction(bool playerCommand) {
    return Launch(ActionType::callUnits, nullptr, false, playerCommand);
}

// The single-unit switch is tested here and not in EjectActionLocal, which must also serve riders
// that die, walk off or change over in an upgrade.
ErrorMessage UnitCarrier::EjectAction(IUnit* unit, bool destroyed, bool playerCommand) {
    return canEjectSingleUnit ? Launch(ActionType::eject, unit, destroyed, playerCommand)
                              : ErrorMessage::inactive;
}

ErrorMessage UnitCarrier::EjectAllAction(bool destroyed, bool playerCommand) {
    return Launch(ActionType::ejectAll, nullptr, destroyed, playerCommand);
}

/// A request has no flag to spare, so `destroyed` travels as the x of its position.
ErrorMessage UnitCarrier::Launch(ActionType action, IUnit* unit, bool destroyed, bool playerCommand) {
    return LaunchAction(static_cast<std::uint8_t>(action),
                        {.target = {Vector3(destroyed ? 1 : 0, 0, 0), unit}, .playerCommand = playerCommand});
}

// Unpacks what Launch packed and runs the matching local method. An id outside ActionType falls
// through to `undefined`.
ErrorMessage UnitCarrier::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    // Launch writes 1 or 0 here; rounding keeps a value such as 0.9999 readable as true.
    const bool destroyed = Engine::RoundToInt(input.target.position.x) == 1;
    switch (static_cast<ActionType>(actionID)) {
    case ActionType::eject:
        return EjectActionLocal(As<IUnit>(input.target.instance), destroyed, input.playerCommand);
    case ActionType::ejectAll: return EjectAllActionLocal(destroyed, input.playerCommand);
    case ActionType::callUnits: return CallUnitsActionLocal(input.playerCommand);
    }
    return ErrorMessage::undefined;
}

// Everything that can refuse comes first, so a unit that can't get out stays in its slot
// untouched. After that the order counts: the unit is restored, the slot freed, the faction
// reviewed, and only then are listeners told.
ErrorMessage UnitCarrier::EjectActionLocal(IUnit* unit, bool destroyed, bool playerCommand) {
    const int slot = seats.SlotOf(unit);
    if (slot < 0) {
        return ErrorMessage::invalid;
    }
    Vector3 position = GetEjectablePosition(*unit);
    const IMovementComponent* movement = unit->MovementComponent();
    // The exit fits the carrier's terrain, but the unit may need another kind, so the position is
    // adjusted once more to its own areas. A unit without movement skips this.
    if (movement && !terrainMgr->GetTerrainAreaPosition(position, movement->TerrainAreas(), position)) {
        ReportRefusal(ErrorMessage::mvtDisabled, unit, playerCommand);
        return ErrorMessage::mvtDisabled;
    }
    Unstow(*unit, position);
    seats.Free(slot);
    if (!movement || movement->IsIdle()) { // One that leaves by walking off keeps its walk.
        unit->SetIdle(true);
    }
    audioMgr->PlaySFX(factionEntity->AudioSourceComponent(), ejectUnitAudio);
    // Must come before the Destroy below; otherwise that death would call back into this method
    // through OnCarriedUnitDead.
    unit->Health()->EntityDead.Unsubscribe(this, &UnitCarrier::OnCarriedUnitDead);
    ReturnToFreeFaction();
    UnitRemoved.Raise(*this, {unit, unit->GetCarriableUnit()->CurrSlot(), slot});
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);

    // Riders that are to die with the carrier are let out first and destroyed here, so they never
    // get a rallypoint order. With `ejectOnDestroy` set, the same call falls through to the
    // rallypoint instead.
    if (destroyed && !ejectOnDestroy) {
        unit->Health()->Destroy(false, nullptr);
    } else if (IRallypoint* rallypoint = factionEntity->GetRallypoint(); rallypoint && ejectToRallypoint) {
        rallypoint->SendAction(unit, false);
    }
    return ErrorMessage::none;
}

// Lets the units out one by one and stops at the first refusal: those already out stay out, and
// the rest keep their slots.
ErrorMessage UnitCarrier::EjectAllActionLocal(bool destroyed, bool playerCommand) {
    if (!canEjectAllUnits) {
        return ErrorMessage::inactive;
    }
    for (IUnit* unit : WarloomHelper::Present(seats.Units())) {
        if (const ErrorMessage error = EjectActionLocal(unit, destroyed, playerCommand);
            error != ErrorMessage::none) {
            return error;
        }
    }
    return ErrorMessage::none;
}

// The sound plays and the answer is `none` even if nobody is found.
ErrorMessage UnitCarrier::CallUnitsActionLocal(bool playerCommand) {
    audioMgr->PlaySFX(factionEntity->AudioSourceComponent(), callUnitsAudio);
    std::vector<Ref<IUnit>> called;
    // The limit counts units, not amounts. With a capacity of 5 and a load of 3 at most 2 are
    // called; if each takes 2, both may set out, but Add admits only the first. At a load of 5 the
    // limit is 0, which the search reads as no limit, yet CanAdmit then refuses every unit that
    // takes up room.
    gridSearch->Search(
        factionEntity->Object().Position(), callUnitsRange, capacity - CurrAmount(),
        [this](const SetTargetInputData& data) { return CanCallUnit(data); }, playerCommand, called);
    // Units are sent only after the search has ended, because a target test must not start another
    // search or switch entities.
    for (IUnit* unit : WarloomHelper::Present(called)) {
        ICarriableUnit& carriable = *unit->GetCarriableUnit();
        carriable.SetTarget(this, carriable.GetAddableData(playerCommand));
        UnitCalled.Raise(*this, {unit});
    }
    return ErrorMessage::none;
}

// An upgrade is left to HandleComponentUpgrade, which passes the riders on. In any other death
// `destroyed` is true, so `ejectOnDestroy` decides whether they survive.
void UnitCarrier::HandleEntityDead(IEntity& /*entity*/, const DeadEventArgs& args) {
    if (!args.isUpgrade) {
        EjectAllAction(true, false);
    }
}

// Detaches first, so one ride ejects once; Stow attaches again on the next entry to a seat. If the
// unit has no slot any more, EjectActionLocal answers `invalid` and changes nothing.
void UnitCarrier::HandleCarriedUnitMovementStart(IMovementComponent& movement) {
    movement.MovementStart.Unsubscribe(this, &UnitCarrier::HandleCarriedUnitMovementStart);
    EjectActionLocal(movement.GetUnit(), false, false);
}

// Gives back the slot and the room of the dead rider. `destroyed` is false because it refers to
// the carrier, and the unit must not be destroyed a second time.
void UnitCarrier::OnCarriedUnitDead(IEntity& unit) {
    EjectActionLocal(As<IUnit>(&unit), false, false);
}

// Runs on the new carrier with the component that it replaces. Each rider is let out of the old
// one first, which frees it from its slot and handlers, and is then given the new entity as its
// target. A source of another type is ignored.
void UnitCarrier::HandleComponentUpgrade(IEntityComponent& sourceEntityComponent) {
    auto* replaced = As<UnitCarrier>(&sourceEntityComponent);
    if (!replaced) {
        return;
    }
    for (IUnit* unit : WarloomHelper::Present(replaced->CarrierSlots())) {
        replaced->EjectActionLocal(unit, false, false);
        unit->GetCarriableUnit()->SetTargetLocal(GetEntity(), false);
    }
}

// Builds the code that ties a button to a slot: a key of "eject" and slot 2 give "eject_2".
// OnTaskUIClick compares against the same text, so both must use this method.
std::string UnitCarrier::SlotTaskCode(int slot) const {
    return Format("{0}_{1}", ejectSingleUnitTaskUI->Key(), slot);
}

// The slot must be occupied, since the icon is that of its unit; the rest comes from the shared
// task asset.
EntityComponentTaskUIAttributes UnitCarrier::SlotTask(int slot) const {
    const EntityComponentTaskUIData& shared = ejectSingleUnitTaskUI->Data();
    return {.data = {.code = SlotTaskCode(slot),
                     .enabled = true,
                     .icon = seats.Units()[slot]->Icon(),
                     .panelCategory = shared.panelCategory,
                     .tooltipEnabled = shared.tooltipEnabled,
                     .description = shared.description,
                     .hideTooltipOnClick = shared.hideTooltipOnClick}};
}

// False means that no tasks are offered at all. Otherwise each configured task ends up in one of
// the two lists, so a button that no longer applies is taken off instead of lingering.
bool UnitCarrier::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                      std::vector<std::string>& disabledTaskCodes) {
    if (!factionEntity->CanLaunchTask() || !IsActive() || !WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        return false;
    }
    for (int slot = 0; canEjectSingleUnit && ejectSingleUnitTaskUI && slot < std::ssize(seats.Units());
         ++slot) {
        if (ejectSingleUnitTaskUI->Data().enabled && seats.Units()[slot]) {
            taskUIAttributes.push_back(SlotTask(slot));
        } else {
            disabledTaskCodes.push_back(SlotTaskCode(slot));
        }
    }
    // `isUseful` is the state of the carrier; the asset's own switch must agree as well.
    const auto offer = [&](const EntityComponentTaskUIAsset& task, bool isUseful) {
        if (isUseful && task.Data().enabled) {
            taskUIAttributes.push_back({.data = task.Data()});
        } else {
            disabledTaskCodes.push_back(task.Key());
        }
    };
    if (canEjectAllUnits && ejectAllUnitsTaskUI) {
        // This goes by the load, so a carrier that holds only units with an amount of 0 does not
        // offer it.
        offer(*ejectAllUnitsTaskUI, CurrAmount() != 0);
    }
    if (callUnitsTaskUI) {
        offer(*callUnitsTaskUI, !HasMaxAmount());
    }
    return true;
}

// Finds the task by its code and answers false for one that isn't the carrier's. The result of the
// action is not passed on: true only says that the click was handled.
bool UnitCarrier::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    const std::string& clicked = taskAttributes.data.code;
    if (ejectAllUnitsTaskUI && clicked == ejectAllUnitsTaskUI->Key()) {
        EjectAllAction(false, true);
        return true;
    }
    if (callUnitsTaskUI && clicked == callUnitsTaskUI->Key()) {
        CallUnitsAction(true);
        return true;
    }
    // Codes are rebuilt slot by slot instead of being parsed, so the slot number never has to be
    // read back from the text.
    for (int slot = 0; ejectSingleUnitTaskUI && slot < std::ssize(seats.Units()); ++slot) {
        if (clicked == SlotTaskCode(slot)) {
            EjectAction(seats.Units()[slot], false, true);
            return true;
        }
    }
    return false;
}

} // namespace Warloom
