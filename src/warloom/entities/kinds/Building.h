/*
 * Declares an entity whose life has separate steps: initialised, placed, announced and built. The
 * flags for these steps are private and change in that order for a normal building, while a
 * placement instance skips the placing.
 */
#pragma once

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/InitBuildingParameters.h"
#include "warloom/entities/kinds/FactionEntity.h"

namespace Warloom {

/// A faction entity that joins the match when it is placed, and is built when its health first is full.
class Building : public FactionEntity, public virtual IBuilding {
public:
    // Init and InitPlacementInstance exclude each other: whichever is accepted first makes
    // AcceptInit refuse the other.
    void Init(IGameManager& newGameMgr, const InitBuildingParameters& initParams) final;
    void InitPlacementInstance(IGameManager& newGameMgr, const InitBuildingParameters& initParams) final;

    EntityType Type() const override { return EntityType::building; }
    // Makes InitEntity leave out the registration of a key.
    bool IsDummy() const final { return isPlacementInstance; }
    // Unfinished buildings launch no tasks, even when initialised and alive.
    bool CanLaunchTask() const final { return isBuilt && FactionEntity::CanLaunchTask(); }

    bool IsBuilt() const final { return isBuilt; }
    bool IsPlacementInstance() const final { return isPlacementInstance; }
    IBorder* CurrentCenter() const final { return currentCenter; }
    IBorder* BorderComponent() const final { return borderComponent; }
    IBuildingPlacer* PlacerComponent() const final { return placerComponent; }
    IBuildingHealth* GetBuildingHealth() const final { return buildingHealth; }
    IBuildingWorkerManager* GetBuildingWorkerMgr() const final { return buildingWorkerMgr; }

protected:
    void FetchComponents() override;
    void SubToEvents() override;
    void UnsubFromEvents() override;
    void Disable(bool isUpgrade, bool isFactionUpdate) override;
    void OnFactionUpdated() override;
    // Called last in CompleteConstruction, after the built events, and at most once.
    virtual void OnConstructionComplete() {}

private:
    void InitBuilding(const InitBuildingParameters& initParams);
    void Place(bool completeConstruction, bool playerCommand);
    void SendSelectedBuilders(bool playerCommand);
    void HandleHealthUpdated();
    void StopWatchingHealth();
    void CompleteConstruction();
    void ActivateBorder();

    BuildingPlacedData placedData;
    bool isPlacementInstance = false;
    bool isPlaced = false; ///< From the moment at which its placing begins.
    // Separate from isPlaced, because between the two the building is being placed and must not
    // yet be announced as built.
    bool hasAnnouncedPlacement = false;
    bool isBuilt = false;
    // Starting resources are given at completion, not at placing.
    bool canGiveInitResources = false;
    // The given centre at first; the building's own border replaces it, if there is one.
    Ref<IBorder> currentCenter;
    Ref<IBorder> borderComponent;
    Ref<IBuildingPlacer> placerComponent;
    Ref<IBuildingHealth> buildingHealth;
    Ref<IBuildingWorkerManager> buildingWorkerMgr;
};

} // namespace Warloom
