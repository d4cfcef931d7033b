#pragma once

#include "warloom/match/contracts/IGameService.h"
#include "warloom/movement/contracts/TerrainAreaMask.h"

#include <span>

namespace Warloom {

class CameraBoundariesToTerrainPositions;
class TerrainAreaType;
struct Int2D;

using TerrainAreaList = std::span<const Ref<TerrainAreaType>>;

/// Knows the kinds of ground of a map and finds points on them. The map is flat: every height is 0.
class ITerrainManager : public virtual IPreRunGamePriorityService {
public:
    [[nodiscard]] const std::type_info& ServiceKey() const override { return typeid(ITerrainManager); }

    /// The playable area, in square units.
    [[nodiscard]] virtual float MapSize() const = 0;
    [[nodiscard]] virtual TerrainAreaList Areas() const = 0;
    /// The layer of the invisible colliders under the map.
    [[nodiscard]] virtual LayerMask BaseTerrainLayerMask() const = 0;
    /// Null when the service failed to initialise.
    [[nodiscard]] virtual const CameraBoundariesToTerrainPositions* BaseTerrainCameraBounds() const = 0;
    [[nodiscard]] virtual Int2D HeightCacheLowerLeftCorner() const = 0;
    [[nodiscard]] virtual Int2D HeightCacheUpperRightCorner() const = 0;

    virtual bool SampleHeight(Vector3 position, TerrainAreaList areaTypes, float& height) const = 0;
    virtual bool SampleHeight(Vector3 position, const IMovementComponent& refMvtComp,
                              float& height) const = 0;
    virtual ErrorMessage TryGetCachedHeight(Vector3 position, TerrainAreaList areaTypes, float& height,
                                            bool logWarning = true) const = 0;

    /// Whether the object belongs to any area of the map.
    [[nodiscard]] virtual bool IsTerrainArea(const SceneObject& obj) const = 0;
    [[nodiscard]] virtual bool IsTerrainArea(const SceneObject& obj, std::string_view areaKey) const = 0;
    [[nodiscard]] virtual bool IsTerrainArea(const SceneObject& obj,
                                             const TerrainAreaType& areaType) const = 0;
    /// True for an empty list.
    [[nodiscard]] virtual bool IsTerrainArea(const SceneObject& obj, TerrainAreaList areaTypes) const = 0;
    /// An empty list stands for all areas.
    [[nodiscard]] virtual TerrainAreaMask TerrainAreasToMask(TerrainAreaList areaTypes) const = 0;

    // The ground point below a position. Without one, `outPosition` is `inPosition`.
    virtual bool GetTerrainAreaPosition(Vector3 inPosition, std::string_view areaKey,
                                        Vector3& outPosition) const = 0;
    virtual bool GetTerrainAreaPosition(Vector3 inPosition, const TerrainAreaType& areaType,
                                        Vector3& outPosition) const = 0;
    /// The nearest of the areas' points. An empty list accepts the position as it is.
    virtual bool GetTerrainAreaPosition(Vector3 inPosition, TerrainAreaList areaTypes,
                                        Vector3& outPosition) const = 0;
    /// An empty list stands for all areas. Without a hit, `terrainPoint` is zero.
    virtual bool ScreenPointToTerrainPoint(Vector2 screenPoint, TerrainAreaList areaTypes,
                                           Vector3& terrainPoint) const = 0;
};

} // namespace Warloom
