#pragma once

#include "warloom/match/time/TimeModifiedTimer.h"
#include "warloom/opponent/NPCActiveRegulatorMonitor.h"
#include "warloom/opponent/NPCComponentBase.h"
#include "warloom/opponent/NPCSavings.h"
#include "warloom/opponent/contracts/INPCTerritoryManager.h"

namespace Warloom {

class IBorder;
class INPCBuildingCreator;
class IResourceManager;
class ITerrainManager;
struct DeadEventArgs;
struct FactionUpdateArgs;

/// Keeps the share of the map that the faction's territories cover, and while that is below its target asks
/// the building programme, every few seconds after a long first delay, for a further centre. While a centre
/// that it asks for cannot be paid for, it holds back the centre's cost, so that training and other buildings
/// do not spend the stock as fast as it comes in; the next request gives it back first.
class NPCTerritoryManager final : public NPCComponentBase, public virtual INPCTerritoryManager {
public:
    static void Describe(Engine::Class<NPCTerritoryManager>& type);

    const std::type_info& ComponentKey() const override { return typeid(INPCTerritoryManager); }
    void OnExpandRequest() override;

    [[nodiscard]] float CurrentTerritoryRatio() const { return currentTerritoryRatio; }
    [[nodiscard]] bool HasReachedMaxTerritory() const {
        return currentTerritoryRatio >= targetTerritoryRatio.Max();
    }
    [[nodiscard]] bool HasReachedMinTerritory() const {
        return currentTerritoryRatio >= targetTerritoryRatio.Min();
    }
    /// What it holds back of the faction's stock for the next centre; empty while it saves for none.
    [[nodiscard]] const std::vector<ResourceInput>& Savings() const { return savings.Held(); }
    /// Gives back what it holds, and holds nothing while a repair waits, until it is refused again.
    void ReleaseSavings() { savings.Release(); }

private:
    /// A centre, or the ghost of one, whose surface is in the ratio.
    struct Counted {
        const IEntity* key = nullptr;
        float surface = 0;
    };

    void OnPreInit() override;
    void OnPostInit() override;
    void OnDestroyed() override;
    void OnActiveUpdate() override;
    void UpdateActiveLogs() override;

    void UpdateCurrentTerritory(float surfaceChange);
    /// Each object counts at most once, and only once is it taken off again.
    void Count(const IBuilding& building);
    void Uncount(const IEntity& entity);
    void OnExpandRequestInternal();
    void SaveFor(std::string_view code);
    [[nodiscard]] bool IsOwnCenter(const IBuilding& building) const;
    void HandleFirstBuildingCenterInitialized();
    void HandleBuildingPlacementStart(IBuilding& building);
    void HandleBuildingPlacementStop(IBuilding& building);
    void HandleBuildingPlaced(IBuilding& building);
    void HandleBorderActivated(IBorder& border);
    void HandleBorderDisabled(IBorder& border);
    void HandleBuildingDead(IBuilding& building, const DeadEventArgs& args);
    void HandleFactionUpdateComplete(IEntity& entity, const FactionUpdateArgs& args);

    std::vector<Ref<SceneObject>> buildingCenters;
    std::unique_ptr<NPCActiveRegulatorMonitor> centerMonitor;
    bool expandOnDemand = true;
    FloatRange targetTerritoryRatio{0.1F, 0.5F};
    float currentTerritoryRatio = 0;
    FloatRange expandDelayRange{200, 300};
    FloatRange expandReloadRange{2, 7};
    TimeModifiedTimer expandTimer;
    std::vector<Counted> counted;
    Ref<INPCBuildingCreator> npcBuildingCreator;
    ITerrainManager* terrainMgr = nullptr;
    IResourceManager* resourceMgr = nullptr;
    NPCSavings savings;
};

} // namespace Warloom
