#pragma once

#include "warloom/construction/resources/FactionTypeFilteredResourceType.h"
#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/contracts/INPCCapacityResourceManager.h"

namespace Warloom {

class IFactionResourceHandler;
class INPCBuildingCreator;
class INPCUnitCreator;

/// Keeps some of one capacity resource free: while too little is free and the capacity is below a drawn
/// target, it asks every period for a building or a unit that raises it. Capacity in buildings being placed
/// counts as free.
class NPCCapacityResourceManager final : public NPCComponentBase, public virtual INPCCapacityResourceManager {
public:
    static void Describe(Engine::Class<NPCCapacityResourceManager>& type);

    bool IsSingleInstance() const override { return false; }
    const std::type_info& ComponentKey() const override { return typeid(INPCCapacityResourceManager); }
    ResourceTypeInfo* TargetCapacityResource() const override { return targetCapacityResource; }
    bool IsTargetCapacityReached() const override;
    /// A request made while one is under way answers false: the missing capacity of a candidate would
    /// otherwise ask for itself without end.
    bool OnIncreaseCapacityRequest() override;

    [[nodiscard]] int PendingCapacity() const { return pendingCapacity; }

private:
    struct PendingPlacement {
        Ref<IBuilding> building;
        int capacity = 0;
    };

    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void Start();
    [[nodiscard]] int GetResourceCapacityValue(const IFactionEntity& entity) const;
    void HandleFirstBuildingCenterInitialized();
    void HandleFactionResourceAmountUpdated();
    void HandleBuildingPlacementStart(IBuilding& building);
    void HandleBuildingPlacementStop(IBuilding& building);

    FactionTypeFilteredResourceType capacityResource;
    Ref<ResourceTypeInfo> targetCapacityResource;
    Ref<IFactionResourceHandler> capacityResourceHandler;
    std::vector<Ref<SceneObject>> factionEntities;
    std::unique_ptr<NPCActiveRegulatorMonitor> unitsMonitor;
    std::unique_ptr<NPCActiveRegulatorMonitor> buildingsMonitor;
    IntRange targetCapacityRange{40, 50};
    FloatRange reloadRange{10, 15};
    TimeModifiedTimer timer;
    bool autoCreate = true;
    int pendingCapacity = 0;
    std::vector<PendingPlacement> pendingPlacements; ///< Own placements under way, each counted once.
    int minFreeAmount = 3;
    bool isRequesting = false;
    Ref<INPCBuildingCreator> npcBuildingCreator;
    Ref<INPCUnitCreator> npcUnitCreator;
    IResourceManager* resourceMgr = nullptr;
};

} // namespace Warloom
