/*
 * Holds a map's terrain settings together with what start-up works out from them, and answers
 * area, position and mask queries from both. Init() has to run first, because the queries log and
 * cast through the services it stores. After that the public queries are const and leave the state
 * as it is. The area and position overloads that take a key or a list come down to the one that
 * takes a single area, where the layer test or the ray is made.
 */
#pragma once

#include "warloom/match/utilities/Int2D.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/terrain/CameraBoundariesToTerrainPositions.h"

#include <unordered_map>

namespace Warloom {

class TerrainManager final : public virtual ITerrainManager {
public:
    static void Describe(Engine::Class<TerrainManager>& type);

    int ServicePriority() const override { return 200; }
    void Init(IGameManager& gameMgr) override;

    float MapSize() const override { return mapSize; }
    TerrainAreaList Areas() const override { return areas; }
    // Holds its default value until Init() has built the base colliders.
    LayerMask BaseTerrainLayerMask() const override { return baseTerrainLayerMask; }
    // Null until Init() has got past the check of the areas, so callers have to test it. The
    // object stays owned by this manager.
    const CameraBoundariesToTerrainPositions* BaseTerrainCameraBounds() const override {
        return cameraBounds ? &*cameraBounds : nullptr;
    }
    Int2D HeightCacheLowerLeftCorner() const override { return lowerLeftCorner; }
    Int2D HeightCacheUpperRightCorner() const override { return upperRightCorner; }

    bool SampleHeight(Vector3 position, TerrainAreaList areaTypes, float& height) const override;
    bool SampleHeight(Vector3 position, const IMovementComponent& refMvtComp, float& height) const override;
    ErrorMessage TryGetCachedHeight(Vector3 position, TerrainAreaList areaTypes, float& height,
                                    bool logWarning) const override;

    bool IsTerrainArea(const SceneObject& obj) const override { return IsTerrainArea(obj, Areas()); }
    bool IsTerrainArea(const SceneObject& obj, std::string_view areaKey) const override;
    bool IsTerrainArea(const SceneObject& obj, const TerrainAreaType& areaType) const override;
    bool IsTerrainArea(const SceneObject& obj, TerrainAreaList areaTypes) const override;
    /// `areaLayer` is an area's index.
    [[nodiscard]] bool IsTerrainArea(const SceneObject& obj, int areaLayer) const;
    /// An area that the map does not have sets no bit.
    TerrainAreaMask TerrainAreasToMask(TerrainAreaList areaTypes) const override;

    // All three overloads write outPosition even when they return false; it is then the input
    // position.
    bool GetTerrainAreaPosition(Vector3 inPosition, std::string_view areaKey,
                                Vector3& outPosition) const override;
    bool GetTerrainAreaPosition(Vector3 inPosition, const TerrainAreaType& areaType,
                                Vector3& outPosition) const override;
    bool GetTerrainAreaPosition(Vector3 inPosition, TerrainAreaList areaTypes,
                                Vector3& outPosition) const override;
    bool ScreenPointToTerrainPoint(Vector2 screenPoint, TerrainAreaList areaTypes,
                                   Vector3& terrainPoint) const override;

private:
    [[nodiscard]] bool CheckAreas() const;
    /// Logs a key that no area has.
    [[nodiscard]] const TerrainAreaType* FindArea(std::string_view areaKey) const;
    // Dereferences each area untested, so CheckAreas() has to pass first.
    void CacheHeights();
    void CreateBaseTerrain();
    SceneObject& CreateBaseCollider(std::string name, int layer);

    // An area's place in this list is its bit in a TerrainAreaMask. Reordering it changes the
    // meaning of masks already handed out.
    std::vector<Ref<TerrainAreaType>> areas;
    // A setting of its own, not worked out from the corners: changing those leaves it as it is.
    float mapSize = 16900;
    // The height grid includes this corner and leaves out the upper one. In both, y is the world's
    // z.
    Int2D lowerLeftCorner;
    Int2D upperRightCorner{120, 120};
    // Whole units, as the grid's points are keyed by integer coordinates.
    int heightCacheDistance = 1;
    int heightCacheSampleOffset = 10; ///< How far above an area's base height the cache's rays start.
    std::string baseTerrainLayer = "BaseTerrain";
    Vector3 baseTerrainCenter{60, 0, 60};
    Vector2 baseTerrainSize{350, 350};
    CameraBoundariesMargin cameraBoundariesToBaseTerrainPositionMargin;
    // Adds four upright colliders at the edges of the bottom one, which can catch camera rays that
    // would pass over its rim.
    bool enableSideBaseTerrain = false;

    LayerMask baseTerrainLayerMask;
    std::optional<CameraBoundariesToTerrainPositions> cameraBounds;
    /// By area key. On a flat map it only proves that the ground is there: no query reads it.
    OrderedMap<std::string, std::unordered_map<Int2D, float>> heightCacheDict;

    // Neither pointer is tested before it is used, so both must be set before a query logs or
    // casts from the screen.
    IGameLoggingService* logger = nullptr;
    IMainCameraController* mainCameraController = nullptr;
};

} // namespace Warloom
