#pragma once

#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/tasks/LockableTaskUI.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Warloom {

class IGameControlsManager;

/// A command button. A click, or its key, hands its task back to the components that offer it.
class EntityComponentTaskUI final : public LockableTaskUI<EntityComponentTaskUIAttributes> {
public:
    static void Describe(Engine::Class<EntityComponentTaskUI>& type);

private:
    [[nodiscard]] std::string TooltipDescription() const override;

    void OnInit() override;
    void OnDisabled() override;
    void OnReload() override;
    void OnClick() override;
    void OnFrame() override;

    Ref<Engine::Text> controlLabel; ///< Shows the task's key.

    IGameControlsManager* controls = nullptr;
};

} // namespace Warloom
