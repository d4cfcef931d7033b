#pragma once

#include "warloom/selection/tasks/BaseTaskPanelUIHandler.h"
#include "warloom/selection/tasks/EntityComponentTaskUITracker.h"

namespace Engine {
class GridLayout;
} // namespace Engine

namespace Warloom {

/// The command buttons of the local player's selection: one for each task code that its components offer. It
/// is empty while the local player places a building.
class TaskPanelUIHandler final : public BaseTaskPanelUIHandler<EntityComponentTaskUIAttributes> {
public:
    using Task = ITaskUI<EntityComponentTaskUIAttributes>;

    /// One grid of buttons.
    struct Category {
        static void Describe(Engine::Class<Category>& type);

        Ref<Engine::GridLayout> parent;
        int preCreatedAmount = 0; ///< Must exceed every forced slot: those are never made on demand.
        Ref<Task> taskUITemplate; ///< In place of the panel's.
        bool disableForceSlot = false;

        TaskList tasks;
    };

    static void Describe(Engine::Class<TaskPanelUIHandler>& type);

    void Show();
    void Hide();

private:
    using Components = std::span<IEntityComponent* const>;

    void OnInit() override;
    void Subscribe();

    void FetchGroupTasks(const std::vector<Ref<IEntity>>& group);
    /// The first of the components speaks for all of them.
    void FetchTasks(Components components);
    void AddEntityComponentTask(Components components, const EntityComponentTaskUIAttributes& attributes);
    [[nodiscard]] bool FitsSelection(const EntityComponentTaskUIData& data, const IEntity& entity) const;
    /// Null, with an error in the log, for a category or forced slot that does not exist.
    Task* TakeButton(const EntityComponentTaskUIData& data);
    void DisableEntityComponentTask(const std::string& taskCode);

    void HandleSelectionChanged();
    void HandleReloadRequest(IEntityComponent& component, const TaskUIReloadEventArgs& args);
    void HandlePlacementStart(IBuilding& building);
    void HandlePlacementEnd(IBuilding& building);
    void HandlePlacementReset(IBuildingPlacementHandler& handler);
    void HandleResourceAmountUpdated(IFactionSlot& slot);

    std::vector<Category> categories;
    bool enableRedirectCategories = false;
    std::vector<int> redicretedCategories; ///< For each category that a task may ask for, the one it gets.

    bool isLocked = false;
    OrderedMap<std::string, std::shared_ptr<EntityComponentTaskUITracker>> componentTasks;
    IBuildingPlacement* placementMgr = nullptr;
};

} // namespace Warloom
