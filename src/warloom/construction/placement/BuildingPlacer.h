#pragma once

#include "warloom/construction/contracts/IBuildingPlacer.h"
#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/hud/contracts/AudioClipFetcher.h"

namespace Engine {
class Collider;
}

namespace Warloom {

class IBuildingPlacerCondition;

/// Moves a building's ghost and judges each spot: the placement service's veto, territory, ground under the
/// footprint, obstacles, and then the building's own conditions. The first that fails decides. The local
/// player's ghost is tinted green or red.
class BuildingPlacer : public virtual IBuildingPlacer, public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<BuildingPlacer>& type);

    void OnEntityPreInit(IGameManager& newGameMgr, IEntity& entity) final;
    void Disable() final {}

    IBuilding* GetBuilding() const final { return building; }
    const std::vector<Ref<TerrainAreaType>>& PlacableTerrainAreas() const final {
        return placableTerrainAreas;
    }
    TerrainAreaMask PlacableNavigationMask() const final;
    bool CanPlaceOutsideBorder() const final { return canPlaceOutsideBorder; }
    BuildingPlacementSegmentData SegmentData() const final { return {}; }
    BuildingPlacementGridData GridOptions() const final;

    ErrorMessage CanPlaceError() const final { return canPlaceError; }
    IBorder* PlacementCenter() const final { return placementCenter; }
    bool IsBuildingInBorder() final;

    bool Placed() const final { return placed; }
    BuildingPlacedData PlacedData() const final { return placedData; }
    void InitPlaced(BuildingPlacedData newPlacedData) final;
    [[nodiscard]] bool IsPlacementStarted() const { return isPlacementStarted; }

    void OnPlacementStart(BuildingPlacementUpdateData data) final;
    void OnPlacementStop(BuildingPlacementUpdateData data) final { OnPlacementStopped(data); }
    void OnPlacementUpdate() final { OnPlacementUpdate(false, {}); }
    void OnPlacementUpdate(Vector3 position) final { OnPlacementUpdate(true, position); }
    void OnPlacementPreComplete() final;

protected:
    virtual void OnInit() {}
    virtual void OnPlacedInit() {}
    virtual void OnPlacementStarted(BuildingPlacementUpdateData /*data*/) {}
    virtual void OnPlacementStopped(BuildingPlacementUpdateData /*data*/) {}
    virtual void OnPositionUpdate(Vector3 position);
    virtual void OnPlacementStatusUpdated() {}

private:
    void OnPlacementUpdate(bool changePosition, Vector3 position);
    void TogglePlacementStatus();
    [[nodiscard]] ErrorMessage Test();
    [[nodiscard]] bool IsOnGround() const;
    /// Whether a contact with it counts at all.
    [[nodiscard]] bool IsWatched(const Engine::Collider& other) const;
    /// A unit of the building's own faction, which never blocks.
    [[nodiscard]] IUnit* OwnUnitOf(const Engine::Collider& other) const;
    void HandleContactStart(Engine::Collider& other);
    void HandleContactEnd(Engine::Collider& other);

    std::vector<Ref<TerrainAreaType>> placableTerrainAreas;
    bool canPlaceOutsideBorder = false;
    bool canPlaceInEnemyBorder = false;
    LayerMask ignoreLayerMask;
    AudioClipFetcher placeAudio;

    Ref<IBuilding> building;
    /// Never `none` before a test: an untested ghost must not be placed.
    ErrorMessage canPlaceError = ErrorMessage::invalid;
    bool isInitialized = false; ///< Its pre-initialisation went through.
    bool placed = false;
    bool isPlacementStarted = false;
    Ref<IBorder> placementCenter;
    BuildingPlacedData placedData;
    Ref<Engine::Collider> boundaryCollider;
    std::vector<Ref<IBuildingPlacerCondition>> conditions;
    LayerMask ignoreCollisionLayerMask;
    std::vector<Ref<Engine::Collider>> overlappedColliders; ///< May hold destroyed ones, which block no more.
    std::vector<Ref<IUnit>> overlappedLocalUnits;

    IGameLoggingService* logger = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    ITerrainManager* terrainMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
    IBuildingPlacement* placementMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IGameAudioManager* audioMgr = nullptr;
};

} // namespace Warloom
