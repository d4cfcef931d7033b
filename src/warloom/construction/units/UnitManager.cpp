/*
 * Keeps the lists of all units and of free units, and creates units by command or on the spot. A
 * unit enters the lists through the global initiation event, however it was made, and leaves them
 * on death; a faction change takes it off the free list alone. Units that vanish without a death
 * leave empty references, which are swept out when a list is read or is about to grow.
 */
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
        // Swapped for an empty list first, so that the match start has no destroyed objects to go
        // through.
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

// Does not fill the lists itself; HandleUnitInitiatedGlobal does that.
void UnitManager::InitPreSpawnedFreeUnits() {
    for (const SceneObject* object : preSpawnedFreeUnits) {
        if (!object) {
            gameMgr->GetService<IGameLoggingService>()->LogError(
                Format("[{0}] The 'Pre Spawned Free Units' list has some invalid/unassigned. elements!",
                       ClassName()));
        } else if (auto* unit = object->GetComponent<IUnit>()) {
            InitUnitParameters parameters{{{.factionID = WarloomHelper::FREE_FACTION_ID, .free = true}}};
            // The goal is where the unit already stands, so that it is not sent elsewhere at the
            // start.
            parameters.gotoPosition = object->Position();
            unit->Init(*gameMgr, parameters);
        }
    }
    gameMgr->GameStartRunning.UnsubscribeAll(this);
}

void UnitManager::HandleUnitInitiatedGlobal(IUnit& unit) {
    const auto add = [&](std::vector<Ref<IUnit>>& units) {
        // So that units cleared away without a death do not collect without end in a list nobody reads.
        if (units.size() == units.capacity()) {
            Present(units);
        }
        units.emplace_back(&unit);
    };
    add(allUnits);
    if (unit.IsFree()) {
        add(freeUnits);
    }
}

void UnitManager::HandleUnitDeadGlobal(IUnit& unit) {
    // By identity alone, which the list holds, without reading any unit.
    const Ref<IUnit> dead = &unit;
    // Both lists drop the unit before the host is told, so whatever the host sets off no longer
    // finds it there.
    std::erase(allUnits, dead);
    std::erase(freeUnits, dead);
    gameMgr->Host().OnUnitDead(unit); // This may end the battle and kill every other unit.
}

// Sweeps in place and returns the same list, which is why the const getters need the lists to be
// mutable.
const std::vector<Ref<IUnit>>& UnitManager::Present(std::vector<Ref<IUnit>>& units) {
    std::erase(units, nullptr);
    return units;
}

// Only sends the request; no unit exists yet because of this call.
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
    // The count matters only for a squad: with a squadCount of 4, a squad yields four units and
    // anything else yields one.
    for (int left = initParams.isSquad ? initParams.squadCount : 1; left > 0; --left) {
        units.push_back(&InstantiateEntity(unitTemplate, spawnPosition, spawnRotation));
        units.back()->Init(*gameMgr, initParams);
    }
    // Joined only after every unit's Init, as UnitSquad::Add turns away a unit that is not
    // initialised. Without a squad manager the units stay single.
    if (initParams.isSquad && squadMgr) {
        squadMgr->JoinToNewSquad(units);
    }
    return units;
}

} // namespace Warloom
