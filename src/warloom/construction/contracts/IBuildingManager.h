#pragma once

#include "warloom/match/contracts/ErrorMessage.h"
#include "warloom/match/contracts/IGameService.h"

namespace Warloom {

class IBorderObject;
struct BorderObjectSpawnInput;
struct InitBuildingParameters;

enum class ConstructionType {
    health, ///< Each step of a builder adds health.
    time,   ///< Health follows the build time, which builders shorten.
};

/// Creates buildings and placement instances, and keeps the active borders and their visuals.
class IBuildingManager : public virtual IPreRunGameService {
public:
    const std::type_info& ServiceKey() const override { return typeid(IBuildingManager); }

    /// In the order of their activation.
    [[nodiscard]] virtual const std::vector<Ref<IBorder>>& AllBorders() const = 0;
    /// What the next border gets.
    [[nodiscard]] virtual int LastBorderSortingOrder() const = 0;
    [[nodiscard]] virtual Color FreeBuildingColor() const = 0;
    [[nodiscard]] virtual const std::vector<Ref<IBuilding>>& FreeBuildings() const = 0;
    [[nodiscard]] virtual ConstructionType GetConstructionType() const = 0;

    virtual ErrorMessage CreatePlacedBuilding(IBuilding& buildingTemplate, Vector3 spawnPosition,
                                              Quaternion spawnRotation,
                                              const InitBuildingParameters& initParams) = 0;
    virtual IBuilding* CreatePlacedBuildingLocal(IBuilding& buildingTemplate, Vector3 spawnPosition,
                                                 Quaternion spawnRotation,
                                                 const InitBuildingParameters& initParams) = 0;
    /// The ghost that is moved about before a building is placed. Null, and logged, for an unknown template.
    virtual IBuilding* CreatePlacementBuilding(IBuilding* buildingTemplate, Quaternion spawnRotation,
                                               const InitBuildingParameters& initParams) = 0;

    virtual IBorderObject* SpawnBorderObject(IBorderObject* objectTemplate,
                                             const BorderObjectSpawnInput& input) = 0;
    virtual void DespawnBorderObject(IBorderObject& instance, bool destroyed) = 0;
};

} // namespace Warloom
