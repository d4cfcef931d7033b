/*
 * Gives a task button its icon, its clickable state and its tooltip. InitButton has to succeed
 * first, because it sets the bus, and a bus that is set is what marks the button as ready.
 * ShowButton then pulls the icon, colour and tooltip text from the derived class, while building
 * placement events only switch whether the button can be clicked.
 */
#include "warloom/selection/tasks/TaskButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "warloom/construction/contracts/IBuildingPlacementHandler.h"
#include "warloom/entities/contracts/IBuilding.h"
#include "warloom/match/contracts/IGameLoggingService.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/ISelectionManager.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {

void TaskButton::Describe(Engine::Class<TaskButton>& type) {
    type.Field("image", &TaskButton::image);
    type.Field("tooltipDisplayType", &TaskButton::tooltipDisplayType);
}

bool TaskButton::InitButton(IGameManager& gameMgr) {
    button = GetComponent<Engine::Button>();
    IGameLoggingService& logger = *gameMgr.GetService<IGameLoggingService>();
    if (!logger.RequireValid(image, Format("[{0}] The 'Image' field must be assigned!", ClassName()), this) ||
        !logger.RequireValid(button,
                             Format("[{0}] This component must be attached to a game object that has a "
                                    "'Button' component attached to it!",
                                    ClassName()),
                             this)) {
        return false;
    }
    // Drops the click handlers added so far, so a derived class has to subscribe its own after
    // InitButton, not before.
    button->Clicked.Clear();
    selectionMgr = gameMgr.GetService<ISelectionManager>();
    selector = gameMgr.GetService<ISelector>();
    bus = gameMgr.GetService<IGlobalEventPublisher>();
    // Subscribed only after both checks, so the two handlers can use the button without testing it
    // for null.
    bus->BuildingPlacementStartGlobal.Subscribe(this, &TaskButton::HandleBuildingPlacementStartGlobal);
    bus->BuildingPlacementResetGlobal.Subscribe(this, &TaskButton::HandleBuildingPlacementResetGlobal);
    return true;
}

bool TaskButton::TakesClicks() const {
    return IsButtonReady() && button->IsUsable();
}

void TaskButton::ShowButton() {
    image->SetSprite(Icon());
    image->SetColor(IconColor());
    ToggleUI(true);
    // An open tooltip is raised again, so that its text follows the task when the button is
    // refreshed under the pointer.
    if (isCurrentTooltipSource) {
        bus->RaiseShowTooltipGlobal(*this, {MessageType::info, TooltipDescription()});
    }
}

void TaskButton::ToggleUI(bool enable) {
    image->SetEnabled(enable);
    // Without HideButtonOnDisable only the icon goes; the button's frame stays in view but takes
    // no clicks.
    if (HideButtonOnDisable()) {
        button->SetEnabled(enable);
        if (Engine::Image* frame = button->GetImage()) {
            frame->SetEnabled(enable);
        }
    }
    button->SetInteractable(enable);
}

void TaskButton::HandleBuildingPlacementStartGlobal(IBuilding& building) {
    if (WarloomHelper::IsLocalPlayerFaction(&building)) {
        button->SetInteractable(false);
    }
}

void TaskButton::HandleBuildingPlacementResetGlobal(IBuildingPlacementHandler& handler) {
    // A button that is not enabled stays unclickable when placement ends; ShowButton makes it
    // clickable once it has a task again.
    if (IsEnabled() && WarloomHelper::IsLocalPlayerFaction(handler.GetFactionSlot())) {
        button->SetInteractable(true);
    }
}

TooltipDisplayType TaskButton::DisplayType() const {
    return Engine::Input::PointerIsTouch() ? TooltipDisplayType::pointerUpDown : tooltipDisplayType;
}

void TaskButton::OnPointerEnter(Engine::PointerEvent& /*event*/) {
    if (DisplayType() == TooltipDisplayType::pointerEnterExit) {
        DisplayTaskTooltip();
    }
}

void TaskButton::OnPointerExit(Engine::PointerEvent& /*event*/) {
    if (DisplayType() == TooltipDisplayType::pointerEnterExit) {
        HideTaskTooltip();
    }
}

void TaskButton::OnPointerDown(Engine::PointerEvent& /*event*/) {
    // Runs for either display type and without a test for readiness, so an override must not count
    // on InitButton having succeeded.
    OnPressed();
    if (DisplayType() == TooltipDisplayType::pointerUpDown) {
        DisplayTaskTooltip();
    }
}

void TaskButton::OnPointerUp(Engine::PointerEvent& /*event*/) {
    OnReleased();
    if (DisplayType() == TooltipDisplayType::pointerUpDown) {
        HideTaskTooltip();
    }
}

void TaskButton::DisplayTaskTooltip() {
    if (IsButtonReady() && IsEnabled() && IsTooltipEnabled()) {
        bus->RaiseShowTooltipGlobal(*this, {MessageType::info, TooltipDescription()});
        isCurrentTooltipSource = true;
    }
}

void TaskButton::HideTaskTooltip() {
    // Unlike showing, hiding does not ask whether the button is enabled, so a button that was
    // disabled while its tooltip was up can still take it down.
    if (IsButtonReady()) {
        bus->RaiseHideTooltipGlobal(*this);
        isCurrentTooltipSource = false;
    }
}

} // namespace Warloom
