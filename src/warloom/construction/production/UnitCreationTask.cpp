/*
 * Limits how often a unit may be ordered and tracks the units that came of it. While enabled, the
 * task listens to its faction for added units and keeps those that its own component created and
 * whose code it makes. CanStart weighs these units, or the number of launches, against maxAmount.
 */
#include "warloom/construction/production/UnitCreationTask.h"

#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/match/helpers/Lists.h"

namespace Warloom {

namespace {

bool IsAlive(const Ref<IUnit>& unit) {
    // An unset reference counts as dead, so callers need no check of their own.
    return unit && !unit->Health()->IsDead();
}

} // namespace

void UnitSquadCreationTaskData::Describe(Engine::Class<UnitSquadCreationTaskData>& type) {
    type.Field("enabled", &UnitSquadCreationTaskData::enabled);
    type.Field("count", &UnitSquadCreationTaskData::count);
}

void UnitCreationTask::Describe(Engine::Class<UnitCreationTask>& type) {
    type.Base<FactionEntityCreationTask>();
    type.Field("squadData", &UnitCreationTask::squadData);
    type.Field("limit", &UnitCreationTask::limit);
    type.Field("maxAmount", &UnitCreationTask::maxAmount);
}

std::vector<Ref<IUnit>> UnitCreationTask::CreatedInstances() const {
    return WarloomHelper::FilterEntities(createdInstances, IsAlive);
}

ErrorMessage UnitCreationTask::CanStart() {
    if (LacksTarget()) {
        return ErrorMessage::invalid;
    }
    if (limit == UnitCreationTaskLimit::launchTimes && LaunchTimes() >= maxAmount) {
        return ErrorMessage::unitCreatorMaxLaunchTimesReached;
    }
    // Pending units count as well, or a queue could overshoot the limit. With maxAmount 10, 8
    // living units and 2 pending ones make 10, so an eleventh is refused.
    if (limit == UnitCreationTaskLimit::activeInstances &&
        std::ranges::count_if(createdInstances, IsAlive) + PendingAmount() >= maxAmount) {
        return ErrorMessage::unitCreatorMaxActiveInstancesReached;
    }
    return CanComplete();
}

void UnitCreationTask::OnEnabled() {
    createdInstances.clear();
    // Remembered so that OnDisabled unsubscribes from the same manager that was subscribed to,
    // whatever FactionMgr() returns by then.
    watchedFaction = FactionMgr();
    if (watchedFaction) {
        watchedFaction->OwnFactionEntityAdded.Subscribe(this, &UnitCreationTask::HandleOwnFactionEntityAdded);
    }
}

void UnitCreationTask::OnDisabled() {
    if (watchedFaction) {
        watchedFaction->OwnFactionEntityAdded.Unsubscribe(this,
                                                          &UnitCreationTask::HandleOwnFactionEntityAdded);
    }
}

void UnitCreationTask::HandleOwnFactionEntityAdded(IFactionManager& /*factionMgr*/,
                                                   const EntityEventArgs<IFactionEntity>& args) {
    IUnit* unit = As<IUnit>(args.entity);
    // The faction announces all its new units, so both the creating component and the unit code
    // have to match.
    if (unit && unit->CreatorEntityComponent() == SourceComponent() && Makes(unit->Code())) {
        // One that was converted and won back is announced a second time.
        std::erase_if(createdInstances,
                      [&](const Ref<IUnit>& known) { return known == unit || !IsAlive(known); });
        createdInstances.emplace_back(unit);
    }
}

} // namespace Warloom
