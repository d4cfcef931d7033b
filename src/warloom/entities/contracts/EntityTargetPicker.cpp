/*
 * Filters targets in layers: each picker refuses the kinds that its flags exclude and passes the
 * rest to its base class, down to the test against codes and categories. A flag can therefore only
 * refuse, never admit what a lower layer rejects. The overload that takes a component first looks
 * at whether a unit is being carried, then goes through the same layers.
 */
#include "warloom/entities/contracts/EntityTargetPicker.h"

#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/movement/contracts/ICarriableUnit.h"
#include "warloom/movement/contracts/IUnitCarrier.h"

namespace Warloom {

namespace {

bool Is(const IEntity* entity, EntityType kind) {
    // Tests for a shared bit, not equality, so an entity of two kinds answers to both. Null is of
    // no kind.
    return entity && (entity->Type() & kind) != EntityType::none;
}

} // namespace

bool EntityTargetPickerBase::IsInList(const IEntity* target) const {
    // The existence test must come first, as Contains takes a reference.
    return Engine::Exists(target) && options.Contains(*target);
}

void FactionEntityTargetPicker::Describe(Engine::Class<FactionEntityTargetPicker>& described) {
    described.Base<EntityTargetPickerBase>();
    described.Field("targetUnits", &FactionEntityTargetPicker::targetUnits);
    described.Field("targetBuildings", &FactionEntityTargetPicker::targetBuildings);
}

bool FactionEntityTargetPicker::IsValidTarget(const IEntity* target) const {
    // A null target passes both flags and is left to the base class to judge.
    return (targetUnits || !Is(target, EntityType::unit)) &&
           (targetBuildings || !Is(target, EntityType::building)) &&
           EntityTargetPickerBase::IsValidTarget(target);
}

void EntityTargetPicker::Describe(Engine::Class<EntityTargetPicker>& described) {
    described.Base<FactionEntityTargetPicker>();
    described.Field("targetResources", &EntityTargetPicker::targetResources);
}

bool EntityTargetPicker::IsValidTarget(const IEntity* target) const {
    return (targetResources || !Is(target, EntityType::resource)) &&
           FactionEntityTargetPicker::IsValidTarget(target);
}

void AdvancedFactionEntityTargetPicker::Describe(
    Engine::Class<AdvancedFactionEntityTargetPicker>& described) {
    described.Base<FactionEntityTargetPicker>();
    described.Field("targetExternal", &AdvancedFactionEntityTargetPicker::targetExternal);
    described.Field("targetStored", &AdvancedFactionEntityTargetPicker::targetStored);
}

bool AdvancedFactionEntityTargetPicker::IsValidTarget(const IEntityComponent& sourceComponent,
                                                      const IFactionEntity& target) const {
    if (const auto* unit = As<IUnit>(&target)) {
        const bool isCarried = unit->GetCarriableUnit() && unit->GetCarriableUnit()->CurrCarrier();
        // Each unit is judged by one flag alone: targetStored if it has a carrier at the moment,
        // targetExternal if not. Other entities skip this block.
        if (!(isCarried ? targetStored : targetExternal)) {
            return false;
        }
        const auto* source = As<IFactionEntity>(sourceComponent.GetEntity());
        const IUnitCarrier* ownCarrier = source ? source->GetUnitCarrier() : nullptr;
        // Applies only if the component's entity is itself a carrier. From any other entity,
        // targetStored opens the passengers of every carrier, subject to the layers below.
        if (isCarried && ownCarrier && !ownCarrier->IsUnitStored(unit)) {
            return false;
        }
    }
    return IsValidTarget(&target);
}

} // namespace Warloom
