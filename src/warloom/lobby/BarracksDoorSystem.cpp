/*
 * Moves a building's door between a closed and an open pose as units come out. The start-up step
 * subscribes to the unit carrier and the unit creator, and their handlers call Open, which loads
 * the close timer. OnFrame runs that timer down and calls Close. The flag isOpen ties the two
 * poses to the timer, and Disable undoes the subscriptions.
 */
#include "warloom/lobby/BarracksDoorSystem.h"

#include "warloom/construction/contracts/IUnitCreator.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/movement/contracts/IUnitCarrier.h"

namespace Warloom {

void BarracksDoorSystem::Describe(Engine::Class<BarracksDoorSystem>& type) {
    type.Base<Engine::Component>();
    type.Field("unitCarrier", &BarracksDoorSystem::unitCarrier);
    type.Field("unitCreator", &BarracksDoorSystem::unitCreator);
    type.Field("door", &BarracksDoorSystem::door);
    type.Field("closeTime", &BarracksDoorSystem::closeTime);
    type.Field("openPosition", &BarracksDoorSystem::openPosition);
    type.Field("openEulerAngles", &BarracksDoorSystem::openEulerAngles);
    type.Field("closedPosition", &BarracksDoorSystem::closedPosition);
    type.Field("closedEulerAngles", &BarracksDoorSystem::closedEulerAngles);
}

// Looked up again at each call. An unassigned object gives null, which callers take as "this
// source does not drive the door".
IUnitCarrier* BarracksDoorSystem::Carrier() const {
    return unitCarrier ? unitCarrier->GetComponent<IUnitCarrier>() : nullptr;
}

IUnitCreator* BarracksDoorSystem::Creator() const {
    return unitCreator ? unitCreator->GetComponent<IUnitCreator>() : nullptr;
}

void BarracksDoorSystem::OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) {
    // Open and Close use the door without a check, so nothing may be subscribed until it is known
    // to exist.
    if (!door) {
        gameMgr.GetService<IGameLoggingService>()->LogError(
            "[BarracksDoorSystem] The 'Door' field must be assigned!", this);
        return;
    }
    building = As<IBuilding>(&entity);
    // A placement instance gets no subscriptions, and its door keeps the pose it already has.
    if (building && building->IsPlacementInstance()) {
        return;
    }
    if (IUnitCarrier* carrier = Carrier()) {
        carrier->UnitRemoved.Subscribe(this, &BarracksDoorSystem::HandleUnitRemoved);
    }
    if (IUnitCreator* creator = Creator()) {
        creator->PendingTaskAction.Subscribe(this, &BarracksDoorSystem::HandlePendingTaskAction);
    }
    // Puts the door in the pose that matches isOpen being false, whatever pose the scene left it
    // in.
    Close();
}

void BarracksDoorSystem::Disable() {
    if (IUnitCarrier* carrier = Carrier()) {
        carrier->UnitRemoved.Unsubscribe(this, &BarracksDoorSystem::HandleUnitRemoved);
    }
    if (IUnitCreator* creator = Creator()) {
        creator->PendingTaskAction.Unsubscribe(this, &BarracksDoorSystem::HandlePendingTaskAction);
    }
}

void BarracksDoorSystem::HandleUnitRemoved(IUnitCarrier& /*carrier*/, const UnitCarrierEventArgs& /*args*/) {
    Open();
}

void BarracksDoorSystem::HandlePendingTaskAction(IPendingTaskEntityComponent& /*creator*/,
                                                 const PendingTaskEventArgs& args) {
    // Other states of a creation task, such as being added, leave the door alone.
    if (args.state == PendingTaskState::completed) {
        Open();
    }
}

void BarracksDoorSystem::Open() {
    door->SetLocalPosition(openPosition);
    door->SetLocalRotation(Engine::Euler(openEulerAngles));
    // Opening an open door restarts the wait: with 1.5 seconds, a second unit 1 second after the
    // first keeps it open until 2.5 seconds.
    closeTimer.Reload(closeTime);
    isOpen = true;
}

void BarracksDoorSystem::Close() {
    door->SetLocalPosition(closedPosition);
    door->SetLocalRotation(Engine::Euler(closedEulerAngles));
    isOpen = false;
}

void BarracksDoorSystem::OnFrame() {
    // The flag is tested first, so the timer does not run while the door is closed.
    if (isOpen && closeTimer.ModifiedDecrease()) {
        Close();
    }
}

} // namespace Warloom
