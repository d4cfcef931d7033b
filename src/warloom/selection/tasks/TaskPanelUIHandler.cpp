/*
 * Fills the panel with one button for each task code that the selected entities' components offer.
 * Selection, resource, faction and placement events lead mostly to Show, which asks every selected
 * group again and then drops the codes that nobody offered. Each code has a tracker in
 * componentTasks that ties its button to the components behind it. While the local player places a
 * building, isLocked keeps those events from filling the panel again.
 */
#include "warloom/selection/tasks/TaskPanelUIHandler.h"

#include "engine/ui/layout/GridLayout.h"
#include "warloom/construction/contracts/IBuildingPlacement.h"
#include "warloom/construction/contracts/IBuildingPlacementHandler.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

void TaskPanelUIHandler::Category::Describe(Engine::Class<Category>& type) {
    type.Field("parent", &Category::parent);
    type.Field("preCreatedAmount", &Category::preCreatedAmount);
    type.Field("taskUITemplate", &Category::taskUITemplate);
    type.Field("disableForceSlot", &Category::disableForceSlot);
}

void TaskPanelUIHandler::Describe(Engine::Class<TaskPanelUIHandler>& type) {
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("categories", &TaskPanelUIHandler::categories);
    type.Field("enableRedirectCategories", &TaskPanelUIHandler::enableRedirectCategories);
    type.Field("redicretedCategories", &TaskPanelUIHandler::redicretedCategories);
}

void TaskPanelUIHandler::OnInit() {
    // On this return, as on the one below, nothing is subscribed and placementMgr stays null,
    // which turns Show into a no-op.
    if (!logger->RequireTrue(
            !categories.empty(),
            Format("[{0}] At least one task panel category must be defined through the 'Categories' field!",
                   ClassName()),
            this)) {
        return;
    }
    bool haveParents = true;
    for (const Category& category : categories) {
        // The &= operator does not short-circuit, so every category is checked even after one has
        // failed.
        haveParents &= logger->RequireValid(
            category.parent,
            Format("[{0}] One or more categories has the 'Parent' field unassigned!", ClassName()), this);
    }
    if (!haveParents) {
        return;
    }
    placementMgr = gameMgr->GetService<IBuildingPlacement>();
    for (Category& category : categories) {
        // Create gets the category's own list and has to add to it, or this loop would not end. An
        // amount of zero or less makes no buttons in advance.
        while (std::ssize(category.tasks) < category.preCreatedAmount) {
            Create(category.tasks, &category.parent->Object(), category.taskUITemplate);
        }
    }
    Subscribe();
}

void TaskPanelUIHandler::Subscribe() {
    using Self = TaskPanelUIHandler;
    globalEvent->EntityComponentTaskUIReloadRequestGlobal.Subscribe(this, &Self::HandleReloadRequest);
    globalEvent->BuildingPlacementStartGlobal.Subscribe(this, &Self::HandlePlacementStart);
    globalEvent->BuildingPlacementStopGlobal.Subscribe(this, &Self::HandlePlacementEnd);
    globalEvent->BuildingPlacedGlobal.Subscribe(this, &Self::HandlePlacementEnd);
    globalEvent->BuildingBuiltGlobal.Subscribe(this, &Self::HandlePlacementEnd);
    globalEvent->BuildingPlacementResetGlobal.Subscribe(this, &Self::HandlePlacementReset);
    // Without a local faction slot or its manager the panel does not follow entities being added
    // or removed, but the other events still reach it.
    if (const IFactionSlot* slot = gameMgr->LocalFactionSlot(); slot && slot->FactionMgr()) {
        slot->FactionMgr()->OwnFactionEntityAdded.Subscribe(this, &Self::Show);
        slot->FactionMgr()->OwnFactionEntityRemoved.Subscribe(this, &Self::Show);
    }
    globalEvent->FactionSlotResourceAmountUpdatedGlobal.Subscribe(this, &Self::HandleResourceAmountUpdated);
    globalEvent->EntitySelectedGlobal.Subscribe(this, &Self::HandleSelectionChanged);
    globalEvent->EntityDeselectedGlobal.Subscribe(this, &Self::HandleSelectionChanged);
}

void TaskPanelUIHandler::HandleSelectionChanged() {
    if (selectionMgr->Count() == 0) {
        Hide();
    } else {
        Show();
    }
}

// A full reload goes through Show, which tests the lock itself. FetchTasks does not, so the path
// for a single component has to test it here.
void TaskPanelUIHandler::HandleReloadRequest(IEntityComponent& component, const TaskUIReloadEventArgs& args) {
    if (args.reloadAll) {
        Show();
    } else if (!isLocked) {
        // The array lives only until the call returns, so the span made from it must not be kept.
        FetchTasks(std::array{&component});
    }
}

void TaskPanelUIHandler::HandlePlacementStart(IBuilding& building) {
    if (WarloomHelper::IsLocalPlayerFaction(&building)) {
        globalEvent->RaiseHideTooltipGlobal(*this);
        Hide();
        // From here on, events such as a resource change cannot bring the buttons back until a
        // placement handler clears the lock.
        isLocked = true;
    }
}

// Serves the stop, placed and built events alike. The lock stays while the local player is still
// placing a building, for instance when an older one is completed meanwhile. A building that no
// longer exists is let through before its faction is asked for.
void TaskPanelUIHandler::HandlePlacementEnd(IBuilding& building) {
    if (!placementMgr->IsLocalPlayerPlacingBuilding() &&
        (!building.Exists() || WarloomHelper::IsLocalPlayerFaction(&building))) {
        isLocked = false;
        Show();
    }
}

// Unlike HandlePlacementEnd, this does not ask placementMgr whether a placement is still going on;
// a reset for the local faction unlocks at once.
void TaskPanelUIHandler::HandlePlacementReset(IBuildingPlacementHandler& handler) {
    if (WarloomHelper::IsLocalPlayerFaction(handler.GetFactionSlot())) {
        isLocked = false;
        Show();
    }
}

void TaskPanelUIHandler::HandleResourceAmountUpdated(IFactionSlot& slot) {
    if (WarloomHelper::IsLocalPlayerFaction(&slot)) {
        Show();
    }
}

// The trackers keep their components, for a task that still awaits its target.
void TaskPanelUIHandler::Hide() {
    for (const Category& category : categories) {
        DisableAll(category.tasks);
    }
    // Drops only the map's share of each tracker: one that is also held elsewhere lives on. The
    // buttons were disabled directly, without calling Disable on the trackers.
    componentTasks.Clear();
}

void TaskPanelUIHandler::Show() {
    if (isLocked || !placementMgr) {
        return;
    }
    // Show works in three passes: empty every tracker, let the selection fill them again, then
    // remove those still empty. A code that is offered again keeps its tracker and button instead
    // of moving to another slot.
    for (const auto& [code, tracker] : componentTasks) {
        tracker->ResetComponents();
    }
    for (const auto& [code, group] : selectionMgr->GetEntitiesDictionary(EntityType::all, true)) {
        FetchGroupTasks(group);
    }
    // Walks a copy, because DisableEntityComponentTask erases from componentTasks. The code passed
    // on belongs to the copy too, so it stays valid through the erase.
    for (const auto& [code, tracker] : OrderedMap(componentTasks)) {
        if (tracker->EntityComponents().empty()) {
            DisableEntityComponentTask(code);
        }
    }
}

// The group must not be empty. Its first entity decides which component codes are looked at; the
// others add their component under the same code if they have one. With three entities of which
// the second lacks the code, the list holds two components.
void TaskPanelUIHandler::FetchGroupTasks(const std::vector<Ref<IEntity>>& group) {
    std::vector<IEntityComponent*> components;
    for (const auto& [code, first] : group.front()->EntityComponents()) {
        components.clear();
        for (const IEntity* entity : group) {
            if (const auto* component = entity->EntityComponents().Find(code); component && *component) {
                components.push_back(*component);
            }
        }
        // If the first entity's entry is null, the list would start with another entity's
        // component or be empty, and FetchTasks reads its front. The code is then skipped for the
        // whole group.
        if (first) {
            FetchTasks(components);
        }
    }
}

void TaskPanelUIHandler::FetchTasks(Components components) {
    std::span<const EntityComponentTaskUIAttributes> offered;
    std::span<const std::string> withdrawn;
    if (!components.front()->OnTaskUIRequest(offered, withdrawn)) {
        // When the component answers false, the tasks it listed are taken down rather than shown.
        // The exchange leaves the span empty, so the last loop of this method adds nothing.
        for (const EntityComponentTaskUIAttributes& attributes : std::exchange(offered, {})) {
            DisableEntityComponentTask(attributes.data.code);
        }
    }
    // Withdrawn codes go first, so a code that is in both lists is removed and then added afresh.
    for (const std::string& code : withdrawn) {
        DisableEntityComponentTask(code);
    }
    for (const EntityComponentTaskUIAttributes& attributes : offered) {
        AddEntityComponentTask(components, attributes);
    }
}

void TaskPanelUIHandler::AddEntityComponentTask(Components components,
                                                const EntityComponentTaskUIAttributes& attributes) {
    const EntityComponentTaskUIData& data = attributes.data;
    if (!data.enabled || !FitsSelection(data, *components.front()->GetEntity())) {
        DisableEntityComponentTask(data.code);
        return;
    }
    // A code with a tracker keeps its button and only has its attributes and components renewed,
    // so two groups that offer the same code share one button.
    if (!componentTasks.Contains(data.code)) {
        Task* button = TakeButton(data);
        // Nothing is tracked without a button, so the next Show tries again.
        if (!button) {
            return;
        }
        componentTasks.Set(data.code, std::make_shared<EntityComponentTaskUITracker>(*button));
    }
    EntityComponentTaskUITracker& tracker = *componentTasks.At(data.code);
    tracker.ReloadTaskAttributes(attributes);
    tracker.AddTaskComponents(components);
}

// Tells whether the task's display type suits the selection. The single and mixed cases look at
// this very entity, while the homogeneous one asks the selection for entities of its type.
bool TaskPanelUIHandler::FitsSelection(const EntityComponentTaskUIData& data, const IEntity& entity) const {
    using enum EntityComponentTaskUIData::DisplayType;
    switch (data.displayType) {
    case singleSelection: return selectionMgr->IsSelectedOnly(&entity);
    case homoMultipleSelection: return !selectionMgr->GetEntitiesList(entity.Type(), true, true).empty();
    case heteroMultipleSelection: return selectionMgr->IsSelected(&entity);
    }
    return true;
}

TaskPanelUIHandler::Task* TaskPanelUIHandler::TakeButton(const EntityComponentTaskUIData& data) {
    int categoryID = data.panelCategory;
    // With redirects of {0, 0, 1}, a task for category 2 lands in category 1. A task for category
    // 5 has no entry and keeps its number.
    if (enableRedirectCategories && WarloomHelper::IsValidIndex(categoryID, redicretedCategories)) {
        categoryID = redicretedCategories[static_cast<std::size_t>(categoryID)];
    }
    // Checked after the redirect, since the redirect list may itself name a category that does not
    // exist.
    if (!WarloomHelper::IsValidIndex(categoryID, categories)) {
        logger->LogError(Format("[{0}] Invalid category ID: {1}", ClassName(), categoryID), this);
        return nullptr;
    }
    Category& category = categories[static_cast<std::size_t>(categoryID)];
    if (!data.forceSlot || category.disableForceSlot) {
        return &TakeFree(category.tasks, &category.parent->Object(), category.taskUITemplate);
    }
    // A forced slot must already be in the list: with four buttons made, 0 to 3 are valid.
    if (!WarloomHelper::IsValidIndex(data.slotIndex, category.tasks)) {
        logger->LogError(Format("[{0}] Requested task slot of index {1} in task panel category {2} is either "
                                "invalid or already being used!",
                                ClassName(), data.slotIndex, categoryID),
                         this);
        return nullptr;
    }
    Task& button = *category.tasks[static_cast<std::size_t>(data.slotIndex)];
    // The newcomer wins the slot. The old task is removed by its code, which also erases its
    // tracker, so that no two trackers in the map drive the same button.
    if (button.IsEnabled()) {
        DisableEntityComponentTask(button.Attributes().data.code);
    }
    return &button;
}

void TaskPanelUIHandler::DisableEntityComponentTask(const std::string& taskCode) {
    // An unknown code is ignored, so callers need not check first. Disable comes before the erase,
    // which may destroy the tracker.
    if (const auto* tracker = componentTasks.Find(taskCode)) {
        (*tracker)->Disable();
        componentTasks.Erase(taskCode);
    }
}

} // namespace Warloom
