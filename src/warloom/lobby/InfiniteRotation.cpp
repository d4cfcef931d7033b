/*
 * Keeps a building's part turning once the building has been built. Post-init only subscribes to
 * the building's event; the event sets the flag that OnFixedStep checks, and Disable clears it and
 * unsubscribes.
 */
#include "warloom/lobby/InfiniteRotation.h"

#include "warloom/entities/contracts/IBuilding.h"

namespace Warloom {

void InfiniteRotation::Describe(Engine::Class<InfiniteRotation>& type) {
    type.Base<Engine::Component>();
    type.Field("target", &InfiniteRotation::target);
    type.Field("rotationAngles", &InfiniteRotation::rotationAngles);
    type.Field("rotationSpeed", &InfiniteRotation::rotationSpeed);
}

void InfiniteRotation::OnEntityPostInit(IGameManager& /*gameMgr*/, IEntity& entity) {
    building = As<IBuilding>(&entity);
    // An entity that is no building leaves this null, so nothing ever sets the flag.
    if (building) {
        building->BuildingBuilt.Subscribe(this, &InfiniteRotation::HandleBuildingBuilt);
    }
}

void InfiniteRotation::Disable() {
    isActive = false;
    if (building) {
        building->BuildingBuilt.Unsubscribe(this, &InfiniteRotation::HandleBuildingBuilt);
    }
}

void InfiniteRotation::HandleBuildingBuilt(IBuilding& /*building*/) {
    isActive = true;
}

void InfiniteRotation::OnFixedStep() {
    if (!isActive || !target) {
        return;
    }
    // At a speed of 4 and a step of 0.02 s this is 0.08, so angles of (1, 1, 1) turn it 0.08
    // degrees about each axis.
    const float degrees = rotationSpeed.Value() * Engine::Time::Delta();
    target->SetLocalRotation(target->LocalRotation() * Engine::Euler(rotationAngles * degrees));
}

} // namespace Warloom
