#pragma once

#include "warloom/selection/contracts/EntityComponentTaskUIAttributes.h"
#include "warloom/selection/tasks/LockableTaskUI.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Warloom {

class IGameControlsManager;
class IResourceManager;

/// A command button. A click, or its key, hands its task back to the components that offer it. It shows what
/// the task costs on its face, so that a player on a touch screen sees it without the tooltip, in red while
/// the faction cannot pay it.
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
    /// Fills the cost's icons and amounts, and hides those that the task does not need.
    void ShowCost();
    /// Red for each amount that the faction does not have now.
    void TintCost();

    Ref<Engine::Text> controlLabel;            ///< Shows the task's key.
    Ref<SceneObject> costPanel;                ///< Holds the cost; hidden for a task that costs nothing.
    std::vector<Ref<Engine::Image>> costIcons; ///< One a resource type, in the order of the task's cost.
    std::vector<Ref<Engine::Text>> costAmounts;
    Color costColor = Color::White;
    Color missingCostColor = Color::Red;

    IGameControlsManager* controls = nullptr;
    const IResourceManager* resources = nullptr;
    std::vector<ResourceInput> shownCost; ///< The inputs that the icons and amounts show, in their order.
};

} // namespace Warloom
