#pragma once

#include "warloom/hud/contracts/IGameUIManager.h"

namespace Warloom {

/// Keeps the claims on the pointer. Services may claim before its Init.
class GameUIManager final : public virtual IGameUIManager {
public:
    using IGameUIManager::DeprioritizeServiceUI;
    using IGameUIManager::HasPriority;
    using IGameUIManager::PrioritizeServiceUI;

    void Init(IGameManager& /*gameMgr*/) override {}

    [[nodiscard]] bool HasPriority(const UIPriority& testPriority) const override;
    bool PrioritizeServiceUI(const UIPriority& newPriority) override;
    bool DeprioritizeServiceUI(const UIPriority& removedPriority) override;

private:
    std::vector<UIPriority> priorityUIServices; ///< The newest first.
};

} // namespace Warloom
