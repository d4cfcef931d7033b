#pragma once

#include "warloom/selection/contracts/EntityComponentPendingTaskUIAttributes.h"
#include "warloom/selection/tasks/BaseTaskPanelUIHandler.h"

namespace Engine {
class GridLayout;
} // namespace Engine

namespace Warloom {

/// The production queue of the one entity that the local player has selected.
class PendingTaskPanelUIHandler final
    : public BaseTaskPanelUIHandler<EntityComponentPendingTaskUIAttributes> {
public:
    static void Describe(Engine::Class<PendingTaskPanelUIHandler>& type);

    void Show();
    void Hide() { DisableAll(tasks); }

private:
    void OnInit() override;

    /// Deliberately, deselecting the second of two entities leaves the panel hidden until the next refresh.
    void HandleSelectionChanged(IEntity& entity);
    void HandleReloadRequest(IEntity& entity);
    void HandleResourceAmountUpdated(IFactionSlot& slot);
    void CreateSlots(std::ptrdiff_t amount);

    Ref<Engine::GridLayout> panel;
    int preCreatedAmount = 6;

    TaskList tasks; ///< In queue order; those in use come first.
};

} // namespace Warloom
