#pragma once

#include "warloom/construction/contracts/IBuildingPlacerCondition.h"
#include "warloom/construction/placement/BuildingPlaceAroundHandler.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Warloom {

/// Lets a building stand only where an entity of certain kinds is near.
class BuildingPlaceAroundCondition final : public virtual IBuildingPlacerCondition,
                                           public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<BuildingPlaceAroundCondition>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override {}
    ErrorMessage CanPlaceBuilding(const IBuilding& building) override;

private:
    BuildingPlaceAroundData data{.range = {0, 4}};
    std::optional<BuildingPlaceAroundHandler> handler;
};

/// Lets a building stand only where its rally point lands on one of the point's own terrain areas.
class BuildingPlacerRallypointCondition final : public virtual IBuildingPlacerCondition,
                                                public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<BuildingPlacerRallypointCondition>& /*type*/) {}

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override {}
    ErrorMessage CanPlaceBuilding(const IBuilding& building) override;

private:
    ITerrainManager* terrainMgr = nullptr;
};

} // namespace Warloom
