#pragma once

#include "warloom/entities/contracts/IBuildingHealth.h"
#include "warloom/entities/health/FactionEntityHealth.h"

namespace Warloom {

class IBuilder;

/// The health of a building, with the cost of repairs.
///
/// Where buildings grow with time, it also does the building: from 1 health to the maximum in `buildTime`,
/// and faster by the share of each builder at work. A built one grows only under its builders, for pay.
class BuildingHealth final : public FactionEntityHealth,
                             public virtual IBuildingHealth,
                             public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<BuildingHealth>& type);

    void OnEntityPostInit(IGameManager& newGameMgr, IEntity& owner) override;

    EntityType GetEntityType() const override { return EntityType::building; }
    IBuilding* GetBuilding() const override { return building; }
    float BuildTime() const override { return buildTime; }
    float DestroyObjectDelay() const override;
    bool CanRepair(int healthToAdd, bool takeResources) override;

private:
    void OnEntityHealthInit() override;
    void OnHealthUpdated(const HealthUpdateArgs& args) override;
    void OnDestroyed(const DeadEventArgs& args) override;
    void OnFrame() override;
    void HandleBuildingBuilt();

    void GrowWithTime();
    void FindBuildersAtWork();
    void StopUnpaidBuilders();

    Ref<IBuilding> building;
    std::vector<EntityHealthState> constructionStates;
    EntityHealthState constructionCompleteState;
    std::vector<ResourceInput> repairCosts; ///< Of a repair from 1 health to the maximum.
    std::vector<ResourceInput> adjustedCosts;
    float buildTime = 50;
    double growth = 0; ///< Health that has grown and is not yet a whole point.
    std::vector<Ref<IBuilder>> buildersAtWork;
    IBuildingManager* buildingMgr = nullptr;
};

} // namespace Warloom
