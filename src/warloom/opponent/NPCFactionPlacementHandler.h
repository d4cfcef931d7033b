#pragma once

#include "warloom/construction/placement/BuildingPlaceAroundHandler.h"
#include "warloom/construction/placement/BuildingPlacementHandlerBase.h"
#include "warloom/match/utilities/Range.h"

#include <functional>

namespace Warloom {

class INPCBuildingPlacer;
class INPCManager;
class INPCResourceManager;

/// Moves an opponent's invisible ghost by itself: it circles round an entity that the current rule names,
/// steps outward now and then, and completes the placement once the spot is placeable and the rule holds.
class NPCFactionPlacementHandler final : public BuildingPlacementHandlerBase {
public:
    static void Describe(Engine::Class<NPCFactionPlacementHandler>& type);

    [[nodiscard]] Vector3 CurrentPlaceAroundPosition() const { return currentPlaceAroundPosition; }
    [[nodiscard]] float CurrentMaxPlacementRange() const;
    /// The ghosts of the queue, the current one first.
    [[nodiscard]] std::vector<IBuilding*> QueuedInstances() const;
    /// What its queue holds back, placement by placement.
    [[nodiscard]] std::vector<ResourceInput> Reservations() const;

    /// Where its log lines go; the placer's event log.
    std::function<void(std::string_view)> EventLogger;
    /// Hosts the height check; none stops it.
    Engine::Component* routineHost = nullptr;
    /// Set while its owner goes: nothing is started any more.
    bool isClosing = false;

    ErrorMessage CanAdd(IBuildingPlacementTask& task, const BuildingPlacementOptions& options) override;

private:
    void OnInit() override;
    void OnActiveUpdate() override;
    void OnAdded(ErrorMessage errorMsg, IBuilding* placementInstance, IBuildingPlacementTask& task,
                 const BuildingPlacementOptions& options) override;
    void OnStart() override;
    void OnStop() override;
    void OnComplete(ErrorMessage errorMsg, const CompletedPlacementData& completedPlacement) override;

    bool TrySetNextPlaceAroundData();
    void ResetMovementFields();
    void Log(std::string_view text) const;
    Engine::Routine HeightCheck(Ref<IBuildingPlacement> placementMgr, Ref<ITerrainManager> terrainMgr);

    FloatRange placementDelayRange{7, 20};
    float placementDelayTimer = 0;
    float rotationSpeed = 50;
    FloatRange placementMoveReload{8, 12};
    float placementMoveTimer = 0;
    FloatRange moveDistance{0.5F, 1.5F};
    FloatRange placementMoveReloadInc{1.5F, 2.5F};
    int placementMoveReloadIncCount = 0;
    float heightCheckReload = 0.2F;
    Engine::RoutineHandle heightCheckRoutine;
    bool isHeightCheckRunning = false;
    float rotationMultiplier = 1;
    std::optional<BuildingPlaceAroundHandler> currentPlaceAroundHandler;
    Vector3 currentPlaceAroundPosition;
    bool IsGridPlacementActive = false;
    Ref<INPCManager> npcMgr;
    Ref<INPCBuildingPlacer> npcBuildingPlacer;
    Ref<INPCResourceManager> npcResourceMgr;
    IBuildingPlacement* placementMgr = nullptr;
    ITerrainManager* terrainMgr = nullptr;
};

} // namespace Warloom
