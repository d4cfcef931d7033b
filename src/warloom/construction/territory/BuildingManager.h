/*
 * Declares the registry of borders and free buildings, which is also the pool of border visuals.
 * Its getters hand out the lists that the event handlers in the source file keep up to date, and
 * its private hooks tie those handlers to the life of the pool.
 */
#pragma once

#include "warloom/construction/contracts/IBuildingManager.h"
#include "warloom/construction/territory/IBorderObject.h"
#include "warloom/match/pooling/ObjectPool.h"

namespace Warloom {

class BuildingManager final : public ObjectPool<IBorderObject>, public virtual IBuildingManager {
public:
    static void Describe(Engine::Class<BuildingManager>& type);

    // Both bases take part in initialisation, so this override passes the call on to the pool; the
    // registry's own setup is in OnObjectPoolInit.
    void Init(IGameManager& manager) override { ObjectPool::Init(manager); }

    // The live list, not a snapshot: a border activated or disabled while a caller loops over it
    // changes it under the loop.
    const std::vector<Ref<IBorder>>& AllBorders() const override { return allBorders; }
    int LastBorderSortingOrder() const override { return lastBorderSortingOrder; }
    Color FreeBuildingColor() const override { return freeBuildingColor; }
    const std::vector<Ref<IBuilding>>& FreeBuildings() const override { return freeBuildings; }
    ConstructionType GetConstructionType() const override { return constructionType; }

    ErrorMessage CreatePlacedBuilding(IBuilding& buildingTemplate, Vector3 spawnPosition,
                                      Quaternion spawnRotation,
                                      const InitBuildingParameters& initParams) override;
    IBuilding* CreatePlacedBuildingLocal(IBuilding& buildingTemplate, Vector3 spawnPosition,
                                         Quaternion spawnRotation,
                                         const InitBuildingParameters& initParams) override;
    IBuilding* CreatePlacementBuilding(IBuilding* buildingTemplate, Quaternion spawnRotation,
                                       const InitBuildingParameters& initParams) override;

    IBorderObject* SpawnBorderObject(IBorderObject* objectTemplate,
                                     const BorderObjectSpawnInput& input) override;
    void DespawnBorderObject(IBorderObject& instance, bool destroyed) override {
        Despawn(instance, destroyed);
    }

private:
    void OnObjectPoolInit() override;
    /// A registry that is switched off hears of no more borders, faction changes or match start.
    void OnDisable() override;
    // Runs on the first GameStartRunning and then unsubscribes itself.
    void InitPreSpawnedFreeBuildings();

    // Emptied, and its objects destroyed, when the match clears its default entities.
    std::vector<Ref<SceneObject>> preSpawnedFreeBuildings;
    Color freeBuildingColor = Color::Black;
    ConstructionType constructionType = ConstructionType::health;

    // Filled from the pre-spawned buildings only.
    std::vector<Ref<IBuilding>> freeBuildings;
    std::vector<Ref<IBorder>> allBorders;
    // Falls by one with each activated border and never rises again.
    int lastBorderSortingOrder = 0;
    IInputManager* inputMgr = nullptr;
    Ref<IGameManager> matchRoot; ///< As `gameMgr`, for when the match ends before the registry.
    Ref<IGlobalEventPublisher> globalEvent;
};

} // namespace Warloom
