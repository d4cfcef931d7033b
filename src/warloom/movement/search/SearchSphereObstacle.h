/*
 * Declares an obstacle whose centre is worked out from its object's position at each call, so that
 * it follows the object without being told of a move.
 */
#pragma once

#include "warloom/entities/contracts/IEntityInitializable.h"
#include "warloom/movement/contracts/ISearchObstacle.h"

namespace Warloom {

class TerrainAreaType;

/// Keeps units from being sent to within a distance of its entity.
class SearchSphereObstacle final : public virtual ISearchObstacle, public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<SearchSphereObstacle>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& entity) override;
    void Disable() override;

    Vector3 Center() const override { return Object().Position() + offset; }
    float Size() const override { return size; }
    TerrainAreaMask AreasMask() const override { return areasMask; }
    bool IsReserved(Vector3 testPosition, TerrainAreaMask testAreasMask, bool playerCommand) const override;

private:
    float size = 5;
    Vector3 offset; ///< Along the world's axes.
    bool playerCommandOnly = true;
    std::vector<Ref<TerrainAreaType>> terrainAreas;

    // Worked out from `terrainAreas` in OnEntityPostInit; a later change to that list does not
    // reach it.
    TerrainAreaMask areasMask;
    // Null until OnEntityPostInit, which Disable has to allow for.
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
