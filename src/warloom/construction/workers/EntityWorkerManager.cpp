/*
 * Hands out the worker slots round an entity and sends units to them. OnEntityPreInit must run
 * first, as it fetches the services and marks each slot as free. Move then gives a unit a slot and
 * a path, and Remove gives the slot back. The list of workers and the list of free slot indexes
 * change together, so that a slot is in one of them at a time. A worker destroyed in between keeps
 * its entry until the next Move or Remove clears it.
 */
#include "warloom/construction/workers/EntityWorkerManager.h"

#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IPlayerMessageHandler.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/movement/contracts/IMovementManager.h"
#include "warloom/movement/contracts/ITerrainManager.h"
#include "warloom/movement/contracts/TerrainAreaType.h"

#include <numeric>

namespace Warloom {

void EntityWorkerManager::Describe(Engine::Class<EntityWorkerManager>& type) {
    type.Base<Engine::Component>();
    type.Field("code", &EntityWorkerManager::code);
    type.Field("workerPositions", &EntityWorkerManager::workerPositions);
    type.Field("forcedTerrainAreas", &EntityWorkerManager::forcedTerrainAreas);
    type.Field("defineMaxAmount", &EntityWorkerManager::defineMaxAmount);
    type.Field("maxWorkerAmount", &EntityWorkerManager::maxWorkerAmount);
}

void EntityWorkerManager::OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) {
    mvtMgr = gameMgr.GetService<IMovementManager>();
    playerMsgHandler = gameMgr.GetService<IPlayerMessageHandler>();
    logger = gameMgr.GetService<IGameLoggingService>();
    terrainMgr = gameMgr.GetService<ITerrainManager>();
    entity = &owner;

    // Starts from no workers and a full free list, so that a repeated init leaves no old entries.
    // Three slots give the free indexes 0, 1 and 2.
    workers.clear();
    workers.reserve(workerPositions.size());
    freePositionIndexes.resize(workerPositions.size());
    std::iota(freePositionIndexes.begin(), freePositionIndexes.end(), 0);

    // A placement instance leaves before the terrain step, so its slots keep the positions they
    // were given.
    if (const auto* building = As<IBuilding>(&owner); building && building->IsPlacementInstance()) {
        return;
    }
    SnapSlotsToTerrain();
}

void EntityWorkerManager::SnapSlotsToTerrain() {
    for (const Ref<SceneObject>& slot : workerPositions) {
        if (!slot) {
            return;
        }
        Vector3 position;
        if (!terrainMgr->GetTerrainAreaPosition(slot->Position(), forcedTerrainAreas, position)) {
            logger->LogError("[EntityWorkerManager] Unable to update the worker position transform as its "
                             "initial position does not comply with the forced terrain areas!",
                             this);
            return;
        }
        slot->SetPosition(position);
    }
}

// Entries whose unit was destroyed are skipped, so the result can be shorter than the stored list.
std::vector<IUnit*> EntityWorkerManager::Workers() const {
    std::vector<IUnit*> present;
    for (const Worker& worker : workers) {
        if (worker.unit) {
            present.push_back(worker.unit);
        }
    }
    return present;
}

int EntityWorkerManager::Amount() const {
    return static_cast<int>(
        std::ranges::count_if(workers, [](const Worker& worker) { return !!worker.unit; }));
}

int EntityWorkerManager::MaxAmount() const {
    const int slots = static_cast<int>(workerPositions.size());
    // The slots remain the upper bound: a limit of 4 gives 4 with six slots, but 3 with three.
    return defineMaxAmount ? std::min(maxWorkerAmount, slots) : slots;
}

int EntityWorkerManager::SlotOf(const IUnit* worker) const {
    // Without this check, null could match the entry of a destroyed worker and return its slot.
    if (!worker) {
        return -1;
    }
    const auto held =
        std::ranges::find_if(workers, [&](const Worker& other) { return other.unit == worker; });
    return held == workers.end() ? -1 : held->slot;
}

SceneObject* EntityWorkerManager::SlotObject(int slot) const {
    return WarloomHelper::IsValidIndex(slot, workerPositions) ? workerPositions[slot].Get() : nullptr;
}

// The result tells whether the worker holds a slot with an object. The position is written either
// way: without such a slot it is that of the entity, or of this component's own object while no
// entity is set.
bool EntityWorkerManager::GetOccupiedPosition(const IUnit* worker, Vector3& position) const {
    if (const SceneObject* slot = SlotObject(SlotOf(worker))) {
        position = slot->Position();
        return true;
    }
    position = Object().Position();
    if (entity) {
        position = entity->Object().Position();
    }
    return false;
}

Vector3 EntityWorkerManager::GetAddablePosition(IUnit* unit) {
    Vector3 position;
    GetOccupiedPosition(unit, position);
    return position;
}

ErrorMessage EntityWorkerManager::CanMove(IUnit* unit, AddableUnitData addableData) {
    if (const ErrorMessage sendable = CanSendUnit(unit, entity, addableData);
        sendable != ErrorMessage::none) {
        return sendable;
    }
    // A unit that already has a slot may move again even when the place is full. With 4 of 4
    // taken, one of the four passes and a fifth unit is refused.
    if (Amount() < MaxAmount() || SlotOf(unit) >= 0) {
        return ErrorMessage::none;
    }
    // The refusal is more than an answer: it also makes the unit idle, so asking CanMove can
    // change the unit.
    unit->SetIdle(true);
    return ErrorMessage::workersMaxAmountReached;
}

// The free list must not be empty, which Move checks before it calls. A first slot without an
// object is returned at once, as there is no distance to compare with. The comparison is strict,
// so at equal distance the earlier entry wins: free slots 2, 0 and 1 at distances 5, 3 and 3 give
// slot 0.
int EntityWorkerManager::ChooseSlot(Vector3 from) const {
    const int first = freePositionIndexes.front();
    if (!SlotObject(first)) {
        return first;
    }
    int nearest = first;
    float nearestDistance = Engine::Distance(SlotObject(first)->Position(), from);
    for (const int slot : freePositionIndexes) {
        const SceneObject* place = SlotObject(slot);
        if (place && Engine::Distance(place->Position(), from) < nearestDistance) {
            nearest = slot;
            nearestDistance = Engine::Distance(place->Position(), from);
        }
    }
    return nearest;
}

void EntityWorkerManager::DropDestroyedWorkers() {
    for (auto worker = workers.begin(); worker != workers.end();) {
        if (worker->unit) {
            ++worker;
        } else {
            // The slot is read before the erase destroys its entry. The iterator then comes from
            // erase, since the old one is no longer valid.
            freePositionIndexes.push_back(worker->slot);
            worker = workers.erase(worker);
        }
    }
}

ErrorMessage EntityWorkerManager::Move(IUnit* unit, AddableUnitData addableData) {
    // This comes before CanMove, which counts living workers only. Otherwise it could admit a unit
    // while the slot of a destroyed worker is still missing from the free list.
    DropDestroyedWorkers();
    ErrorMessage result = CanMove(unit, addableData);
    if (result == ErrorMessage::none) {
        int slot = SlotOf(unit);
        if (slot < 0 && !freePositionIndexes.empty()) {
            slot = ChooseSlot(unit->Object().Position());
            // Both lists are updated before the event, so that a subscriber finds the unit in its
            // slot and can call Remove on it.
            std::erase(freePositionIndexes, slot);
            workers.push_back({unit, slot});
            WorkerAdded.Raise(*entity, {unit});
        }
        // A subscriber may have taken the unit out again; it then walks to the entity itself.
        const SceneObject* place = SlotObject(SlotOf(unit));
        const Vector3 destination = place ? place->Position() : entity->Object().Position();
        // A slot is walked to exactly, while the entity itself is approached to within its radius.
        const float offsetRadius = place ? 0 : entity->Radius();
        result = mvtMgr->SetPathDestinationLocal(
            SingleMoveData{.source = unit,
                           .destination = destination,
                           .offsetRadius = offsetRadius,
                           .target = entity.Get(),
                           .mvtSource = {.playerCommand = addableData.playerCommand,
                                         .sourceTargetComponent = addableData.sourceTargetComponent,
                                         .targetAddableUnit = this,
                                         .targetAddableUnitPosition = destination,
                                         .isMoveAttackRequest = addableData.isMoveAttackRequest}});
        if (result == ErrorMessage::none) {
            return ErrorMessage::none;
        }
    }
    // Only a player's own command to a unit of the local faction shows a message; other callers
    // just get the result.
    if (addableData.playerCommand && WarloomHelper::IsLocalPlayerFaction(unit)) {
        playerMsgHandler->OnErrorMessage({.message = result, .source = entity, .target = unit});
    }
    return result;
}

void EntityWorkerManager::Remove(IUnit* worker) {
    DropDestroyedWorkers();
    const auto held =
        std::ranges::find_if(workers, [&](const Worker& other) { return other.unit == worker; });
    // A unit without a slot is ignored and raises no event, so a second Remove of the same unit
    // does no harm.
    if (!worker || held == workers.end()) {
        return;
    }
    // The slot is free again before WorkerRemoved is raised, so a subscriber can already send
    // another unit to it.
    freePositionIndexes.push_back(held->slot);
    workers.erase(held);
    WorkerRemoved.Raise(*entity, {worker});
}

} // namespace Warloom
