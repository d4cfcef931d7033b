#pragma once

#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Warloom {

class TerrainAreaType;

/// The spots round a building or a resource at which one worker each stands while it builds, repairs or
/// gathers. A unit that is moved here takes the free slot nearest to it and keeps it until it is removed.
class EntityWorkerManager : public virtual IEntityWorkerManager, public virtual IEntityPreInitializable {
public:
    static void Describe(Engine::Class<EntityWorkerManager>& type);

    void OnEntityPreInit(IGameManager& gameMgr, IEntity& owner) override;
    void Disable() override {}

    [[nodiscard]] IEntity* GetEntity() const override { return entity; }
    [[nodiscard]] const std::string& Code() const override { return code; }
    [[nodiscard]] std::vector<IUnit*> Workers() const override;
    [[nodiscard]] int Amount() const override;
    [[nodiscard]] int MaxAmount() const override;

    bool GetOccupiedPosition(const IUnit* worker, Vector3& position) const override;
    void Remove(IUnit* worker) override;

    [[nodiscard]] Vector3 GetAddablePosition(IUnit* unit) override;
    [[nodiscard]] ErrorMessage CanMove(IUnit* unit, AddableUnitData addableData) override;
    ErrorMessage Move(IUnit* unit, AddableUnitData addableData) override;
    /// Slots are taken by Move, never by Add.
    [[nodiscard]] ErrorMessage CanAdd(IUnit* /*unit*/, AddableUnitData /*addableData*/) override {
        return ErrorMessage::undefined;
    }
    ErrorMessage Add(IUnit* /*unit*/, AddableUnitData /*addableData*/) override {
        return ErrorMessage::undefined;
    }

private:
    struct Worker {
        Ref<IUnit> unit;
        int slot = -1;
    };

    /// -1 when the worker holds none.
    [[nodiscard]] int SlotOf(const IUnit* worker) const;
    [[nodiscard]] SceneObject* SlotObject(int slot) const;
    /// The free slot for a unit that stands at `from`.
    [[nodiscard]] int ChooseSlot(Vector3 from) const;
    /// Frees the slots of workers that were destroyed without leaving them.
    void DropDestroyedWorkers();
    void SnapSlotsToTerrain();

    std::string code = "unique_code";
    std::vector<Ref<SceneObject>> workerPositions; ///< Slot i stands at entry i.
    std::vector<Ref<TerrainAreaType>> forcedTerrainAreas;
    bool defineMaxAmount = false; ///< Admit fewer workers than there are slots.
    int maxWorkerAmount = 4;

    Ref<IEntity> entity;
    std::vector<Worker> workers; ///< In the order of their arrival.
    std::vector<int> freePositionIndexes;
    IMovementManager* mvtMgr = nullptr;
    IPlayerMessageHandler* playerMsgHandler = nullptr;
    IGameLoggingService* logger = nullptr;
    ITerrainManager* terrainMgr = nullptr;
};

class BuildingWorkerManager final : public EntityWorkerManager, public virtual IBuildingWorkerManager {};
class ResourceWorkerManager final : public EntityWorkerManager, public virtual IResourceWorkerManager {};

} // namespace Warloom
