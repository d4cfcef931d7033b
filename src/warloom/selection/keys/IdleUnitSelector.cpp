/*
 * Picks the local player's idle units out of the faction's unit list and passes them to the
 * selection manager in one call. The key leads there only while the game runs and no building is
 * being placed; a direct call to `SelectIdleUnits` skips both checks.
 */
#include "warloom/selection/keys/IdleUnitSelector.h"

#include "engine/input/Input.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void IdleUnitSelector::Describe(Engine::Class<IdleUnitSelector>& type) {
    type.Base<Engine::Component>();
    type.Field("key", &IdleUnitSelector::key);
    type.Field("workersOnly", &IdleUnitSelector::workersOnly);
    type.Action("SelectIdleUnits", &IdleUnitSelector::SelectIdleUnits);
}

void IdleUnitSelector::Init(IGameManager& manager) {
    gameMgr = &manager;
    selectionMgr = manager.GetService<ISelectionManager>();
    placementMgr = manager.GetService<IBuildingPlacement>();
}

void IdleUnitSelector::OnFrame() {
    // The first test also covers frames before `Init`, when none of the services is set.
    if (gameMgr && Engine::Input::KeyDown(key) && gameMgr->State() == GameStateType::running &&
        !placementMgr->IsLocalPlayerPlacingBuilding()) {
        SelectIdleUnits();
    }
}

void IdleUnitSelector::SelectIdleUnits() {
    const IFactionSlot* slot = gameMgr ? gameMgr->LocalFactionSlot() : nullptr;
    if (!slot || !slot->FactionMgr()) {
        return;
    }
    std::vector<Ref<IEntity>> idle;
    for (IUnit* unit : slot->FactionMgr()->Units()) {
        // The flag must equal whether the unit can build or collect: with `workersOnly` off, a
        // fighter gives false == false and is taken, while a builder gives true == false and is
        // left out.
        if (unit && unit->IsIdle() &&
            (unit->BuilderComponent() || unit->CollectorComponent()) == workersOnly) {
            idle.emplace_back(unit);
        }
    }
    selectionMgr->Add(std::move(idle));
}

} // namespace Warloom
