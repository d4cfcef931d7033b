#pragma once

#include "warloom/selection/contracts/ISelectionGroupHandler.h"
#include "warloom/selection/keys/SelectionGroup.h"

namespace Warloom {

/// Holds the selection groups. A group's key recalls it, or edits it while one of the four keys here is held.
class SelectionGroupHandler final : public virtual ISelectionGroupHandler {
public:
    static void Describe(Engine::Class<SelectionGroupHandler>& type);

    void Init(IGameManager& gameMgr) override;

    [[nodiscard]] bool IsActive() const override { return isActive && assignKey; }
    [[nodiscard]] std::vector<ISelectionGroup*> Groups() override;

private:
    void OnFrame() override;

    [[nodiscard]] SelectionGroupAction HeldAction() const;

    bool isActive = true;
    Ref<ControlType> assignKey;
    Ref<ControlType> appendKey;
    Ref<ControlType> substractKey;
    Ref<ControlType> resetKey;
    std::vector<SelectionGroup> groups;

    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
