/*
 * Adds unit announcements to those of the faction entity, can halt movement on damage, and lets
 * the frame pass rest when no damage over time is left.
 */
#include "warloom/entities/health/UnitHealth.h"

#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/movement/contracts/IMovementComponent.h"

namespace Warloom {

void UnitHealth::Describe(Engine::Class<UnitHealth>& type) {
    type.Base<FactionEntityHealth>();
    type.Field("stopMovingOnDamage", &UnitHealth::stopMovingOnDamage);
}

void UnitHealth::OnEntityHealthInit() {
    // Fills factionEntity, which the base announcements need.
    FactionEntityHealth::OnEntityHealthInit();
    unit = As<IUnit>(GetEntity());
    ResetStates(states);
}

void UnitHealth::OnHealthUpdated(const HealthUpdateArgs& args) {
    FactionEntityHealth::OnHealthUpdated(args);
    // A unit without a movement component is left out; gains in health never stop it.
    if (args.value < 0 && stopMovingOnDamage && unit->MovementComponent()) {
        unit->MovementComponent()->Stop();
    }
    globalEvent->RaiseUnitHealthUpdatedGlobal(*unit, args);
}

void UnitHealth::OnDestroyed(const DeadEventArgs& args) {
    FactionEntityHealth::OnDestroyed(args);
    globalEvent->RaiseUnitDeadGlobal(*unit, args);
}

void UnitHealth::OnFrame() {
    FactionEntityHealth::OnFrame();
    // Checked after the base has ticked and erased the ended handlers, so the unit rests in the
    // same frame in which its last one ends.
    if (DOTHandlers().empty()) {
        RestInPass(Engine::FramePass::frame, false);
    }
}

} // namespace Warloom
