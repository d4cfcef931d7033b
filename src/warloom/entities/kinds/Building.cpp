/*
 * Takes a building from initialisation through placing to being built, and keeps its border in
 * step with its faction. Init places it at once, while a placement instance is initialised without
 * being placed. Construction completes when health is full or the caller says so, and health
 * updates are watched until then. Health can fill up in the middle of initialising or placing, so
 * the flags for placed, announced and built decide which step may still run.
 */
#include "warloom/entities/kinds/Building.h"

#include "warloom/construction/contracts/IBorder.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/contracts/IEntityTasksQueueHandler.h"
#include "warloom/entities/contracts/ITaskManager.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/IEntitySelectionMarker.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void Building::Init(IGameManager& newGameMgr, const InitBuildingParameters& initParams) {
    if (AcceptInit(newGameMgr, initParams)) {
        InitBuilding(initParams);
        if (borderComponent) {
            // A building with a border is its own centre, in place of the one given in the
            // parameters.
            currentCenter = borderComponent;
        }
        // Returns at once if a full initial health has already placed it inside InitBuilding.
        Place(initParams.isBuilt, initParams.playerCommand);
    }
}

void Building::InitPlacementInstance(IGameManager& newGameMgr, const InitBuildingParameters& initParams) {
    if (AcceptInit(newGameMgr, initParams)) {
        // Must precede InitBuilding: IsDummy reads it, and InitEntity registers no key for a
        // dummy.
        isPlacementInstance = true;
        InitBuilding(initParams);
        if (SelectionMarker() && WarloomHelper::IsLocalPlayerFaction(this)) {
            SelectionMarker()->Enable(Color::Green);
        }
    }
}

void Building::InitBuilding(const InitBuildingParameters& initParams) {
    // All set ahead, because a full initial health places and builds it inside InitEntity.
    placedData = initParams.placedData;
    canGiveInitResources = initParams.giveInitResources;
    currentCenter = initParams.buildingCenter;
    InitEntity(initParams);
}

void Building::FetchComponents() {
    borderComponent = FindPart<IBorder>();
    placerComponent = FindPart<IBuildingPlacer>();
    if (!placerComponent) {
        LogError(
            "Building object must have a component that extends IBuildingPlacer interface attached to it!");
    }
    buildingHealth = FindPart<IBuildingHealth>();
    buildingWorkerMgr = FindPart<IBuildingWorkerManager>();
    FactionEntity::FetchComponents();
    // Set after the base has fetched its parts, so that the building's own manager has the last
    // word.
    parts.workerMgr = buildingWorkerMgr;
    if (!buildingWorkerMgr) {
        LogError("Building object must have a component that extends IEntityWorkerManager interface attached "
                 "to it!");
    }
}

void Building::Place(bool completeConstruction, bool playerCommand) {
    // The flag is raised before any work, so a health update that comes during the placing can't
    // start a second one.
    if (std::exchange(isPlaced, true)) {
        return;
    }
    if (SelectionMarker()) {
        SelectionMarker()->Disable();
    }
    CompleteInit();
    if (placerComponent) {
        placerComponent->InitPlaced(placedData);
    }
    globalEvent->RaiseBuildingPlacedGlobal(*this);
    hasAnnouncedPlacement = true;

    // Also catches health that became full during the steps above, when HandleHealthUpdated could
    // not complete the job itself.
    if (completeConstruction || (buildingHealth && buildingHealth->HasMaxHealth())) {
        CompleteConstruction();
    }
    if (buildingWorkerMgr && WarloomHelper::IsLocalPlayerFaction(this)) {
        SendSelectedBuilders(playerCommand);
    }
}

void Building::SendSelectedBuilders(bool playerCommand) {
    // Counted down by orders sent rather than read again. With a maximum of 4 and 1 worker
    // present, the first three valid builders of five selected are sent.
    int freeSlots = buildingWorkerMgr->MaxAmount() - buildingWorkerMgr->Amount();
    for (IEntity* selected : selectionMgr->GetEntitiesList(EntityType::unit, false, true)) {
        auto* unit = As<IUnit>(selected);
        IBuilder* builder = unit ? unit->BuilderComponent() : nullptr;
        if (freeSlots <= 0 || !builder || builder->IsTargetValid({.target = this}) != ErrorMessage::none) {
            continue;
        }
        if (unit->TasksQueue() && gameMgr->GetService<ITaskManager>()->IsTaskQueueEnabled()) {
            unit->TasksQueue()->Add(
                {.componentCode = builder->Code(), .target = this, .playerCommand = playerCommand});
        } else {
            builder->SetTarget(this, playerCommand);
        }
        --freeSlots;
    }
}

void Building::SubToEvents() {
    FactionEntity::SubToEvents();
    // Runs again after a component upgrade, when a finished building has nothing left to watch
    // for.
    if (buildingHealth && !isBuilt) {
        buildingHealth->EntityHealthUpdated.Subscribe(this, &Building::HandleHealthUpdated);
    }
}

void Building::UnsubFromEvents() {
    FactionEntity::UnsubFromEvents();
    StopWatchingHealth();
}

void Building::StopWatchingHealth() {
    if (buildingHealth) {
        buildingHealth->EntityHealthUpdated.Unsubscribe(this, &Building::HandleHealthUpdated);
    }
}

void Building::HandleHealthUpdated() {
    if (!buildingHealth->HasMaxHealth()) {
        return;
    }
    // A placement instance is never placed, so it is completed directly.
    if (isPlacementInstance || hasAnnouncedPlacement) {
        CompleteConstruction();
    } else {
        // Nobody may hear of it as built before it is placed. A placing that is under way finishes the job.
        Place(true, false);
    }
}

void Building::CompleteConstruction() {
    // Comes first, so that health changes set off by the steps below don't lead back here.
    StopWatchingHealth();
    if (isBuilt) {
        return;
    }
    // Selecting it anew makes the panels show what a built one offers.
    const bool reselect = selectionMgr->IsSelectedOnly(this);
    if (reselect) {
        selectionMgr->Remove(this);
    }
    // Lies between the removal and the new selection, so that whoever hears of the selection finds
    // the building built.
    isBuilt = true;
    if (reselect) {
        selectionMgr->Add(this, SelectionType::single);
    }

    // Precedes the announcements, so that their listeners already find the border active and set
    // as the current centre.
    ActivateBorder();
    if (canGiveInitResources) {
        GiveToFaction(InitResources());
    }
    BuildingBuilt.Raise(*this);
    globalEvent->RaiseBuildingBuiltGlobal(*this);
    OnConstructionComplete();
}

void Building::ActivateBorder() {
    // A free building gets no active border.
    if (borderComponent && !IsFree()) {
        borderComponent->Init(*gameMgr, *this);
        currentCenter = borderComponent;
    }
}

void Building::Disable(bool isUpgrade, bool isFactionUpdate) {
    FactionEntity::Disable(isUpgrade, isFactionUpdate);
    if (borderComponent && !IsFree()) {
        borderComponent->Disable();
    }
    // After a change of faction an unfinished building must still notice when its health is full.
    if (!isFactionUpdate) {
        StopWatchingHealth();
    }
}

void Building::OnFactionUpdated() {
    // The border is taken down and initialised again under the new faction; if the building is now
    // free, it stays down.
    if (borderComponent) {
        borderComponent->Disable();
        ActivateBorder();
    }
}

} // namespace Warloom
