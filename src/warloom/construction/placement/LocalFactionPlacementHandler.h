#pragma once

#include "warloom/construction/placement/BuildingPlacementHandlerBase.h"

namespace Warloom {

class ControlType;
class IGameControlsManager;

/// The player's placements: the ghost follows the pointer, a primary release places it, a secondary one
/// cancels.
class LocalFactionPlacementHandler final : public BuildingPlacementHandlerBase {
public:
    static void Describe(Engine::Class<LocalFactionPlacementHandler>& type);

private:
    void OnInit() override;
    void OnActiveUpdate() override;
    void OnInactiveUpdate() override;
    void OnAdded(ErrorMessage errorMsg, IBuilding* placementInstance, IBuildingPlacementTask& task,
                 const BuildingPlacementOptions& options) override;
    void OnStart() override;
    void OnStop() override { holdAndSpawnTask = nullptr; }
    void OnComplete(ErrorMessage errorMsg, const CompletedPlacementData& completedPlacement) override;

    /// Where a ghost under the pointer stands; none when there is no ground to build on there.
    [[nodiscard]] std::optional<Vector3> SpotUnderPointer() const;
    void Rotate(SceneObject& ghost) const;

    bool canRotate = true;
    Ref<ControlType> positiveRotationKey;
    Ref<ControlType> negativeRotationKey;
    float rotationSpeed = 1; ///< Degrees per frame, deliberately not per second.
    bool holdAndSpawnEnabled = false;
    Ref<ControlType> holdAndSpawnKey;
    bool preserveBuildingRotation = true;

    Ref<IBuildingPlacementTask> holdAndSpawnTask; ///< Set while the same building is about to start again.
    BuildingPlacementOptions holdAndSpawnOptions;
    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
