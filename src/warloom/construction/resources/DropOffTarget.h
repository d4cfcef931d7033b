#pragma once

#include "warloom/construction/contracts/CollectableResourceData.h"
#include "warloom/construction/contracts/IDropOffTarget.h"
#include "warloom/entities/contracts/IEntityInitializable.h"

namespace Warloom {

class TerrainAreaType;

/// Where collecting units of its faction unload: they walk to its drop-off position, and arriving there
/// empties their load into the faction's stock.
class DropOffTarget final : public virtual IDropOffTarget, public virtual IEntityPostInitializable {
public:
    static void Describe(Engine::Class<DropOffTarget>& type);

    void OnEntityPostInit(IGameManager& gameMgr, IEntity& owner) override;
    void Disable() override {}

    [[nodiscard]] const std::string& Code() const override { return code; }
    /// With a position that moves with its entity, snapped to the terrain areas at every call.
    [[nodiscard]] Vector3 GetAddablePosition(IUnit* unit) override;
    [[nodiscard]] ErrorMessage CanMove(IUnit* unit, AddableUnitData addableData) override;
    /// Sends the unit on its way; the caller tests first.
    ErrorMessage Move(IUnit* unit, AddableUnitData addableData) override;
    [[nodiscard]] ErrorMessage CanAdd(IUnit* /*unit*/, AddableUnitData /*addableData*/) override {
        return ErrorMessage::undefined;
    }
    /// The unit has arrived: it unloads.
    ErrorMessage Add(IUnit* unit, AddableUnitData addableData) override;
    [[nodiscard]] bool CanDropResourceType(const ResourceTypeInfo* type) const override;

private:
    /// Units walk to the drop-off position rather than to the entity itself.
    [[nodiscard]] bool UsesDropOffPosition() const { return requireDropOffPosition && dropOffPosition; }
    void LogError(std::string_view text) const;

    std::string code = "unique_code";
    ResourceTypeTargetPicker allowedResourceTypes;
    bool requireDropOffPosition = true;
    Ref<SceneObject> dropOffPosition;
    std::vector<Ref<TerrainAreaType>> forcedTerrainAreas;

    Ref<IEntity> entity;
    ITerrainManager* terrainMgr = nullptr;
    IMovementManager* mvtMgr = nullptr;
    IGameLoggingService* logger = nullptr;
};

} // namespace Warloom
