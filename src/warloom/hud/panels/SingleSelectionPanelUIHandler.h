#pragma once

#include "warloom/entities/contracts/EntityTargetPicker.h"
#include "warloom/match/contracts/IGameService.h"
#include "warloom/selection/tasks/BaseTaskUI.h"
#include "warloom/selection/tasks/ProgressBarUI.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Warloom {

class IDropOffSource;
class IEntityWorkerManager;
class IGameUITextDisplayManager;
struct HealthUpdateArgs;
template <class T> struct EntityEventArgs;

struct DropOffResourceTaskUIAttributes {
    Ref<ResourceTypeInfo> resourceType{};
    Ref<IDropOffSource> dropOffSource{};
    Color maxCapacityColor{};
};

/// What a collecting unit carries of one resource, against what it can carry.
class DropOffResourceTaskUI final : public BaseTaskUI<DropOffResourceTaskUIAttributes> {
public:
    static void Describe(Engine::Class<DropOffResourceTaskUI>& type);

    void UpdateAmountText();

private:
    [[nodiscard]] Engine::Sprite Icon() const override;
    [[nodiscard]] Color IconColor() const override { return Color(1, 1, 1, 1); }
    [[nodiscard]] bool IsTooltipEnabled() const override { return false; }
    [[nodiscard]] std::string TooltipDescription() const override { return {}; }

    void OnDisabled() override;
    void OnPreReload() override;
    void OnReload() override;
    void HandleCollectedResourcesUpdated() { UpdateAmountText(); }

    Ref<Engine::Text> amountTextUI;
};

/// The settings of the carried resources in the single selection panel.
struct SingleSelectionDropOffResourceUI {
    static void Describe(Engine::Class<SingleSelectionDropOffResourceUI>& type);

    EntityTargetPicker entityPicker;
    Ref<SceneObject> panel;                  ///< A layout, under which the elements go.
    Ref<DropOffResourceTaskUI> taskTemplate; ///< `template` in content.
    std::vector<Ref<ResourceTypeInfo>> allowedResourceTypes;
    Color maxCapacityColor{1, 0, 0, 1};
};

/// Describes the one selected entity, or the one squad that is selected as a whole.
class SingleSelectionPanelUIHandler final : public virtual IPreRunGameService {
public:
    static void Describe(Engine::Class<SingleSelectionPanelUIHandler>& type);

    void Init(IGameManager& manager) override;
    /// Lets go of the selection events. Nothing calls it but the scene's wiring.
    void Disable();

private:
    void Show(IEntity* entity);
    void ShowSquad(IUnitSquad* squad);
    void Hide();
    void ShowHealthUI(const IEntity& entity);
    void HideHealthUI();
    void ShowSquadHealthUI(const IUnitSquad& squad);
    void ShowHealthValues(int current, int maximum);
    void ShowWorkerUI();
    void HideWorkerUI();
    void ShowDropOffResources(IEntity& entity);
    void HideDropOffResources();
    /// The name, description and icon of an entity; for a squad, the name with its count.
    void ShowIdentity(const IEntity& entity, const IUnitSquad* squad);

    void HandleEntitySelectionUpdate();
    void HandleUnitSquadSelectionUpdate(IUnitSquad& squad);
    void HandleSquadUpdated(IUnitSquad& squad);
    void HandleSquadHealthUpdated(IUnitSquad& squad, const HealthUpdateArgs& /*args*/) {
        ShowSquadHealthUI(squad);
    }
    void HandleEntityHealthUpdated(IEntity& entity, const HealthUpdateArgs& /*args*/) {
        ShowHealthUI(entity);
    }
    void HandleWorkerAdded(IEntity& /*entity*/, const EntityEventArgs<IUnit>& /*args*/) { ShowWorkerUI(); }
    void HandleWorkerRemoved(IEntity& /*entity*/, const EntityEventArgs<IUnit>& /*args*/) { ShowWorkerUI(); }
    void UnsubscribeEntity();
    void UnsubscribeSquad();

    Ref<SceneObject> panel;
    Ref<Engine::Image> icon;
    Ref<Engine::Text> nameUIText;
    Ref<Engine::Text> descriptionUIText;
    Ref<Engine::Text> workersUIText;
    EntityTargetPicker showWorkersEntityPicker;
    Ref<Engine::Text> healthUIText;
    ProgressBarUI healthBar;
    SingleSelectionDropOffResourceUI dropOffResourcePanel;

    bool dropOffResourcePanelEnabled = false;
    OrderedMap<Ref<ResourceTypeInfo>, Ref<DropOffResourceTaskUI>> dropOffResourceTasks;
    Ref<IEntity> currEntity;
    Ref<IEntityWorkerManager> currWorkerMgr;
    Ref<IUnitSquad> currSquad;

    IGameManager* gameMgr = nullptr;
    ISelectionManager* selectionMgr = nullptr;
    IGlobalEventPublisher* globalEvent = nullptr;
    const IGameUITextDisplayManager* textDisplayer = nullptr;
};

} // namespace Warloom
