/*
 * Declares the component that owns a placement queue and answers placement requests through the
 * INPCBuildingPlacer interface, while its private handlers react to deaths, upgrades and changes
 * in the queue.
 */
#pragma once

#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/NPCFactionPlacementHandler.h"
#include "warloom/opponent/contracts/INPCBuildingPlacer.h"

namespace Warloom {

class IBuildingManager;
class IBuildingPlacement;
class INPCResourceManager;
class IResourceManager;
class ITerrainManager;
struct DeadEventArgs;
template <class T> struct UpgradeEventArgs;

/// Queues the opponent's placement requests in its own placement handler, which the placement service updates
/// in every frame; it drops those whose centre died or whose building was upgraded.
class NPCBuildingPlacer final : public NPCComponentBase, public virtual INPCBuildingPlacer {
public:
    static void Describe(Engine::Class<NPCBuildingPlacer>& type);

    // Keyed by the interface, not by this class, so the key stays the same for another
    // implementation.
    const std::type_info& ComponentKey() const override { return typeid(INPCBuildingPlacer); }
    bool OnBuildingPlacementRequest(IBuildingPlacementTask& task, IBuilding* buildingCenter,
                                    std::span<const BuildingPlaceAroundData> placeAroundData,
                                    bool canRotate) override;

    [[nodiscard]] NPCFactionPlacementHandler& DefaultPlacementHandler() { return defaultPlacementHandler; }

private:
    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void UpdateActiveLogs() override;

    void HandleBuildingUpgraded(IBuilding* building, const UpgradeEventArgs<IEntity>& args);
    void HandleBuildingDead(IBuilding& building, const DeadEventArgs& args);
    void HandlePlacementAdded();
    void HandlePlacementStopped();

    // Declared before currPlacementHandler, which may refer to it: members are destroyed in
    // reverse order, so the queue outlives that reference.
    NPCFactionPlacementHandler defaultPlacementHandler;
    Ref<IBuildingPlacementHandler> currPlacementHandler;
    Ref<INPCResourceManager> npcResourceMgr;
    // These four stay null until OnPreInit looks them up, and they are not owned here.
    ITerrainManager* terrainMgr = nullptr;
    IBuildingPlacement* placementMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
    IResourceManager* resourceMgr = nullptr;
};

} // namespace Warloom
