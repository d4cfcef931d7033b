#pragma once

#include "engine/input/KeyCode.h"
#include "warloom/selection/contracts/IIdleUnitSelector.h"

namespace Warloom {

/// Selects the local player's idle units at the press of a key.
class IdleUnitSelector final : public virtual IIdleUnitSelector {
public:
    static void Describe(Engine::Class<IdleUnitSelector>& type);

    void Init(IGameManager& manager) override;
    void SelectIdleUnits() override;

private:
    void OnFrame() override;

    Engine::KeyCode key = Engine::KeyCode::I;
    bool workersOnly = true; ///< Off, it takes all but the workers.

    IGameManager* gameMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IBuildingPlacement* placementMgr = nullptr;
};

} // namespace Warloom
