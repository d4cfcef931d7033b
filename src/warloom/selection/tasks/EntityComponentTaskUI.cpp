/*
 * Drives a command button: a reload puts the task's cost and key on its face, and each frame
 * refreshes the cost's colours and listens for the key. Pointer and key both end in OnClick, which
 * passes the task to the components held by its tracker. ShowCost chooses the inputs to display
 * and stores them in shownCost, and TintCost relies on that list matching the icons and amounts by
 * index.
 */
#include "warloom/selection/tasks/EntityComponentTaskUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IEntityComponent.h"
#include "warloom/match/contracts/ControlType.h"
#include "warloom/match/contracts/IGameControlsManager.h"

namespace Warloom {

void EntityComponentTaskUI::Describe(Engine::Class<EntityComponentTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("controlLabel", &EntityComponentTaskUI::controlLabel);
    type.Field("costPanel", &EntityComponentTaskUI::costPanel);
    type.Field("costIcons", &EntityComponentTaskUI::costIcons);
    type.Field("costAmounts", &EntityComponentTaskUI::costAmounts);
    type.Field("costColor", &EntityComponentTaskUI::costColor);
    type.Field("missingCostColor", &EntityComponentTaskUI::missingCostColor);
}

// A text supplied with the attributes wins over the description in the task's data.
std::string EntityComponentTaskUI::TooltipDescription() const {
    return Attributes().tooltipText.empty() ? Attributes().data.description : Attributes().tooltipText;
}

void EntityComponentTaskUI::OnInit() {
    controls = gameMgr->GetService<IGameControlsManager>();
    resources = gameMgr->GetService<IResourceManager>();
}

void EntityComponentTaskUI::OnDisabled() {
    if (controlLabel) {
        controlLabel->SetEnabled(false);
    }
    // With the list empty, TintCost has nothing left to colour until the next reload.
    shownCost.clear();
    if (costPanel) {
        costPanel->SetActive(false);
    }
}

// Filters the cost first and lays it out second, so skipped inputs leave no gaps. With three
// amount fields and inputs of 50, 0 and 20, the first two fields show 50 and 20 and the third is
// hidden.
void EntityComponentTaskUI::ShowCost() {
    shownCost.clear();
    for (const ResourceInput& input : Attributes().requiredResources) {
        // A population slot is room rather than a price: the tooltip lists it, and the face keeps its room
        // for what is paid.
        if (input.type && input.value.amount > 0 && !input.nonConsumable &&
            !input.type->HasCapacityOfType(ResourceCapacityType::slotBased) &&
            shownCost.size() < costAmounts.size()) {
            shownCost.push_back(input);
        }
    }
    if (costPanel) {
        costPanel->SetActive(!shownCost.empty());
    }
    // Runs over all the fields, not just the used ones, to hide what an earlier task left visible.
    // The number of amount fields sets the limit; icons may be fewer or unset.
    for (std::size_t i = 0; i < costAmounts.size(); ++i) {
        const bool shown = i < shownCost.size();
        if (costAmounts[i]) {
            costAmounts[i]->Object().SetActive(shown);
            if (shown) {
                costAmounts[i]->SetText(Engine::ToText(shownCost[i].value.amount));
            }
        }
        if (i < costIcons.size() && costIcons[i]) {
            costIcons[i]->Object().SetActive(shown);
            if (shown) {
                costIcons[i]->SetSprite(shownCost[i].type->Icon());
            }
        }
    }
    TintCost();
}

void EntityComponentTaskUI::TintCost() {
    for (std::size_t i = 0; i < shownCost.size(); ++i) {
        if (costAmounts[i]) {
            // Each input is tested on its own, so one missing resource turns only its own amount
            // to the missing colour. Without a resource manager everything counts as affordable.
            const bool affordable =
                !resources || resources->HasResources(shownCost[i], Attributes().factionID);
            costAmounts[i]->SetColor(affordable ? costColor : missingCostColor);
        }
    }
}

void EntityComponentTaskUI::OnReload() {
    ShowCost();
    // The label is optional, but the cost has to be shown either way, hence the return only here.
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
    TintCost(); // The stock changes without a reload; setting the colour that is there costs nothing.
    if (controls && controls->GetUp(Attributes().data.controlType)) {
        OnClick();
    }
}

void EntityComponentTaskUI::OnClick() {
    // Copies, because a click that spends resources rebuilds the panel under our feet.
    const EntityComponentTaskUIAttributes task = Attributes();
    // The lock is tested here as well as in the button's look, because the key reaches this method
    // without passing through the pointer handler.
    if (task.locked || !task.sourceTracker) {
        return;
    }
    // The tracker returns a fresh list, so a click that changes the tracker does not disturb the
    // loop. An entry can still turn null along the way, which the test inside covers.
    for (IEntityComponent* component : task.sourceTracker->EntityComponents()) {
        if (component) {
            component->OnTaskUIClick(task);
        }
        // With launchOnce the first component alone gets the click; otherwise all of them do, in
        // the tracker's order.
        if (task.launchOnce) {
            break;
        }
    }
    if (task.data.hideTooltipOnClick) {
        HideTaskTooltip();
    }
}

} // namespace Warloom
