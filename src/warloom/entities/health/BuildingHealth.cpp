/*
 * Extends the general health with what buildings need: separate states for construction, events of
 * their own, repair costs and growth over time. In each frame the master instance turns elapsed
 * time and the pace of the builders into fractional health and passes whole points on through Add.
 * For a finished building those points are paid for first, and its builders stop when the faction
 * cannot pay.
 */
#include "warloom/entities/health/BuildingHealth.h"

#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/health/SaturatedInt.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/match/time/TimeModifiedFloat.h"

namespace Warloom {

void BuildingHealth::Describe(Engine::Class<BuildingHealth>& type) {
    type.Base<FactionEntityHealth>();
    type.Field("constructionStates", &BuildingHealth::constructionStates);
    type.Field("constructionCompleteState", &BuildingHealth::constructionCompleteState);
    type.Field("repairCosts", &BuildingHealth::repairCosts);
    type.Field("buildTime", &BuildingHealth::buildTime);
}

void BuildingHealth::OnEntityHealthInit() {
    FactionEntityHealth::OnEntityHealthInit();
    building = As<IBuilding>(GetEntity());
    buildingMgr = gameMgr->GetService<IBuildingManager>();
    building->BuildingBuilt.Subscribe(this, &BuildingHealth::HandleBuildingBuilt);
}

// `building` is set in OnEntityHealthInit, so IsInitialized() is asked first. An unbuilt building
// uses the construction states until HandleBuildingBuilt puts the normal ones in their place.
void BuildingHealth::OnEntityPostInit(IGameManager& /*newGameMgr*/, IEntity& /*owner*/) {
    if (IsInitialized() && !building->IsBuilt()) {
        ResetStates(constructionStates);
    }
}

void BuildingHealth::HandleBuildingBuilt() {
    constructionCompleteState.Toggle(true);
    ResetStates(states);
}

float BuildingHealth::DestroyObjectDelay() const {
    // A placement instance goes without delay; `building` is still null if the component was never
    // initialized.
    return building && building->IsPlacementInstance() ? 0 : FactionEntityHealth::DestroyObjectDelay();
}

// This also runs for a new maximum, and `args.value` then holds the previous maximum, not a
// change.
void BuildingHealth::OnHealthUpdated(const HealthUpdateArgs& args) {
    FactionEntityHealth::OnHealthUpdated(args);
    globalEvent->RaiseBuildingHealthUpdatedGlobal(*building, args);
}

void BuildingHealth::OnDestroyed(const DeadEventArgs& args) {
    FactionEntityHealth::OnDestroyed(args);
    globalEvent->RaiseBuildingDeadGlobal(*building, args);
}

bool BuildingHealth::CanRepair(int healthToAdd, bool takeResources) {
    const auto share = [&](int cost) {
        // From 1 health to 101 there are 100 points, so 10 points at a full cost of 200 take 10 *
        // 200 / 100 = 20. The product is made in 64 bits to hold large values, and the divisor
        // stays at least 1 even for a maximum of 1.
        return SaturatedInt(std::int64_t{healthToAdd} * cost / std::max(MaxHealth() - 1, 1));
    };
    adjustedCosts = repairCosts;
    for (ResourceInput& cost : adjustedCosts) {
        cost.value = {share(cost.value.amount), share(cost.value.capacity)};
        if (!resourceMgr->HasResources(cost, building->FactionID())) {
            return false;
        }
    }
    // Payment waits until each cost has passed its check, so a refusal takes nothing.
    if (takeResources) {
        resourceMgr->UpdateResource(building->FactionID(), adjustedCosts, false);
    }
    return true;
}

void BuildingHealth::OnFrame() {
    FactionEntityHealth::OnFrame();
    if (IsInitialized() && !HasMaxHealth() && !IsDead() && building->IsInitialized() &&
        buildingMgr->GetConstructionType() == ConstructionType::time && WarloomHelper::IsMasterInstance()) {
        GrowWithTime();
    }
}

void BuildingHealth::GrowWithTime() {
    FindBuildersAtWork();
    const float seconds = TimeModifiedFloat(Engine::Time::Delta()).Value();
    if (seconds <= 0 || !CanIncrease() || (building->IsBuilt() && buildersAtWork.empty())) {
        return;
    }
    double pace = 1;
    for (const IBuilder* builder : buildersAtWork) {
        pace += builder->TimeMultiplier();
    }
    const double missing = MaxHealth() - CurrHealth();
    // With a maximum of 101, a `buildTime` of 50 and two builders of 0.5, the pace is 2 and a step
    // of 0.25 seconds grows 100 * 2 * 0.25 / 50 = 1 point. The cap at what is missing keeps growth
    // from running past the maximum.
    growth =
        buildTime > 0 ? std::min(growth + (MaxHealth() - 1) * pace * seconds / buildTime, missing) : missing;
    const int gain = Engine::ToInt(growth);
    if (gain <= 0) {
        return;
    }
    // The remainder stays for later frames; the whole points are used up here even if payment then
    // fails.
    growth -= gain;
    if (building->IsBuilt() && !CanRepair(gain, true)) {
        StopUnpaidBuilders();
    } else {
        Add({gain, nullptr});
    }
}

void BuildingHealth::FindBuildersAtWork() {
    buildersAtWork.clear();
    if (const IBuildingWorkerManager* workerMgr = building->GetBuildingWorkerMgr()) {
        for (const IUnit* worker : workerMgr->Workers()) {
            IBuilder* builder = worker ? worker->BuilderComponent() : nullptr;
            if (builder && builder->InProgress() && builder->BuildingTarget().instance == building) {
                buildersAtWork.emplace_back(builder);
            }
        }
    }
}

// The list must not be empty, as its front is the source of the message. GrowWithTime sees to that
// by returning early for a finished building without builders.
void BuildingHealth::StopUnpaidBuilders() {
    if (WarloomHelper::IsLocalPlayerFaction(building.Get())) {
        gameMgr->GetService<IPlayerMessageHandler>()->OnErrorMessage(
            {.message = ErrorMessage::constructionResourcesMissing,
             .source = buildersAtWork.front()->GetEntity(),
             .target = building});
    }
    for (IBuilder* builder : buildersAtWork) {
        if (builder) {
            builder->Stop();
        }
    }
}

} // namespace Warloom
