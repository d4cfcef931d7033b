#pragma once

#include "warloom/selection/contracts/ISelectionGroup.h"
#include "warloom/selection/tasks/BaseTaskPanelUIHandler.h"
#include "warloom/selection/tasks/BaseTaskUI.h"

namespace Engine {
class GridLayout;
class Text;
} // namespace Engine

namespace Warloom {

class IGameUITextDisplayManager;
class ISelectionGroupHandler;

struct SelectionGroupUIData {
    static void Describe(Engine::Class<SelectionGroupUIData>& type);

    bool tooltipEnabled = true;
    std::string description = "Right click to deselect\nLeft click to select";
};

struct SelectionGroupUIAttributes {
    SelectionGroupUIData data{};
    Ref<ISelectionGroup> group{};
};

/// The button of one selection group: a left click recalls it, a right click stores the selection into an
/// empty group or clears a full one, and holding it for a second adds the selection to it.
class SelectionGroupTaskUI final : public BaseTaskUI<SelectionGroupUIAttributes> {
public:
    static void Describe(Engine::Class<SelectionGroupTaskUI>& type);

    static constexpr float holdDownTime = 1; ///< Seconds, not slowed by the match's speed.

private:
    [[nodiscard]] Engine::Sprite Icon() const override;
    [[nodiscard]] Color IconColor() const override { return Color(1, 1, 1, 1); }
    [[nodiscard]] bool IsTooltipEnabled() const override { return Attributes().data.tooltipEnabled; }
    [[nodiscard]] std::string TooltipDescription() const override { return Attributes().data.description; }
    [[nodiscard]] bool HideButtonOnDisable() const override { return true; }

    void OnInit() override;
    void OnDisabled() override;
    void OnReload() override;
    void OnClickWith(Engine::PointerButton clickType) override;
    void OnPressed() override;
    void OnReleased() override { isHoldingDown = false; }
    void OnFrame() override;

    Ref<Engine::Text> label;
    bool enableHoldDownInteraction = false;
    float holdDownTimer = 0;
    bool isHoldingDown = false;
};

/// One button for each selection group, with the size of the group.
class SelectionGroupUIHandler final : public BaseTaskPanelUIHandler<SelectionGroupUIAttributes> {
public:
    static void Describe(Engine::Class<SelectionGroupUIHandler>& type);

    void Show();
    void Show(ISelectionGroup& group);
    void Hide() { DisableAll(tasks); }
    void Hide(const ISelectionGroup& group);

private:
    void OnInit() override;
    void OnDestroy() override { Disable(); }
    /// Also lets go of the groups, whose updates would otherwise reach destroyed buttons.
    void Disable();
    void HandleGroupUpdated(ISelectionGroup& group);

    Ref<Engine::GridLayout> panel;
    SelectionGroupUIData taskData;
    bool hideOnEmpty = true;

    TaskList tasks;
    ISelectionGroupHandler* selectionGroupHandler = nullptr;
    std::vector<Ref<ISelectionGroup>> subscribedGroups;
};

} // namespace Warloom
