/*
 * Numbers the task entries of a component and turns them into button data for the interface.
 * AddTask gives each entry its position in allTasks as its ID, so an ID can be used directly as an
 * index, and entries are only ever appended. ToButton gathers the state of one entry, and
 * FindTaskOfButton goes back from a button to the ID by comparing codes. The two services are
 * fetched in OnInit, which has to run before any text is built.
 */
#include "warloom/construction/production/TaskOwnerBase.h"

#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/IFactionSlot.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"

namespace Warloom {

void TaskOwnerBase::OnInit() {
    globalEvent = gameMgr->GetService<IGlobalEventPublisher>();
    textDisplayer = gameMgr->GetService<IGameUITextDisplayManager>();
}

void TaskOwnerBase::OnActiveStatusUpdated() {
    // The service is missing until OnInit has run, and a status change before that has no
    // interface to refresh.
    if (globalEvent) {
        globalEvent->RaiseEntityComponentTaskUIReloadRequestGlobal(*this);
        globalEvent->RaiseEntityComponentPendingTaskUIReloadRequestGlobal(*GetEntity());
    }
}

void TaskOwnerBase::AddTask(IEntityComponentTaskInput& task) {
    allTasks.emplace_back(&task);
    // The ID is taken after the append, so the third entry gets 3 - 1 = 2, its index in the list.
    task.Init(*this, static_cast<int>(allTasks.size()) - 1, *gameMgr);
}

void TaskOwnerBase::AddPlainTasks(const TaskList<EntityComponentTaskInputBase>& tasks) {
    // Checked before the first AddTask, so one bad element cannot leave part of the list numbered.
    if (!WarloomHelper::IsValid(tasks)) {
        return LogError("One or more elements in the 'Tasks' are invalid!");
    }
    for (const auto& task : tasks) {
        AddTask(*task);
        task->Enable();
    }
}

std::string TaskOwnerBase::GetTaskTitleText(const IEntityComponentTaskInput& task) const {
    std::string text;
    textDisplayer->EntityComponentTaskTitleToString(&task, text);
    return text;
}

std::string TaskOwnerBase::GetTaskTooltipText(const IEntityComponentTaskInput& task) const {
    std::string text;
    textDisplayer->EntityComponentTaskTooltipInputToText(&task, nullptr, text);
    return text;
}

bool TaskOwnerBase::CanShow(const IEntityComponentTaskInput& task) const {
    const IFactionSlot* slot = GetEntity()->Slot();
    // An entity without a slot is tested with a null faction type.
    return task.IsInitialized() && task.IsFactionTypeAllowed(slot ? slot->Data().type.Get() : nullptr);
}

EntityComponentTaskUIAttributes TaskOwnerBase::ToButton(IEntityComponentTaskInput& task) const {
    return {.data = task.Data(),
            .factionID = GetEntity()->FactionID(),
            .title = GetTaskTitleText(task),
            .requiredResources = task.RequiredResources(),
            .factionEntityRequirements = task.FactionEntityRequirements(),
            .locked = task.CanStart() != ErrorMessage::none,
            .lockedData = task.MissingRequirementData(),
            .tooltipText = GetTaskTooltipText(task)};
}

int TaskOwnerBase::FindTaskOfButton(const EntityComponentTaskUIAttributes& button) const {
    return WarloomHelper::FindIndex(allTasks, [&](const IEntityComponentTaskInput* task) {
        // Entries that are not initialised are passed over before their data is read.
        return task->IsInitialized() && task->Data().code == button.data.code;
    });
}

} // namespace Warloom
