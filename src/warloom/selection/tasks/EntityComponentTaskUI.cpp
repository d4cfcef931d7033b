#include "warloom/selection/tasks/EntityComponentTaskUI.h"

#include "engine/ui/Text.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"

namespace Warloom {

void EntityComponentTaskUI::Describe(Engine::Class<EntityComponentTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("controlLabel", &EntityComponentTaskUI::controlLabel);
}

std::string EntityComponentTaskUI::TooltipDescription() const {
    return Attributes().tooltipText.empty() ? Attributes().data.description : Attributes().tooltipText;
}

void EntityComponentTaskUI::OnInit() {
    controls = gameMgr->GetService<IGameControlsManager>();
}

void EntityComponentTaskUI::OnDisabled() {
    if (controlLabel) {
        controlLabel->SetEnabled(false);
    }
}

void EntityComponentTaskUI::OnReload() {
    if (!controlLabel) {
        return;
    }
    const ControlType* control = Attributes().data.controlType;
    controlLabel->SetEnabled(control != nullptr);
    if (control) {
        controlLabel->SetText(Engine::ToText(controls->GetCurrentKeyCode(control)));
    }
}

void EntityComponentTaskUI::OnFrame() {
    if (controls && controls->GetUp(Attributes().data.controlType)) {
        OnClick();
    }
}

void EntityComponentTaskUI::OnClick() {
    // Copies, because a click that spends resources rebuilds the panel under our feet.
    const EntityComponentTaskUIAttributes task = Attributes();
    if (task.locked || !task.sourceTracker) {
        return;
    }
    for (IEntityComponent* component : task.sourceTracker->EntityComponents()) {
        if (component) {
            component->OnTaskUIClick(task);
        }
        if (task.launchOnce) {
            break;
        }
    }
    if (task.data.hideTooltipOnClick) {
        HideTaskTooltip();
    }
}

} // namespace Warloom
