#include "warloom/construction/contracts/IAddableUnit.h"

#include "warloom/entities/contracts/IEntityTargetComponent.h"

namespace Warloom {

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

} // namespace Warloom
