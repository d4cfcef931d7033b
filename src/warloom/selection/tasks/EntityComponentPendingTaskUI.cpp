/*
 * Draws one queue entry with a progress bar that a reload empties and that then follows the
 * queue's timer, while a click cancels the entry through its handler.
 */
#include "warloom/selection/tasks/EntityComponentPendingTaskUI.h"

#include "warloom/entities/contracts/IPendingTasksHandler.h"

namespace Warloom {

void EntityComponentPendingTaskUI::Describe(Engine::Class<EntityComponentPendingTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("progressBar", &EntityComponentPendingTaskUI::progressBar);
}

void EntityComponentPendingTaskUI::OnReload() {
    progressBar.Toggle(true);
    progressBar.Update(0);
}

void EntityComponentPendingTaskUI::OnLateFrame() {
    const auto& [queueIndex, handler] = Attributes().pendingData;
    // Only the entry at the head of the queue advances; those behind it keep the empty bar from
    // OnReload.
    if (handler && queueIndex == 0) {
        const float duration = Attributes().data.reloadTime;
        // The timer counts down: with a reloadTime of 8 and 2 left, the bar shows 1 - 2 / 8 =
        // 0.75. A duration of zero would divide by zero, so it shows a full bar.
        progressBar.Update(duration > 0 ? 1 - handler->QueueTimerValue() / duration : 1);
    }
}

void EntityComponentPendingTaskUI::OnClick() {
    // Copied by value, and the tooltip flag read early, because cancelling may reload this element
    // with another entry.
    const auto [queueIndex, handler] = Attributes().pendingData;
    const bool hidesTooltip = Attributes().data.hideTooltipOnClick;
    if (handler) {
        handler->CancelByQueueID(queueIndex);
    }
    if (hidesTooltip) {
        HideTaskTooltip();
    }
}

} // namespace Warloom
