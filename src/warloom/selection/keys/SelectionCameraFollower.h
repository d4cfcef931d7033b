#pragma once

#include "warloom/selection/contracts/ISelectionCameraFollower.h"

namespace Warloom {

class ControlType;
class IGameControlsManager;

/// Each press of its key makes the camera follow the next selected entity, until that is deselected.
class SelectionCameraFollower final : public virtual ISelectionCameraFollower {
public:
    static void Describe(Engine::Class<SelectionCameraFollower>& type);

    void Init(IGameManager& gameMgr) override;

    void FollowNextEntity() override;
    void ResetTarget() override;

private:
    void OnFrame() override;

    void StopWatchingSelection();

    bool isActive = true;
    Ref<ControlType> key;
    bool iterate = true; ///< Off, every press follows the first.

    Ref<IEntitySelection> followed;
    std::size_t nextFollowIndex = 0;

    IMainCameraController* mainCameraController = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IBuildingPlacement* placementMgr = nullptr;
    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
