/*
 * Keeps a list of the faction's buildings that are below maximum health and sends builders to them
 * from a timer. Building events, and workers leaving a listed building, run through one state
 * update that adds or removes the building and wakes the component. When a period elapses the list
 * is pruned, workers are topped up through a builder regulator, and the component sleeps if
 * nothing is left. It also fills a map from building code to the codes of its creators, which
 * NPCBuildingCreator reads before requesting a placement.
 */
#include "warloom/opponent/NPCBuildingConstructor.h"

#include "warloom/construction/builders/BuildingCreationTask.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/opponent/NPCTerritoryManager.h"
#include "warloom/opponent/NPCUnitRegulator.h"
#include "warloom/opponent/NPCUpgradeManager.h"
#include "warloom/opponent/contracts/INPCManager.h"
#include "warloom/opponent/contracts/INPCUnitCreator.h"

namespace Warloom {

namespace {

// A building without a health component is neither dead nor, in the next helper, below maximum
// health, so the state update treats it as complete and does not list it.
bool IsDeadBuilding(const IBuilding& building) {
    const IEntityHealth* health = building.Health();
    return health && health->IsDead();
}

bool IsBelowMaxHealth(const IBuilding& building) {
    const IEntityHealth* health = building.Health();
    return health && health->CurrHealth() < health->MaxHealth();
}

} // namespace

void NPCBuildingConstructor::Describe(Engine::Class<NPCBuildingConstructor>& type) {
    type.Base<NPCComponentBase>();
    type.Field("builders", &NPCBuildingConstructor::builders);
    type.Field("buildingCreators", &NPCBuildingConstructor::buildingCreators);
    type.Field("constructionTimerRange", &NPCBuildingConstructor::constructionTimerRange);
    type.Field("enforceBuildersTimerTicks", &NPCBuildingConstructor::enforceBuildersTimerTicks);
    type.Field("targetBuildersRatio", &NPCBuildingConstructor::targetBuildersRatio);
    type.Field("constructOnDemand", &NPCBuildingConstructor::constructOnDemand);
}

void NPCBuildingConstructor::OnPreInit() {
    npcUnitCreator = npcMgr->GetNPCComponent<INPCUnitCreator>();
    constructionTimer = TimeModifiedTimer(constructionTimerRange);
}

// The creator map and the builder monitor are set up before the subscriptions, since handlers and
// requests use them. Buildings the faction already owns may have raised their events earlier, so
// they are passed through the same state update by hand.
void NPCBuildingConstructor::OnPostInit() {
    buildingToBuilderCreator.clear();
    ActivateBuilderRegulator();
    ActivateBuildingCreators();
    globalEvent->BuildingPlacedGlobal.Subscribe(this, &NPCBuildingConstructor::HandleBuildingStateEvent);
    globalEvent->BuildingBuiltGlobal.Subscribe(this, &NPCBuildingConstructor::HandleBuildingStateEvent);
    globalEvent->BuildingHealthUpdatedGlobal.Subscribe(this,
                                                       &NPCBuildingConstructor::HandleBuildingHealthUpdated);
    globalEvent->UnitInitiatedGlobal.Subscribe(this, &NPCBuildingConstructor::HandleUnitInitiated);
    for (const Ref<IBuilding>& building : std::vector(factionMgr->Buildings())) {
        if (Engine::Exists(building.Get())) {
            OnBuildingConstructionStateUpdate(*building);
        }
    }
}

// Every configured builder has to be a unit with an IBuilder in its hierarchy. The first element
// that fails ends the walk: builders before it stay registered, those after it are left out, and
// the check for an empty monitor is not reached.
void NPCBuildingConstructor::ActivateBuilderRegulator() {
    builderMonitor = std::make_unique<NPCActiveRegulatorMonitor>(*gameMgr, *factionMgr);
    for (const Ref<SceneObject>& element : std::vector(builders)) {
        IUnit* unit = element ? element->GetComponent<IUnit>() : nullptr;
        if (!unit) {
            ReportConfiguration("'Builders' field has some unassigned elements.");
            return;
        }
        if (!element->GetComponentInChildren<IBuilder>(Engine::Inactive::include)) {
            ReportConfiguration(
                "'Builders' field has some assigned units with no component that implements 'IBuilder' "
                "interface attached to them.");
            return;
        }
        if (const NPCUnitRegulator* regulator =
                npcUnitCreator ? npcUnitCreator->ActivateUnitRegulator(unit) : nullptr) {
            builderMonitor->AddCode(regulator->Code());
            creatorCodes.push_back(unit->Code());
            AddBuildingCreatorBuildings(*unit, true);
        }
    }
    if (builderMonitor->Count() == 0) {
        ReportConfiguration("No builder regulators have been assigned!", LoggingType::warning);
    }
}

void NPCBuildingConstructor::ActivateBuildingCreators() {
    for (const Ref<SceneObject>& element : std::vector(buildingCreators)) {
        const IFactionEntity* entity = element ? element->GetComponent<IFactionEntity>() : nullptr;
        if (!entity) {
            ReportConfiguration("'Building Creators' field has some unassigned elements.");
            return;
        }
        // The code is recorded before the tasks are looked at, so RegisterOwnCreator still
        // recognises a creator whose template has no tasks when a copy of it appears later.
        creatorCodes.push_back(entity->Code());
        AddBuildingCreatorBuildings(*entity, true);
    }
}

void NPCBuildingConstructor::AddBuildingCreatorBuildings(const IFactionEntity& entity, bool logMissing) {
    const auto* creator = entity.Object().GetComponentInChildren<IBuildingCreator>(Engine::Inactive::include);
    if (!creator) {
        if (logMissing) {
            ReportConfiguration(
                "'Building Creators' field has some assigned units with no component that implements "
                "'IBuildingCreator' interface attached to them.");
        }
        return;
    }
    // A template's tasks are set up only in its copies: then the first of the faction's own serves.
    if (!entity.IsInitialized()) {
        // The recursion goes one level deep, because it is entered only with an initialised copy.
        // If the faction has no such copy yet, the template's own lists are tried below.
        for (const auto& own : std::vector(factionMgr->GetFactionEntitiesListByCode(entity.Code()))) {
            if (Engine::Exists(own.Get()) && own->IsInitialized()) {
                AddBuildingCreatorBuildings(*own, false);
                return;
            }
        }
    }
    // This return comes before the code enters registeredCodes on purpose of order: a creator
    // without tasks stays open, and a later copy that has them can still register. Once marked, it
    // would be refused by the next test.
    if (creator->CreationTasks().empty() && creator->UpgradeTargetCreationTasks().empty()) {
        return;
    }
    if (std::ranges::find(registeredCodes, entity.Code()) != registeredCodes.end()) {
        return;
    }
    registeredCodes.push_back(entity.Code());
    // The tasks of UpgradeTargetCreationTasks are mapped too, so a creator can be listed for a
    // code that its plain CreationTasks do not hold. NPCBuildingCreator searches only
    // CreationTasks and finds no task for it then.
    std::vector<BuildingCreationTask*> tasks = creator->CreationTasks();
    tasks.insert(tasks.end(), creator->UpgradeTargetCreationTasks().begin(),
                 creator->UpgradeTargetCreationTasks().end());
    for (const BuildingCreationTask* task : tasks) {
        const IBuilding* target = task ? task->TargetObject() : nullptr;
        if (!target) {
            continue;
        }
        // The map is a vector of pairs searched in order of registration. If creators X and Y, in
        // that order, both build code B, the entry for B becomes X, Y, and task searches try X
        // first.
        auto found = std::ranges::find(buildingToBuilderCreator, target->Code(),
                                       &decltype(buildingToBuilderCreator)::value_type::first);
        if (found == buildingToBuilderCreator.end()) {
            buildingToBuilderCreator.emplace_back(target->Code(), std::vector<std::string>());
            found = std::prev(buildingToBuilderCreator.end());
        }
        if (std::ranges::find(found->second, entity.Code()) == found->second.end()) {
            found->second.push_back(entity.Code());
        }
    }
}

void NPCBuildingConstructor::RegisterOwnCreator(const IFactionEntity& entity) {
    if (WarloomHelper::IsSameFaction(&entity, FactionID()) &&
        std::ranges::find(creatorCodes, entity.Code()) != creatorCodes.end()) {
        AddBuildingCreatorBuildings(entity, false);
    }
}

void NPCBuildingConstructor::HandleUnitInitiated(IUnit& unit) {
    RegisterOwnCreator(unit);
}

// The result points into the map and is null for an unknown code. Registering another creator can
// reallocate the vectors behind it, so a caller should copy the codes before making calls that
// might lead to that.
const std::vector<std::string>*
NPCBuildingConstructor::GetBuildingCreatorCodes(std::string_view buildingCode) const {
    const auto found = std::ranges::find_if(buildingToBuilderCreator,
                                            [&](const auto& entry) { return entry.first == buildingCode; });
    return found == buildingToBuilderCreator.end() ? nullptr : &found->second;
}

// The ratio is drawn anew on each call and the product is truncated. With 5 places and a ratio of
// 0.5, 2.5 becomes 2; with 1 place, 0.5 becomes 0 and is raised to 1. A building without a worker
// manager also gives 1.
int NPCBuildingConstructor::GetTargetBuildersAmount(const IBuilding& building) const {
    const IEntityWorkerManager* workers = building.WorkerMgr();
    const int maxAmount = workers ? workers->MaxAmount() : 0;
    return std::max(1, static_cast<int>(targetBuildersRatio.RandomValue() * static_cast<float>(maxAmount)));
}

bool NPCBuildingConstructor::IsBuildingUnderConstruction(const IBuilding* building) const {
    return std::find(buildingsToConstruct.begin(), buildingsToConstruct.end(), building) !=
           buildingsToConstruct.end();
}

void NPCBuildingConstructor::HandleBuildingStateEvent(IBuilding& building) {
    RegisterOwnCreator(building);
    OnBuildingConstructionStateUpdate(building);
}

// Only a loss of health can put a complete building back on the list. Gains are ignored, so a
// building repaired to its maximum stays listed until its next state update, for instance when a
// worker leaves it.
void NPCBuildingConstructor::HandleBuildingHealthUpdated(IBuilding& building, const HealthUpdateArgs& args) {
    if (args.value < 0 && WarloomHelper::IsSameFaction(&building, FactionID())) {
        OnBuildingConstructionStateUpdate(building);
    }
}

void NPCBuildingConstructor::HandleWorkerRemoved(IEntity& building, const EntityEventArgs<IUnit>& /*args*/) {
    if (auto* listed = As<IBuilding>(&building)) {
        OnBuildingConstructionStateUpdate(*listed);
    }
}

// The building's present state alone decides, whichever event led here: foreign, dead or at full
// health takes it off the list, below maximum puts it on. New construction and repair are
// therefore handled as the same case.
void NPCBuildingConstructor::OnBuildingConstructionStateUpdate(IBuilding& building) {
    if (building.IsPlacementInstance()) {
        return;
    }
    // One that died or changed hands can never be finished here.
    if (!WarloomHelper::IsSameFaction(&building, FactionID()) || IsDeadBuilding(building)) {
        RemoveFromConstruction(&building);
        return;
    }
    if (!IsBelowMaxHealth(building)) {
        RemoveFromConstruction(&building);
        return;
    }
    // Listing a building twice would also subscribe to its WorkerRemoved twice, while
    // RemoveFromConstruction unsubscribes once.
    if (IsBuildingUnderConstruction(&building)) {
        return;
    }
    buildingsToConstruct.emplace_back(&building);
    if (IEntityWorkerManager* workers = building.WorkerMgr()) {
        workers->WorkerRemoved.Subscribe(this, &NPCBuildingConstructor::HandleWorkerRemoved);
    }
    SetActive(true);
}

// The erase count tells whether the building was listed and so whether there is a subscription to
// undo. The state update relies on this and calls it for buildings that were never listed.
void NPCBuildingConstructor::RemoveFromConstruction(IBuilding* building) {
    if (std::erase(buildingsToConstruct, building) == 0 || !Engine::Exists(building)) {
        return;
    }
    if (IEntityWorkerManager* workers = building->WorkerMgr(); Engine::Exists(workers)) {
        workers->WorkerRemoved.Unsubscribe(this, &NPCBuildingConstructor::HandleWorkerRemoved);
    }
}

void NPCBuildingConstructor::DropLost() {
    // RemoveFromConstruction erases from the member list, so the walk needs a copy. A destroyed
    // building has no worker manager left to unsubscribe from, and only its entry is erased.
    for (const Ref<IBuilding>& building : std::vector(buildingsToConstruct)) {
        if (!Engine::Exists(building.Get())) {
            std::erase(buildingsToConstruct, building);
        } else if (IsDeadBuilding(*building) || !WarloomHelper::IsSameFaction(building.Get(), FactionID())) {
            RemoveFromConstruction(building.Get());
        }
    }
}

bool NPCBuildingConstructor::HasRepairs() const {
    return std::ranges::any_of(buildingsToConstruct, [](const Ref<IBuilding>& building) {
        return Engine::Exists(building.Get()) && building->IsBuilt() && !IsDeadBuilding(*building) &&
               IsBelowMaxHealth(*building);
    });
}

void NPCBuildingConstructor::ReleaseSavings() {
    if (auto* territory = As<NPCTerritoryManager>(npcMgr->FindNPCComponent<INPCTerritoryManager>())) {
        territory->ReleaseSavings();
    }
    if (auto* upgrades = npcMgr->FindNPCComponent<NPCUpgradeManager>()) {
        upgrades->ReleaseSavings();
    }
}

void NPCBuildingConstructor::OnActiveUpdate() {
    if (!constructionTimer.ModifiedDecrease()) {
        return;
    }
    constructionTimer.Reload(constructionTimerRange);
    bool forcedTick = false;
    // With a setting of 5, four elapsed periods take only idle builders, the fifth is forced, and
    // the count starts again. Periods count only while the component is active, since this method
    // does not get this far otherwise.
    if (++constructionTimerTicks == enforceBuildersTimerTicks) {
        constructionTimerTicks = 0;
        forcedTick = true;
    }
    // Pruning comes first, so a list that held only lost buildings switches the component off in
    // this same period and the loop below has nothing to walk.
    DropLost();
    SetActive(!buildingsToConstruct.empty());
    if (HasRepairs()) {
        ReleaseSavings();
    }
    // Sending builders may raise events that change the list, so a copy is walked and each entry
    // is tested again when its turn comes.
    for (const Ref<IBuilding>& building : std::vector(buildingsToConstruct)) {
        const IEntityWorkerManager* workers =
            Engine::Exists(building.Get()) ? building->WorkerMgr() : nullptr;
        if (!workers) {
            continue;
        }
        const int target = GetTargetBuildersAmount(*building);
        if (workers->Amount() < target) {
            int assigned = 0;
            OnBuildingConstructionRequestInternal(building.Get(), target, assigned, forcedTick);
        }
    }
}

void NPCBuildingConstructor::OnBuildingConstructionRequest(IBuilding* building, int targetBuildersAmount,
                                                           int& assignedBuilders, bool forceSwitch) {
    // The count is cleared before any check, so a refusal reads as no builders assigned. The
    // constructOnDemand setting governs only requests through this public method; the timer calls
    // the internal one directly.
    assignedBuilders = 0;
    if (!WarloomHelper::IsValid(building)) {
        return;
    }
    if (constructOnDemand) {
        OnBuildingConstructionRequestInternal(building, targetBuildersAmount, assignedBuilders, forceSwitch);
    } else {
        LogEvent(Format("{0}: Unable to construct building on demand!", building->Code()));
    }
}

void NPCBuildingConstructor::OnBuildingConstructionRequestInternal(IBuilding* building,
                                                                   int targetBuildersAmount,
                                                                   int& assignedBuilders, bool forceSwitch) {
    assignedBuilders = 0;
    if (!WarloomHelper::IsValid(building)) {
        return;
    }
    const bool isDead = IsDeadBuilding(*building);
    const bool isMaxHealth = !IsBelowMaxHealth(*building);
    if (isDead || isMaxHealth) {
        LogEvent(Format("{0}: Unable to construct building! Building Dead? {1} - Max Health Reached? {2}",
                        building->Code(), isDead ? "True" : "False", isMaxHealth ? "True" : "False"));
        return;
    }
    const IEntityWorkerManager* workers = building->WorkerMgr();
    // A target of 3 with 1 worker present leaves 2 to send. The timer asks only when workers are
    // short, but another caller's target may already be met, which makes this 0 or negative.
    const int missingAmount = targetBuildersAmount - (workers ? workers->Amount() : 0);
    const NPCUnitRegulator* regulator =
        npcUnitCreator && builderMonitor
            ? npcUnitCreator->GetActiveUnitRegulator(builderMonitor->RandomCode())
            : nullptr;
    if (!regulator) {
        LogEvent(Format("{0}: Unable to find valid unit regulator for builder unit!", building->Code()));
        return;
    }
    // The callback both chooses a builder and sends it. One that already has a target is refused
    // in either mode; forceSwitch lifts only the idle condition. A unit busy with other work and
    // without a construction target is thus passed over in a normal period and taken in a forced
    // one.
    assignedBuilders = regulator->SendIdleFirst(building, missingAmount, [&](IUnit& unit) {
        IBuilder* builder = unit.BuilderComponent();
        // A unit sent in this walk is idle until it sets off: it counts as busy.
        if (!Engine::Exists(builder) ||
            !((unit.IsIdle() && !builder->HasTarget()) || (forceSwitch && !builder->HasTarget())) ||
            !builder->IsActive() || builder->BuildingTarget().instance.Get() == building) {
            return false;
        }
        builder->SetTarget(TargetData<IEntity>(building), true);
        return true;
    });
    LogEvent(Format("{0}: Sent {1}/{2} builders to construct building!", building->Code(), assignedBuilders,
                    missingAmount));
}

void NPCBuildingConstructor::OnDestroyed() {
    globalEvent->BuildingPlacedGlobal.Unsubscribe(this, &NPCBuildingConstructor::HandleBuildingStateEvent);
    globalEvent->BuildingBuiltGlobal.Unsubscribe(this, &NPCBuildingConstructor::HandleBuildingStateEvent);
    globalEvent->BuildingHealthUpdatedGlobal.Unsubscribe(
        this, &NPCBuildingConstructor::HandleBuildingHealthUpdated);
    globalEvent->UnitInitiatedGlobal.Unsubscribe(this, &NPCBuildingConstructor::HandleUnitInitiated);
    // Going through RemoveFromConstruction also ends the WorkerRemoved subscriptions, so buildings
    // that outlive this component do not call back into it.
    for (const Ref<IBuilding>& building : std::vector(buildingsToConstruct)) {
        RemoveFromConstruction(building.Get());
    }
    if (builderMonitor) {
        builderMonitor->Disable();
    }
}

void NPCBuildingConstructor::UpdateActiveLogs() {
    activeLogs.clear();
    for (const Ref<IBuilding>& building : buildingsToConstruct) {
        if (Engine::Exists(building.Get())) {
            activeLogs.push_back(building->Object().Name());
        }
    }
}

} // namespace Warloom
