#pragma once

#include "warloom/match/contracts/FactionTypeInfo.h"
#include "warloom/selection/tasks/BaseTaskPanelUIHandler.h"
#include "warloom/selection/tasks/BaseTaskUI.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Warloom {

class IFactionResourceHandler;

struct ResourceTaskUIAttributes {
    Ref<IFactionResourceHandler> resourceHandler{};
    bool tooltipEnabled = false;
    std::string tooltipText;
    Color maxCapacityColor{};
    bool displayCollectorCount = false;
};

/// One resource of the local faction: its amount (and capacity) and who produces it. A click selects the
/// producers.
class ResourceTaskUI final : public BaseTaskUI<ResourceTaskUIAttributes> {
public:
    static void Describe(Engine::Class<ResourceTaskUI>& type);

    void UpdateAmountText();
    void UpdateCollectorsText();

private:
    [[nodiscard]] Engine::Sprite Icon() const override;
    [[nodiscard]] Color IconColor() const override { return Color(1, 1, 1, 1); }
    [[nodiscard]] bool IsTooltipEnabled() const override { return Attributes().tooltipEnabled; }
    [[nodiscard]] std::string TooltipDescription() const override { return Attributes().tooltipText; }

    void OnDisabled() override { Unsubscribe(); }
    void OnPreReload() override { Unsubscribe(); }
    void OnReload() override;
    void OnClick() override;
    void Unsubscribe();
    void HandleResourceAmountUpdated() { UpdateAmountText(); }
    void HandleResourceProducersUpdated() { UpdateCollectorsText(); }

    Ref<Engine::Text> amountTextUI;
    Ref<Engine::Text> collectorsTextUI;
};

/// The resource bar: a button for each configured resource type of the local faction.
class ResourcePanelUIHandler final : public BaseTaskPanelUIHandler<ResourceTaskUIAttributes> {
public:
    struct ResourceUIData {
        static void Describe(Engine::Class<ResourceUIData>& type);

        Ref<ResourceTypeInfo> type;
        bool displayCollectorCount = false;
        FactionTypeTargetPicker allowedUIFactionTypes;
    };

    static void Describe(Engine::Class<ResourcePanelUIHandler>& type);

private:
    void OnInit() override;

    std::vector<ResourceUIData> data;
    Ref<SceneObject> panel;
    bool resourceDescriptionAsTooltip = true;
    Color maxCapacityColor{1, 0, 0, 1};

    TaskList activeTasks;
};

} // namespace Warloom
