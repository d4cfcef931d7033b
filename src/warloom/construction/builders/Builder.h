#pragma once

#include "warloom/construction/builders/BuildingCreationTaskHandler.h"
#include "warloom/construction/contracts/IBuilder.h"
#include "warloom/entities/components/FactionEntityTargetProgressComponent.h"
#include "warloom/entities/contracts/EntityTargetPicker.h"

namespace Warloom {

/// The part of a unit that builds: it takes a worker slot on a building of its faction, walks there and
/// adds health in steps until the building is whole. On a building that is built, each step is a repair that
/// the faction pays for. It also offers the unit's buildings for placement.
class Builder final : public FactionEntityTargetProgressComponent<IBuilding>, public virtual IBuilder {
public:
    static void Describe(Engine::Class<Builder>& type);

    TargetData<IBuilding> BuildingTarget() const override { return Target(); }
    float TimeMultiplier() const override { return timeMultiplier; }
    const std::vector<BuildingCreationTask*>& CreationTasks() const override {
        return buildingCreationTaskHandler.CreationTasks();
    }
    const std::vector<BuildingCreationTask*>& UpgradeTargetCreationTasks() const override {
        return buildingCreationTaskHandler.UpgradeTargetCreationTasks();
    }

    bool CanSearch() const override { return true; }
    bool IsTargetInRange(Vector3 sourcePosition, const TargetData<IEntity>& testTarget) override;
    using IEntityTargetComponent::IsTargetValid;
    ErrorMessage IsTargetValid(const SetTargetInputData& testInput) override;
    float GetProgressRange() override;
    Vector3 GetProgressCenter() override;

    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override;

protected:
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

private:
    void OnTargetDisabled() override { buildingCreationTaskHandler.Disable(); }
    void OnTargetPostLocked(const SetTargetInputData& input, bool sameTarget) override;
    void OnProgressInit() override;
    bool MustStopProgress() override;
    bool CanEnableProgress() override;
    bool CanProgress() override { return true; }
    bool MustDisableProgress() override { return false; }
    void OnProgressStop() override;
    void OnInProgressEnabled() override;
    void OnProgress() override;

    /// The slot that the unit holds on that building, if any.
    [[nodiscard]] std::optional<Vector3> OccupiedSlot(const IEntity* building) const;
    /// The health that the next step would add to a built building, which the faction must be able to pay.
    [[nodiscard]] int RepairStep(const IBuilding& building) const;

    int healthPerProgress = 5;
    float timeMultiplier = 0.2F;
    bool canConstruct = true;
    FactionEntityTargetPicker constructionTargetPicker;
    bool canPlaceBuildings = true;
    BuildingCreationTaskHandler::TaskList creationTasks;
    BuildingCreationTaskHandler::TaskList upgradeTargetCreationTasks;
    BuildingCreationTaskHandler buildingCreationTaskHandler;
    bool fetchConstructionAudioOnce = false;
    AudioClipFetcher constructionAudio;

    Ref<IUnit> unit;
    bool hasValidValues = false; ///< Without them it takes no target and offers nothing.
    IBuildingManager* buildingMgr = nullptr;
};

/// Offers buildings for placement without building them, as a building that orders others might.
class BuildingCreator final : public EntityComponentBase, public virtual IBuildingCreator {
public:
    static void Describe(Engine::Class<BuildingCreator>& type);

    const std::vector<BuildingCreationTask*>& CreationTasks() const override {
        return buildingCreationTaskHandler.CreationTasks();
    }
    const std::vector<BuildingCreationTask*>& UpgradeTargetCreationTasks() const override {
        return buildingCreationTaskHandler.UpgradeTargetCreationTasks();
    }
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes) override {
        return buildingCreationTaskHandler.OnTaskUIClick(taskAttributes);
    }

private:
    void OnInit() override;
    void OnDisabled() override { buildingCreationTaskHandler.Disable(); }
    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes) override;

    BuildingCreationTaskHandler::TaskList creationTasks;
    BuildingCreationTaskHandler::TaskList upgradeTargetCreationTasks;
    BuildingCreationTaskHandler buildingCreationTaskHandler;
    Ref<IFactionEntity> factionEntity;
};

} // namespace Warloom
