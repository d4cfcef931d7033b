#pragma once

#include "warloom/selection/contracts/EntityComponentPendingTaskUIAttributes.h"
#include "warloom/selection/tasks/LockableTaskUI.h"
#include "warloom/selection/tasks/ProgressBarUI.h"

namespace Warloom {

/// One entry of a production queue. A click cancels it, deliberately also while it looks locked.
class EntityComponentPendingTaskUI final : public LockableTaskUI<EntityComponentPendingTaskUIAttributes> {
public:
    static void Describe(Engine::Class<EntityComponentPendingTaskUI>& type);

private:
    void OnInit() override { progressBar.Init(*gameMgr); }
    void OnDisabled() override { progressBar.Toggle(false); }
    void OnReload() override;
    void OnClick() override;
    // Late, so that a reload in this frame does not show as an empty bar.
    void OnLateFrame() override;

    ProgressBarUI progressBar;
};

} // namespace Warloom
