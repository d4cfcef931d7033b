/*
 * Runs a timed search around a centre and hands what it finds to the owning component as its
 * target. The timer calls SearchTarget, which asks CanSearch, gives the grid search IsTargetValid
 * as its filter and rearms the timer while isActive holds. With idleOnly set, the entity's idle
 * events switch that timer on and off. The constructor subscribes to those events and Disable
 * takes the subscriptions back, so both need the entity to be there.
 */
#include "warloom/entities/components/TargetEntityFinder.h"

#include "warloom/entities/components/TargetComponentBase.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/movement/contracts/IGridSearchHandler.h"

namespace Warloom {

namespace {

// Seconds until the first search, spread so that units made together do not search in one frame.
constexpr float EarliestFirstSearch = 0.1F;
constexpr float LatestFirstSearch = 0.25F;

} // namespace

TargetEntityFinder::TargetEntityFinder(IGameManager& gameMgr, TargetComponentBase& source,
                                       SceneObject* center, const TargetEntityFinderData& data)
    : gameMgr(gameMgr), gridSearch(gameMgr.GetService<IGridSearchHandler>()), source(source), center(center),
      typePicker(data.typePicker), idleOnly(data.idleOnly) {
    IEntity& entity = *source.GetEntity();
    entity.EntityEnterIdle.Subscribe(this, &TargetEntityFinder::HandleIdleChanged);
    entity.EntityExitIdle.Subscribe(this, &TargetEntityFinder::HandleIdleChanged);
    reload.Init(
        gameMgr, this, [this] { SearchTarget(); },
        Engine::Random::Range(EarliestFirstSearch, LatestFirstSearch));
    // A reload time or range of 0 or less in the data leaves the field at its initial 0.
    SetReloadTime(data.reloadTime);
    SetRange(data.range);
    // Comes last because it switches the timer, which must have been set up by then.
    SetIsActive(data.enabled && (!idleOnly || entity.IsIdle()));
}

void TargetEntityFinder::Disable() {
    SetIsActive(false);
    source.GetEntity()->EntityEnterIdle.UnsubscribeAll(this);
    source.GetEntity()->EntityExitIdle.UnsubscribeAll(this);
}

void TargetEntityFinder::SetIsActive(bool value) {
    // A request made while the component is inactive is not remembered: it must be made again once
    // the component is active.
    isActive = value && source.IsActive();
    reload.SetIsActive(isActive);
}

SceneObject* TargetEntityFinder::Center() const {
    const IEntity* entity = source.GetEntity();
    if (!entity) {
        return nullptr;
    }
    return center ? center.Get() : &entity->Object();
}

void TargetEntityFinder::SetCenter(SceneObject* value) {
    if (Engine::Exists(value)) {
        center = value;
    }
}

void TargetEntityFinder::HandleIdleChanged(IEntity& entity) {
    if (idleOnly) {
        SetIsActive(entity.IsIdle());
    }
}

bool TargetEntityFinder::SearchesOnlyWhileIdle() const {
    const IEntity& entity = *source.GetEntity();
    return !entity.IsFree() && entity.FactionID() == gameMgr.LocalFactionSlotID() &&
           !gameMgr.Host().IsAutobattleOn();
}

TargetEntityFinderData TargetEntityFinder::Data() const {
    return {isActive, reloadTime, range, SearchesOnlyWhileIdle(), typePicker, Center()};
}

bool TargetEntityFinder::CanSearch() const {
    const IEntity* entity = source.GetEntity();
    // The null test has to stay first, since SearchesOnlyWhileIdle reads the entity without a test
    // of its own.
    return entity && !source.HasTarget() && entity->CanLaunchTask() && WarloomHelper::IsMasterInstance() &&
           (entity->IsIdle() || !SearchesOnlyWhileIdle()) && source.CanSearch();
}

void TargetEntityFinder::SearchTarget() {
    // This also guards the use of Center below, which is null without an entity.
    if (CanSearch()) {
        const auto test = [this](const SetTargetInputData& candidate) { return IsTargetValid(candidate); };
        // Its friends are passed over unread.
        IEntity* found = nullptr;
        if (gridSearch->Search(Center()->Position(), range, test, false, found, true,
                               source.FactionRefusedOnSearch()) == ErrorMessage::none &&
            found) {
            source.SetTarget(found, playerCommand);
        }
    }
    // Read after SetTarget, which can end the entity's idleness and so switch the search off. A
    // search that was refused or found nothing is tried again after reloadTime, which here
    // replaces the random first delay.
    if (isActive) {
        reload.SetDefaultValue(reloadTime);
        reload.SetIsActive(true);
    }
}

ErrorMessage TargetEntityFinder::IsTargetValid(const SetTargetInputData& data) const {
    if (!source.IsOfTargetKind(data.target.instance)) {
        return ErrorMessage::invalid;
    }
    const ErrorMessage answer = source.IsTargetValidOnSearch(data);
    if (answer != ErrorMessage::none) {
        return answer;
    }
    return typePicker.IsValidTarget(data.target.instance) ? ErrorMessage::none
                                                          : ErrorMessage::targetPickerUndefined;
}

} // namespace Warloom
