/*
 * Mirrors the queue of the single selected entity in a row of reusable slots. Selection changes,
 * reload requests and resource updates all lead to Show, which reads the whole queue afresh, so no
 * handler has to track what changed. Slot i always takes entry i, and the slots beyond the last
 * entry are disabled.
 */
#include "warloom/selection/tasks/PendingTaskPanelUIHandler.h"

#include "engine/ui/layout/GridLayout.h"
#include "warloom/entities/contracts/IEntity.h"
#include "warloom/entities/contracts/IPendingTasksHandler.h"
#include "warloom/match/helpers/WarloomHelper.h"

namespace Warloom {

void PendingTaskPanelUIHandler::Describe(Engine::Class<PendingTaskPanelUIHandler>& type) {
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("panel", &PendingTaskPanelUIHandler::panel).Required();
    type.Field("preCreatedAmount", &PendingTaskPanelUIHandler::preCreatedAmount);
}

void PendingTaskPanelUIHandler::OnInit() {
    using Self = PendingTaskPanelUIHandler;
    // The slots are made up front, before an event can ask for them.
    CreateSlots(preCreatedAmount);
    globalEvent->EntityComponentPendingTaskUIReloadRequestGlobal.Subscribe(this, &Self::HandleReloadRequest);
    globalEvent->FactionSlotResourceAmountUpdatedGlobal.Subscribe(this, &Self::HandleResourceAmountUpdated);
    globalEvent->EntitySelectedGlobal.Subscribe(this, &Self::HandleSelectionChanged);
    globalEvent->EntityDeselectedGlobal.Subscribe(this, &Self::HandleSelectionChanged);
}

void PendingTaskPanelUIHandler::CreateSlots(std::ptrdiff_t amount) {
    // Only ever grows the list: with 6 slots, a queue of 8 adds two and a later queue of 3 adds
    // none. The signed comparison makes a negative amount create nothing.
    while (std::ssize(tasks) < amount) {
        Create(tasks, &panel->Object());
    }
}

void PendingTaskPanelUIHandler::Show() {
    const IEntity* entity = selectionMgr->GetSingleSelectedEntity(EntityType::all, true);
    IPendingTasksHandler* queue = entity ? entity->GetPendingTasksHandler() : nullptr;
    std::span<const EntityComponentPendingTaskUIAttributes> entries;
    // No entity, no queue or a refused request all end in an empty list, which lets the loop below
    // clear the panel.
    if (!queue || !queue->OnPendingTaskUIRequest(entries)) {
        entries = {};
    }
    CreateSlots(std::ssize(entries));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i < entries.size()) {
            tasks[i]->Reload(entries[i]);
        } else if (tasks[i]->IsEnabled()) {
            tasks[i]->Disable();
        }
    }
}

// Serves both selecting and deselecting. Adding a second entity of the local player hides the
// panel, as neither is then selected alone; an event about another faction's entity that is not
// the sole selection leaves it as it is.
void PendingTaskPanelUIHandler::HandleSelectionChanged(IEntity& entity) {
    if (selectionMgr->IsSelectedOnly(&entity, true)) {
        Show();
    } else if (WarloomHelper::IsLocalPlayerFaction(&entity)) {
        Hide();
    }
}

void PendingTaskPanelUIHandler::HandleReloadRequest(IEntity& entity) {
    if (selectionMgr->IsSelectedOnly(&entity, true)) {
        Show();
    }
}

void PendingTaskPanelUIHandler::HandleResourceAmountUpdated(IFactionSlot& slot) {
    // Other factions' resources change too, and those updates would only rebuild the panel for
    // nothing.
    if (WarloomHelper::IsLocalPlayerFaction(&slot)) {
        Show();
    }
}

} // namespace Warloom
