/*
 * Declares the publisher through which entities, components and the match raise global events;
 * requests to reload pending task UI get through only after Init, while the other raisers do not
 * need it.
 */
#pragma once

#include "warloom/match/contracts/IGlobalEventPublisher.h"

namespace Warloom {

class GlobalEventPublisher final : public virtual IGlobalEventPublisher {
public:
    void Init(IGameManager& gameMgr) override;

    void RaiseGameStateUpdatedGlobal() override;
    void RaiseEntitySelectedGlobal(IEntity& sender, const EntitySelectionEventArgs& args) override;
    void RaiseEntityDeselectedGlobal(IEntity& sender) override;
    void RaiseEntityComponentPendingTaskUIReloadRequestGlobal(IEntity& sender,
                                                              TaskUIReloadEventArgs args) override;
    void RaiseEntityComponentTaskUIReloadRequestGlobal(IEntityComponent& sender,
                                                       TaskUIReloadEventArgs args) override;

private:
    // Null until Init has run, and not owned.
    ISelectionManager* selectionMgr = nullptr;
};

} // namespace Warloom
