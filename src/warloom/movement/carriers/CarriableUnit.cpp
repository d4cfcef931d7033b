/*
 * Carries out the boarding, riding and leaving of one unit. An order has to pass CanEnter before
 * it becomes the target and reaches the carrier through Move, and the order itself records no
 * seat. The seat is recorded when OnCarrierUnitAdded is called and cleared when the carrier raises
 * UnitRemoved; in between, OnFrame keeps the unit on its slot. Ejecting likewise only asks the
 * carrier, and the state here changes through the removal event.
 */
#include "warloom/movement/carriers/CarriableUnit.h"

#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/movement/contracts/IMovementComponent.h"
#include "warloom/movement/contracts/IUnitCarrier.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAsset.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

void CarriableUnit::Describe(Engine::Class<CarriableUnit>& type) {
    type.Base<TargetComponentBase>();
    type.Field("ejectionTaskUI", &CarriableUnit::ejectionTaskUI);
    type.Field("allowDifferentFactions", &CarriableUnit::allowDifferentFactions);
}

void CarriableUnit::OnTargetInit() {
    unit = As<IUnit>(GetEntity());
    // The result of the cast is used at once, so this component belongs only on entities that are
    // units.
    slotFollowHandler = FollowTransform(unit->Object());
}

void CarriableUnit::OnFrame() {
    // A carrier may take a unit without giving it a slot. Such a unit counts as carried but
    // follows nothing.
    if (currCarrier && currSlot) {
        slotFollowHandler.Update();
    }
}

AddableUnitData CarriableUnit::GetAddableData(bool playerCommand) {
    return {this, playerCommand, allowDifferentFactions, false};
}

AddableUnitData CarriableUnit::GetAddableData(const SetTargetInputData& input) {
    return {this, input, allowDifferentFactions};
}

ErrorMessage CarriableUnit::IsTargetValid(const SetTargetInputData& testInput) {
    const IFactionEntity* candidate = As<IFactionEntity>(testInput.target.instance);
    if (!candidate) {
        return ErrorMessage::invalid;
    }
    if (!candidate->GetUnitCarrier()) {
        // Being uninteractable outranks having no carrier, so the missing carrier is reported only
        // for an entity that can be interacted with.
        return candidate->IsInteractable() ? ErrorMessage::carrierMissing : ErrorMessage::uninteractable;
    }
    return CanEnter(candidate->GetUnitCarrier(), GetAddableData(testInput.playerCommand));
}

ErrorMessage CarriableUnit::CanEnter(IUnitCarrier* carrier, const AddableUnitData& addableData) const {
    if (!Engine::Exists(carrier) || !carrier->GetEntity()) {
        return ErrorMessage::invalid;
    }
    // An uninteractable carrier is turned down before CanMove is asked.
    return carrier->GetEntity()->IsInteractable() ? carrier->CanMove(unit, addableData)
                                                  : ErrorMessage::uninteractable;
}

void CarriableUnit::OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) {
    // Locking the same target again must not send the carrier a second Move. The call below relies
    // on the target having a carrier, which IsTargetValid demands.
    if (!sameTarget) {
        Target().instance->GetUnitCarrier()->Move(unit, GetAddableData(input));
    }
}

ErrorMessage CarriableUnit::SetTarget(IUnitCarrier* carrier, AddableUnitData addableData) {
    if (!unit->CanLaunchTask()) {
        return ErrorMessage::taskSourceCanNotLaunch;
    }
    // Both fields are overwritten before the check, so whatever the caller put in them has no
    // effect.
    addableData.sourceTargetComponent = this;
    addableData.allowDifferentFaction = allowDifferentFactions;
    // Stays null when the carrier does not exist. CanEnter then answers invalid, and the refusal
    // is reported with a null target.
    IEntity* carrierEntity = Engine::Exists(carrier) ? carrier->GetEntity() : nullptr;
    if (const ErrorMessage error = CanEnter(carrier, addableData); error != ErrorMessage::none) {
        ReportRefusal({.target = carrierEntity, .playerCommand = addableData.playerCommand}, error);
        return error;
    }
    // Stopping comes after the check, so a refused order leaves the current target alone.
    if (HasTarget()) {
        Stop();
    }
    if (RequireIdleEntity()) {
        unit->SetIdle(target.instance == carrierEntity);
    }
    target = carrierEntity;
    if (addableData.playerCommand && WarloomHelper::IsLocalPlayerFaction(GetEntity())) {
        selector->FlashSelection(carrierEntity, true);
    }
    carrier->Move(unit, addableData);
    RaiseTargetUpdated();
    return ErrorMessage::none;
}

void CarriableUnit::OnCarrierUnitAdded(IUnitCarrier& carrier, const UnitCarrierEventArgs& args) {
    // News about other units is ignored, so the seat state describes this unit alone.
    if (args.unit != unit) {
        return;
    }
    currCarrier = &carrier;
    currSlot = args.slot;
    currSlotID = args.slotID;
    if (currSlot) {
        if (IMovementComponent* movement = unit->MovementComponent()) {
            movement->SetPosition(
                currSlot->Position()); // It may refuse; following puts the unit there anyway.
        }
        slotFollowHandler.SetTarget(currSlot, false);
    }
    // Raised once the fields are set, so listeners can already read the new carrier and slot from
    // this component.
    UnitAdded.Raise(carrier, args);
    // This outlasts any stop of the component: only being let out ends a ride.
    carrier.UnitRemoved.Subscribe(this, &CarriableUnit::HandleTargetCarrierUnitRemoved);
}

void CarriableUnit::HandleTargetCarrierUnitRemoved(IUnitCarrier& carrier, const UnitCarrierEventArgs& args) {
    // The subscription hears of every unit that leaves the carrier, so both the carrier and the
    // unit have to match.
    if (currCarrier != &carrier || args.unit != unit) {
        return;
    }
    Stop();
    carrier.UnitRemoved.Unsubscribe(this, &CarriableUnit::HandleTargetCarrierUnitRemoved);
    // Raised before the fields are cleared. A unit in slot 2 still shows CurrSlotID 2 to listeners
    // here, and -1 afterwards.
    UnitRemoved.Raise(carrier, args);
    currCarrier = nullptr;
    currSlot = nullptr;
    currSlotID = -1;
    slotFollowHandler.ResetTarget();
}

ErrorMessage CarriableUnit::EjectAction(bool playerCommand) {
    return LaunchAction(static_cast<std::uint8_t>(ActionType::eject), {.playerCommand = playerCommand});
}

ErrorMessage CarriableUnit::LaunchActionLocal(std::uint8_t actionID, SetTargetInputData input) {
    return static_cast<ActionType>(actionID) == ActionType::eject ? EjectActionLocal(input.playerCommand)
                                                                  : ErrorMessage::undefined;
}

ErrorMessage CarriableUnit::EjectActionLocal(bool playerCommand) {
    if (!currCarrier) {
        return ErrorMessage::invalid;
    }
    // Not as a command: the order has already travelled as this component's.
    const ErrorMessage result =
        currCarrier->LaunchActionLocal(static_cast<std::uint8_t>(IUnitCarrier::ActionType::eject),
                                       {.target = {Vector3(), unit}, .playerCommand = playerCommand});
    // Runs whether or not the carrier agreed, but not when the unit has no carrier, as that
    // returns earlier.
    globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
    return result;
}

void CarriableUnit::OnComponentUpgraded(TargetComponentBase& source) {
    // The carrier is read from source, which must itself be a CarriableUnit. The local pointer
    // still names it for the new order after the ejection, even if the removal has cleared the
    // field it came from.
    if (IUnitCarrier* carrier = As<CarriableUnit>(&source)->CurrCarrier()) {
        carrier->EjectAction(unit, false, false);
        SetTarget(TargetData<IEntity>(carrier->GetEntity()), false);
    }
}

bool CarriableUnit::OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                                        std::vector<std::string>& disabledTaskCodes) {
    if (!TargetComponentBase::OnTaskUICacheUpdate(taskUIAttributes, disabledTaskCodes)) {
        return false;
    }
    // With a carrier the ejection task is offered, and without one its key goes to the disabled
    // list. If no asset is set, neither list changes.
    if (ejectionTaskUI && currCarrier) {
        taskUIAttributes.push_back({.data = ejectionTaskUI->Data()});
    } else if (ejectionTaskUI) {
        disabledTaskCodes.push_back(ejectionTaskUI->Key());
    }
    return true;
}

bool CarriableUnit::OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) {
    // The base class has the first claim, so a click it handles never reaches the ejection check.
    if (TargetComponentBase::OnTaskUIClick(taskAttributes)) {
        return true;
    }
    if (!IsTask(ejectionTaskUI, taskAttributes)) {
        return false;
    }
    // The result is dropped: the click counts as handled even when the ejection is refused.
    EjectAction(true);
    return true;
}

} // namespace Warloom
