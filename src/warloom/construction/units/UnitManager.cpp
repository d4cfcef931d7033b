#include "warloom/construction/units/UnitManager.h"

#include "engine/animation/AnimatorController.h"
#include "warloom/construction/CreationCommand.h"
#include "warloom/construction/contracts/IUnitSquadManager.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/entities/contracts/InitUnitParameters.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/contracts/IHostGame.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/match/helpers/Factions.h"

namespace Warloom {

void UnitManager::Describe(Engine::Class<UnitManager>& type) {
    type.Field("preSpawnedFreeUnits", &UnitManager::preSpawnedFreeUnits);
    type.Field("freeUnitColor", &UnitManager::freeUnitColor);
    type.Field("defaultAnimController", &UnitManager::defaultAnimController);
}

void UnitManager::Init(IGameManager& manager) {
    gameMgr = &manager;
    inputMgr = manager.GetService<IInputManager>();
    squadMgr = manager.GetService<IUnitSquadManager>();
    if (manager.ClearDefaultEntities()) {
        for (SceneObject* object : std::exchange(preSpawnedFreeUnits, {})) {
            Engine::DestroyNow(object);
        }
    }

    manager.GameStartRunning.Subscribe(this, &UnitManager::InitPreSpawnedFreeUnits);
    IGlobalEventPublisher& globalEvent = *manager.GetService<IGlobalEventPublisher>();
    globalEvent.UnitInitiatedGlobal.Subscribe(this, &UnitManager::HandleUnitInitiatedGlobal);
    globalEvent.UnitDeadGlobal.Subscribe(this, &UnitManager::HandleUnitDeadGlobal);
    globalEvent.EntityFactionUpdateStartGlobal.Subscribe(
        this, [this](IEntity& entity) { std::erase(freeUnits, Ref(&entity)); });
}

void UnitManager::InitPreSpawnedFreeUnits() {
    for (const SceneObject* object : preSpawnedFreeUnits) {
        if (!object) {
            gameMgr->GetService<IGameLoggingService>()->LogError(
                Format("[{0}] The 'Pre Spawned Free Units' list has some invalid/unassigned. elements!",
                       ClassName()));
        } else if (auto* unit = object->GetComponent<IUnit>()) {
            InitUnitParameters parameters{{{.factionID = WarloomHelper::FREE_FACTION_ID, .free = true}}};
            parameters.gotoPosition = object->Position();
            unit->Init(*gameMgr, parameters);
        }
    }
    gameMgr->GameStartRunning.UnsubscribeAll(this);
}

void UnitManager::HandleUnitInitiatedGlobal(IUnit& unit) {
    allUnits.emplace_back(&unit);
    if (unit.IsFree()) {
        freeUnits.emplace_back(&unit);
    }
}

void UnitManager::HandleUnitDeadGlobal(IUnit& unit) {
    const auto isGone = [dead = Ref(&unit)](const Ref<IUnit>& listed) { return listed == dead || !listed; };
    std::erase_if(allUnits, isGone);
    std::erase_if(freeUnits, isGone);
    gameMgr->Host().OnUnitDead(unit); // This may end the battle and kill every other unit.
}

ErrorMessage UnitManager::CreateUnit(IUnit& unitTemplate, Vector3 spawnPosition, Quaternion spawnRotation,
                                     const InitUnitParameters& initParams) {
    return inputMgr->SendInput(
        CreationCommand(InputMode::unit, spawnPosition, spawnRotation, initParams.ToInput().ToJson()),
        &unitTemplate, nullptr);
}

std::vector<IUnit*> UnitManager::CreateUnitLocal(IUnit& unitTemplate, Vector3 spawnPosition,
                                                 Quaternion spawnRotation,
                                                 const InitUnitParameters& initParams) {
    std::vector<IUnit*> units;
    for (int left = initParams.isSquad ? initParams.squadCount : 1; left > 0; --left) {
        units.push_back(&InstantiateEntity(unitTemplate, spawnPosition, spawnRotation));
        units.back()->Init(*gameMgr, initParams);
    }
    if (initParams.isSquad && squadMgr) {
        squadMgr->JoinToNewSquad(units);
    }
    return units;
}

} // namespace Warloom
