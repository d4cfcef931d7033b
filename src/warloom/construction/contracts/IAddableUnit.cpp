/*
 * Builds the request that goes with a unit sent to an addable part, and runs the first checks on
 * that unit. The shorter constructors delegate to the full one; the faction check builds on the
 * living-unit check, and the first failure decides the answer.
 */
#include "warloom/construction/contracts/IAddableUnit.h"

#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IEntityTargetComponent.h"
#include "warloom/entities/contracts/IUnit.h"

namespace Warloom {

// The members not set here keep their defaults: walk there, no forced slot, slot ID -1.
AddableUnitData::AddableUnitData(IEntityTargetComponent* sourceTargetComponent, bool playerCommand,
                                 bool allowDifferentFaction, bool isMoveAttackRequest)
    : allowDifferentFaction(allowDifferentFaction), isMoveAttackRequest(isMoveAttackRequest),
      sourceTargetComponent(sourceTargetComponent), playerCommand(playerCommand) {}

AddableUnitData::AddableUnitData(IEntityTargetComponent* sourceTargetComponent,
                                 const SetTargetInputData& input, bool allowDifferentFaction)
    : AddableUnitData(sourceTargetComponent, input.playerCommand, allowDifferentFaction,
                      input.isMoveAttackRequest) {}

AddableUnitData::AddableUnitData(bool playerCommand, bool allowDifferentFaction, bool isMoveAttackRequest)
    : AddableUnitData(nullptr, playerCommand, allowDifferentFaction, isMoveAttackRequest) {}

ErrorMessage CanSendLivingUnit(IUnit* unit) {
    // Has to come first, as the later checks dereference the unit.
    if (!Engine::Exists(unit)) {
        return ErrorMessage::invalid;
    }
    if (!unit->IsInteractable()) {
        return ErrorMessage::uninteractable;
    }
    if (unit->Health()->IsDead()) {
        return ErrorMessage::healthDead;
    }
    return ErrorMessage::none;
}

ErrorMessage CanSendUnit(IUnit* unit, const IEntity* owner, const AddableUnitData& addableData) {
    if (const ErrorMessage living = CanSendLivingUnit(unit); living != ErrorMessage::none) {
        return living;
    }
    // A null owner matches no faction: unit 1 with owner 2, or with none, is refused unless the
    // request allows different factions.
    if (!addableData.allowDifferentFaction && (!owner || unit->FactionID() != owner->FactionID())) {
        return ErrorMessage::factionMismatch;
    }
    return ErrorMessage::none;
}

} // namespace Warloom
