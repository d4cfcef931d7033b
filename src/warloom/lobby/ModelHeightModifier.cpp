/*
 * Drives a model's local y coordinate from a height function, with one subclass for buildings and
 * one for vehicles. OnEntityPreInit stores the entity and calls the subclass's OnInit, which sets
 * a resting height and subscribes to events. The handlers pass a function to Activate, and
 * OnFixedStep evaluates it and follows it with smoothing until Deactivate. While a model sinks,
 * that function also counts deathTimer down, so it must run just once per step.
 */
#include "warloom/lobby/ModelHeightModifier.h"

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"

namespace Warloom {

void ModelPositionModifierData::Describe(Engine::Class<ModelPositionModifierData>& type) {
    type.Field("initialHeight", &ModelPositionModifierData::initialHeight);
    type.Field("targetHeight", &ModelPositionModifierData::targetHeight);
    type.Field("speed", &ModelPositionModifierData::speed);
}

// --- ModelHeightModifierBase

void ModelHeightModifierBase::Describe(Engine::Class<ModelHeightModifierBase>& type) {
    type.Base<Engine::Component>();
    type.Field("model", &ModelHeightModifierBase::model);
}

void ModelHeightModifierBase::OnEntityPreInit(IGameManager& gameMgr, IEntity& newEntity) {
    logger = gameMgr.GetService<IGameLoggingService>();
    // Without a model no entity is kept and OnInit is not called, so the subclass subscribes to
    // nothing.
    if (!model) {
        logger->LogError(
            Format("[{0} - {1}] The 'Model' field must be assigned!", ClassName(), newEntity.Code()), this);
        return;
    }
    entity = &newEntity;
    OnInit();
    isInitialized = true;
}

void ModelHeightModifierBase::OnFirstFrame() {
    if (!isInitialized) {
        isActive = false;
    }
}

void ModelHeightModifierBase::Activate(const ModelPositionModifierData& modifier,
                                       std::function<float()> function) {
    targetHeightUpdateFunction = std::move(function);
    currModifier = modifier;
    // SmoothDamp keeps its state in this field, so a velocity left from an earlier run would carry
    // into the first steps of the new one.
    currVelocity = 0;
    SetModelHeight(modifier.initialHeight);
    isActive = true;
}

void ModelHeightModifierBase::Deactivate(float height) {
    targetHeightUpdateFunction = nullptr;
    isActive = false;
    SetModelHeight(height);
}

void ModelHeightModifierBase::OnFixedStep() {
    if (!isActive || !targetHeightUpdateFunction || !model) {
        return;
    }
    const float target = targetHeightUpdateFunction();
    // A stopped match would give an endless smoothing time, over which the last velocity carried on.
    const float speed = currModifier.speed.Value();
    if (speed <= 0) {
        return;
    }
    // SmoothDamp takes a time, hence the inverse: a speed of 0.5 smooths over 2 seconds, a speed
    // of 10 over 0.1. The speed is read at each step, so a change takes effect in the middle of a
    // run.
    SetModelHeight(Engine::SmoothDamp(ModelHeight(), target, currVelocity, 1 / speed, Engine::Time::Delta()));
}

// The delay is a divisor and must be above zero, which both death handlers check first. For a run
// from 0 to -2 over 4 seconds, deathTimer is 3 after one second and the result is 0 + -2 * (4 - 3)
// / 4 = -0.5.
float ModelHeightModifierBase::DestructionHeight(const ModelPositionModifierData& modifier,
                                                 float destroyDelay, float& deathTimer) {
    deathTimer -= Engine::Time::Delta();
    return modifier.initialHeight +
           (modifier.targetHeight - modifier.initialHeight) * (destroyDelay - deathTimer) / destroyDelay;
}

void ModelHeightModifierBase::SetModelHeight(float height) const {
    Vector3 position = model->LocalPosition();
    position.y = height;
    model->SetLocalPosition(position);
}

float ModelHeightModifierBase::ModelHeight() const {
    return model->LocalPosition().y;
}

// --- BuildingModelHeightModifier

void BuildingModelHeightModifier::Describe(Engine::Class<BuildingModelHeightModifier>& type) {
    type.Base<ModelHeightModifierBase>();
    type.Field("constructionModifier", &BuildingModelHeightModifier::constructionModifier);
    type.Field("destructionModifier", &BuildingModelHeightModifier::destructionModifier);
}

void BuildingModelHeightModifier::OnInit() {
    building = As<IBuilding>(GetEntity());
    // The finished height is the default, also for a placement instance or a building without
    // health. Construction lowers the model only once HandleEntityInitiated runs.
    Deactivate(constructionModifier.targetHeight);
    if (!building || !building->Health()) {
        return;
    }
    building->Health()->EntityDead.Subscribe(this, &BuildingModelHeightModifier::HandleEntityDead);
    if (!building->IsPlacementInstance() && !building->IsBuilt()) {
        building->EntityInitiated.Subscribe(this, &BuildingModelHeightModifier::HandleEntityInitiated);
        building->BuildingBuilt.Subscribe(this, &BuildingModelHeightModifier::HandleBuildingBuilt);
    }
}

float BuildingModelHeightModifier::ConstructionHeight() const {
    // Health stands for progress: from -4 to 0 with a health ratio of 0.25 the height is -4 + 4 *
    // 0.25 = -3. Damage during construction therefore lowers the model too.
    const float ratio = building && building->Health() ? building->Health()->HealthRatio() : 1;
    return constructionModifier.initialHeight +
           (constructionModifier.targetHeight - constructionModifier.initialHeight) * ratio;
}

void BuildingModelHeightModifier::HandleEntityInitiated(IEntity& /*entity*/) {
    if (building && !building->IsBuilt()) {
        Activate(constructionModifier, [this] { return ConstructionHeight(); });
    }
}

void BuildingModelHeightModifier::HandleBuildingBuilt(IBuilding& /*building*/) {
    Deactivate(constructionModifier.targetHeight);
}

void BuildingModelHeightModifier::HandleEntityDead(IEntity& /*entity*/, const DeadEventArgs& args) {
    destroyDelay = args.destroyObjectDelay;
    if (destroyDelay <= 0) {
        return;
    }
    // The timer starts equal to the delay, so the share of the run already covered starts at zero.
    deathTimer = destroyDelay;
    ModelPositionModifierData sinking = destructionModifier;
    // Activate puts the model at the initial height at once, so a half-raised building would jump
    // if the configured value were used here.
    sinking.initialHeight = ModelHeight();
    // The local modifier is captured by value because the function outlives this call, while the
    // delay and the timer are members reached through this.
    Activate(sinking, [this, sinking] { return DestructionHeight(sinking, destroyDelay, deathTimer); });
    if (building && building->Health()) {
        building->Health()->EntityDead.Unsubscribe(this, &BuildingModelHeightModifier::HandleEntityDead);
    }
}

void BuildingModelHeightModifier::OnDisabled() {
    // EntityDead is left subscribed, so a death reported after this can still start the sinking.
    if (building) {
        building->EntityInitiated.Unsubscribe(this, &BuildingModelHeightModifier::HandleEntityInitiated);
        building->BuildingBuilt.Unsubscribe(this, &BuildingModelHeightModifier::HandleBuildingBuilt);
    }
}

// --- VehicleUnitDestroyHeightModifier

void VehicleUnitDestroyHeightModifier::Describe(Engine::Class<VehicleUnitDestroyHeightModifier>& type) {
    type.Base<ModelHeightModifierBase>();
    type.Field("destructionModifier", &VehicleUnitDestroyHeightModifier::destructionModifier);
}

void VehicleUnitDestroyHeightModifier::OnInit() {
    unit = As<IUnit>(GetEntity());
    // A vehicle rests at the height where its destruction run begins, so there is no jump when
    // Activate sets that height again.
    Deactivate(destructionModifier.initialHeight);
    if (unit && unit->Health()) {
        unit->Health()->EntityDead.Subscribe(this, &VehicleUnitDestroyHeightModifier::HandleEntityDead);
    }
}

void VehicleUnitDestroyHeightModifier::HandleEntityDead(IEntity& /*entity*/, const DeadEventArgs& args) {
    destroyDelay = args.destroyObjectDelay;
    if (destroyDelay <= 0) {
        return;
    }
    deathTimer = destroyDelay;
    Activate(destructionModifier,
             [this] { return DestructionHeight(destructionModifier, destroyDelay, deathTimer); });
    if (unit && unit->Health()) {
        unit->Health()->EntityDead.Unsubscribe(this, &VehicleUnitDestroyHeightModifier::HandleEntityDead);
    }
}

} // namespace Warloom
