#pragma once

#include "warloom/construction/builders/BuildingCreationTask.h"

namespace Warloom {

struct EntityComponentTaskUIAttributes;
template <class T> struct UpgradeElement;
template <class T> struct UpgradeEventArgs;

/// What a builder and a building creator share: their building creation tasks as buttons, a placement for
/// a click, and the switch to the upgraded building when its upgrade is launched.
class BuildingCreationTaskHandler : public Engine::Tracked {
public:
    using TaskList = std::vector<std::unique_ptr<BuildingCreationTask>>;

    /// The lists stay the owner's. The tasks are numbered in order, those offered from the start first.
    void Init(IGameManager& gameMgr, IEntityComponent& owner, const TaskList& creation,
              const TaskList& upgradeTarget);
    void Disable();
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }

    /// Those on offer, with those that upgrades added or disabled.
    [[nodiscard]] const std::vector<BuildingCreationTask*>& CreationTasks() const { return creationTasks; }
    [[nodiscard]] const std::vector<BuildingCreationTask*>& UpgradeTargetCreationTasks() const {
        return upgradeTargetCreationTasks;
    }

    bool OnTaskUICacheUpdate(std::vector<EntityComponentTaskUIAttributes>& taskUIAttributes,
                             std::vector<std::string>& disabledTaskCodes);
    /// Whether the click was one of its buttons; the placement service tests and starts the task.
    bool OnTaskUIClick(const EntityComponentTaskUIAttributes& taskAttributes);

protected:
    [[nodiscard]] virtual std::string GetTaskTitleText(const BuildingCreationTask& task) const;
    [[nodiscard]] virtual std::string GetTooltipText(const BuildingCreationTask& task) const;

private:
    void HandleBuildingUpgradedGlobal(IBuilding* upgraded, const UpgradeEventArgs<IEntity>& args);
    void ApplyUpgrade(const UpgradeElement<IEntity>& upgrade);
    void DisableTasksWithTemplateCode(std::string_view code);
    void EnableUpgradeTargetTasksWithTemplate(const IEntity& newTemplate);

    Ref<IEntityComponent> entityComponent;
    std::vector<BuildingCreationTask*> creationTasks;
    std::vector<BuildingCreationTask*> upgradeTargetCreationTasks;
    bool isInitialized = false;

    IGameLoggingService* logger = nullptr;
    IEntityUpgradeManager* upgradeMgr = nullptr;
    IBuildingPlacement* placementMgr = nullptr;
    IBuildingManager* buildingMgr = nullptr;
    IGameUITextDisplayManager* textDisplayer = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
};

} // namespace Warloom
