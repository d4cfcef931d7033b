#pragma once

#include "warloom/selection/tasks/BaseTaskPanelUIHandler.h"
#include "warloom/selection/tasks/BaseTaskUI.h"
#include "warloom/selection/tasks/ProgressBarUI.h"

namespace Engine {
class GridLayout;
class Text;
} // namespace Engine

namespace Warloom {

struct HealthUpdateArgs;

struct MultipleSelectionTaskUIData {
    static void Describe(Engine::Class<MultipleSelectionTaskUIData>& type);

    bool tooltipEnabled = true;
    std::string description = "Deselect";
};

/// One button's share of the selection: an entity, a whole squad, or all the entities of one code.
struct MultipleSelectionUIElement {
    bool isSquad = false;
    std::vector<Ref<IEntity>> entities;
};

struct MultipleSelectionTaskUIAttributes {
    MultipleSelectionTaskUIData data{};
    MultipleSelectionUIElement selectedElement{};
};

/// A button of the multiple selection panel: a health bar for one entity or a squad, else a count.
class MultipleSelectionTaskUI final : public BaseTaskUI<MultipleSelectionTaskUIAttributes> {
public:
    static void Describe(Engine::Class<MultipleSelectionTaskUI>& type);

private:
    [[nodiscard]] Engine::Sprite Icon() const override;
    [[nodiscard]] Color IconColor() const override { return Color(1, 1, 1, 1); }
    [[nodiscard]] bool IsTooltipEnabled() const override { return Attributes().data.tooltipEnabled; }
    [[nodiscard]] std::string TooltipDescription() const override { return Attributes().data.description; }

    void OnInit() override;
    void OnDisabled() override;
    void OnReload() override;
    void OnClick() override;

    void HandleSelectedEntityHealthUpdated(IEntity& entity, const HealthUpdateArgs& /*args*/);
    void HandleSelectedSquadHealthUpdated(IUnitSquad& squad, const HealthUpdateArgs& /*args*/);
    void SetLabel(bool enabled, int value = 0);

    int count = 0;
    ProgressBarUI progressBar;
    Ref<Engine::Text> label;
    Ref<IUnitSquad> currSquad;
    Ref<IEntity> currEntity;
};

/// Shown while two or more entities are selected: a button for each entity and each whole squad, or, for a
/// large selection, for each code.
class MultipleSelectionTaskPanelUIHandler final
    : public BaseTaskPanelUIHandler<MultipleSelectionTaskUIAttributes> {
public:
    static void Describe(Engine::Class<MultipleSelectionTaskPanelUIHandler>& type);

    void Show();
    void Hide() { DisableAll(tasks); }

private:
    void OnInit() override;
    void OnDestroy() override;

    void HandleEntitySelectionUpdate(IEntity& entity);
    void HandleUnitSquadSelectionUpdate();

    Ref<Engine::GridLayout> panel;
    MultipleSelectionTaskUIData taskData;
    int entityTypeSelectionTaskThreshold = 10;
    int preCreateAmount = 10;

    TaskList tasks;
};

} // namespace Warloom
