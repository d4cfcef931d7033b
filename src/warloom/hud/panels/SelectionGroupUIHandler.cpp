#include "warloom/hud/panels/SelectionGroupUIHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/selection/contracts/ISelectionGroupHandler.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void SelectionGroupUIData::Describe(Engine::Class<SelectionGroupUIData>& type) {
    type.Field("tooltipEnabled", &SelectionGroupUIData::tooltipEnabled);
    type.Field("description", &SelectionGroupUIData::description);
}

void SelectionGroupTaskUI::Describe(Engine::Class<SelectionGroupTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("label", &SelectionGroupTaskUI::label);
    type.Field("enableHoldDownInteraction", &SelectionGroupTaskUI::enableHoldDownInteraction);
}

Engine::Sprite SelectionGroupTaskUI::Icon() const {
    const ISelectionGroup* group = Attributes().group;
    if (!group) {
        return {};
    }
    const std::vector<Ref<IEntity>> entities = group->Entities();
    return !entities.empty() && entities.front() ? entities.front()->Icon() : Engine::Sprite();
}

void SelectionGroupTaskUI::OnInit() {
    logger->RequireValid(label, Format("[{0}] The 'Label' field must be assigned!", ClassName()), this);
    isHoldingDown = false;
}

void SelectionGroupTaskUI::OnDisabled() {
    // A hold must not outlive the button: it would resume at the next reload and edit the group.
    isHoldingDown = false;
    if (label) {
        label->SetEnabled(false);
    }
}

void SelectionGroupTaskUI::OnReload() {
    const ISelectionGroup* group = Attributes().group;
    const auto size = group ? group->Entities().size() : 0;
    IconImage()->SetEnabled(size > 0);
    if (size == 0) {
        if (label) {
            label->SetEnabled(false);
        }
        return;
    }
    if (label) {
        label->SetEnabled(true);
        label->SetText(Format("{0}", size));
    }
}

void SelectionGroupTaskUI::OnClickWith(Engine::PointerButton clickType) {
    const Ref<ISelectionGroup> group = Attributes().group;
    if (!group) {
        return;
    }
    if (clickType == Engine::PointerButton::left) {
        group->Update(SelectionGroupAction::select, false);
    } else if (clickType == Engine::PointerButton::right) {
        group->Update(group->Entities().empty() ? SelectionGroupAction::assign : SelectionGroupAction::reset,
                      false);
    }
}

void SelectionGroupTaskUI::OnPressed() {
    if (enableHoldDownInteraction && !isHoldingDown) {
        isHoldingDown = true;
        holdDownTimer = holdDownTime;
    }
}

void SelectionGroupTaskUI::OnFrame() {
    if (!isHoldingDown) {
        return;
    }
    holdDownTimer -= Engine::Time::RealDelta();
    if (holdDownTimer > 0) {
        return;
    }
    isHoldingDown = false;
    const Ref<ISelectionGroup> group = Attributes().group;
    if (!group) {
        return;
    }
    if (selectionMgr->Count() > 0 || group->Entities().empty()) {
        group->Update(SelectionGroupAction::append, false);
    } else {
        group->Update(SelectionGroupAction::reset, false);
    }
}

void SelectionGroupUIHandler::Describe(Engine::Class<SelectionGroupUIHandler>& type) {
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("panel", &SelectionGroupUIHandler::panel);
    type.Field("taskData", &SelectionGroupUIHandler::taskData);
    type.Field("hideOnEmpty", &SelectionGroupUIHandler::hideOnEmpty);
}

void SelectionGroupUIHandler::OnInit() {
    selectionGroupHandler = gameMgr->GetService<ISelectionGroupHandler>();
    const IGameUITextDisplayManager* texts = gameMgr->GetService<IGameUITextDisplayManager>();
    if (!logger->RequireValid(
            selectionGroupHandler,
            Format("[{0}] No service of type 'ISelectionGroupHandler' has been found! It is "
                   "required for this component",
                   ClassName()),
            this) ||
        !logger->RequireValid(panel, Format("[{0}] The 'Panel' field must be assigned!", ClassName()),
                              this)) {
        return;
    }
    for (ISelectionGroup* group : selectionGroupHandler->Groups()) {
        group->GroupUpdated.Subscribe(this, &SelectionGroupUIHandler::HandleGroupUpdated);
        subscribedGroups.emplace_back(group);
    }
    if (std::string tooltip; texts && texts->SelectionGroupToTooltip(taskData.description, tooltip)) {
        taskData.description = std::move(tooltip);
    }
    Show();
    if (hideOnEmpty) {
        Hide();
    }
}

void SelectionGroupUIHandler::Show() {
    Hide();
    for (ISelectionGroup* group : selectionGroupHandler->Groups()) {
        TakeFree(tasks, &panel->Object()).Reload({taskData, group});
    }
    panel->Object().SetActive(true);
}

void SelectionGroupUIHandler::Show(ISelectionGroup& group) {
    const auto held = std::ranges::find_if(
        tasks, [&](const auto& task) { return task && task->Attributes().group == &group; });
    ITaskUI<SelectionGroupUIAttributes>& task =
        held != tasks.end() ? **held : TakeFree(tasks, &panel->Object());
    task.Reload({taskData, &group});
}

void SelectionGroupUIHandler::Hide(const ISelectionGroup& group) {
    const auto held = std::ranges::find_if(
        tasks, [&](const auto& task) { return task && task->Attributes().group == &group; });
    if (held != tasks.end() && (*held)->IsEnabled()) {
        (*held)->Disable();
    }
}

void SelectionGroupUIHandler::HandleGroupUpdated(ISelectionGroup& group) {
    if (hideOnEmpty && group.Entities().empty()) {
        Hide(group);
    } else {
        Show(group);
    }
}

void SelectionGroupUIHandler::Disable() {
    for (const Ref<ISelectionGroup>& group : subscribedGroups) {
        if (group) {
            group->GroupUpdated.Unsubscribe(this, &SelectionGroupUIHandler::HandleGroupUpdated);
        }
    }
    subscribedGroups.clear();
    if (panel) {
        Hide();
    }
}

} // namespace Warloom
