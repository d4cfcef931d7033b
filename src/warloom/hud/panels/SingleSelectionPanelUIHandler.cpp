#include "warloom/hud/panels/SingleSelectionPanelUIHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "warloom/construction/contracts/IDropOffSource.h"
#include "warloom/construction/contracts/IEntityWorkerManager.h"
#include "warloom/construction/contracts/IUnitSquad.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/IGameManager.h"
#include "warloom/match/contracts/IGlobalEventPublisher.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void DropOffResourceTaskUI::Describe(Engine::Class<DropOffResourceTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("amountTextUI", &DropOffResourceTaskUI::amountTextUI);
}

Engine::Sprite DropOffResourceTaskUI::Icon() const {
    const ResourceTypeInfo* resourceType = Attributes().resourceType;
    return resourceType ? resourceType->Icon() : Engine::Sprite();
}

void DropOffResourceTaskUI::OnDisabled() {
    OnPreReload();
    if (amountTextUI) {
        amountTextUI->SetText("");
    }
}

void DropOffResourceTaskUI::OnPreReload() {
    if (IDropOffSource* source = Attributes().dropOffSource) {
        source->CollectedResourcesUpdated.Unsubscribe(
            this, &DropOffResourceTaskUI::HandleCollectedResourcesUpdated);
    }
}

void DropOffResourceTaskUI::OnReload() {
    if (IDropOffSource* source = Attributes().dropOffSource) {
        source->CollectedResourcesUpdated.Subscribe(this,
                                                    &DropOffResourceTaskUI::HandleCollectedResourcesUpdated);
    }
    UpdateAmountText();
}

void DropOffResourceTaskUI::UpdateAmountText() {
    const IDropOffSource* source = Attributes().dropOffSource;
    const ResourceTypeInfo* resourceType = Attributes().resourceType;
    if (!source || !resourceType) {
        return;
    }
    const int* carried = source->CollectedResources().Find(Attributes().resourceType);
    const int amount = carried ? *carried : 0;
    const int capacity = source->GetMaxCapacity(resourceType);
    if (amountTextUI) {
        amountTextUI->SetText(Format("{0}/{1}", amount, capacity));
    }
    if (Engine::Image* image = IconImage()) {
        image->SetColor(amount < capacity ? Color(1, 1, 1, 1) : Attributes().maxCapacityColor);
    }
}

void SingleSelectionDropOffResourceUI::Describe(Engine::Class<SingleSelectionDropOffResourceUI>& type) {
    using Self = SingleSelectionDropOffResourceUI;
    type.Field("entityPicker", &Self::entityPicker);
    type.Field("panel", &Self::panel);
    type.Field("template", &Self::taskTemplate);
    type.Field("allowedResourceTypes", &Self::allowedResourceTypes);
    type.Field("maxCapacityColor", &Self::maxCapacityColor);
}

void SingleSelectionPanelUIHandler::Describe(Engine::Class<SingleSelectionPanelUIHandler>& type) {
    using Self = SingleSelectionPanelUIHandler;
    type.Base<Engine::Component>();
    type.Field("panel", &Self::panel).Required();
    type.Field("icon", &Self::icon);
    type.Field("nameUIText", &Self::nameUIText);
    type.Field("descriptionUIText", &Self::descriptionUIText);
    type.Field("workersUIText", &Self::workersUIText);
    type.Field("showWorkersEntityPicker", &Self::showWorkersEntityPicker);
    type.Field("healthUIText", &Self::healthUIText);
    type.Field("healthBar", &Self::healthBar);
    type.Field("dropOffResourcePanel", &Self::dropOffResourcePanel);
    type.Action("Disable", &Self::Disable);
}

void SingleSelectionPanelUIHandler::Init(IGameManager& manager) {
    using Self = SingleSelectionPanelUIHandler;
    gameMgr = &manager;
    globalEvent = manager.GetService<IGlobalEventPublisher>();
    selectionMgr = manager.GetService<ISelectionManager>();
    textDisplayer = manager.GetService<IGameUITextDisplayManager>();
    Engine::Ui::LayOutNow(); // The bar measures itself as laid out.
    healthBar.Init(manager);
    globalEvent->EntitySelectedGlobal.Subscribe(this, &Self::HandleEntitySelectionUpdate);
    globalEvent->EntityDeselectedGlobal.Subscribe(this, &Self::HandleEntitySelectionUpdate);
    globalEvent->UnitSquadSelectedGlobal.Subscribe(this, &Self::HandleUnitSquadSelectionUpdate);
    globalEvent->UnitSquadDeselectedGlobal.Subscribe(this, &Self::HandleUnitSquadSelectionUpdate);

    dropOffResourcePanelEnabled = dropOffResourcePanel.panel && dropOffResourcePanel.taskTemplate;
    if (dropOffResourcePanelEnabled) {
        for (const Ref<ResourceTypeInfo>& resourceType : dropOffResourcePanel.allowedResourceTypes) {
            auto& task =
                Engine::Instantiate(*dropOffResourcePanel.taskTemplate, dropOffResourcePanel.panel.Get());
            task.Init(manager, *this);
            task.Object().SetLocalScale(Vector3(1));
            dropOffResourceTasks.Set(resourceType, &task);
        }
    }
    Hide();
}

void SingleSelectionPanelUIHandler::Disable() {
    if (globalEvent) {
        globalEvent->EntitySelectedGlobal.UnsubscribeAll(this);
        globalEvent->EntityDeselectedGlobal.UnsubscribeAll(this);
        globalEvent->UnitSquadSelectedGlobal.UnsubscribeAll(this);
        globalEvent->UnitSquadDeselectedGlobal.UnsubscribeAll(this);
    }
}

void SingleSelectionPanelUIHandler::HandleEntitySelectionUpdate() {
    if (!selectionMgr->IsUnitSquadSelectedOnly()) {
        if (selectionMgr->Count() == 1) {
            Show(selectionMgr->GetSingleSelectedEntity(EntityType::all, false));
        } else {
            Hide();
        }
    } else {
        // For the squad on show this refreshes its count: a member that dies leaves the squad before it
        // leaves the selection, so the squad's own update comes while it is not yet selected alone.
        ShowSquad(selectionMgr->SingleSelectedUnitSquad());
    }
}

void SingleSelectionPanelUIHandler::HandleUnitSquadSelectionUpdate(IUnitSquad& squad) {
    if (selectionMgr->IsUnitSquadSelectedOnly(&squad)) {
        ShowSquad(&squad);
    } else {
        Hide();
    }
}

void SingleSelectionPanelUIHandler::HandleSquadUpdated(IUnitSquad& squad) {
    if (selectionMgr->IsUnitSquadSelectedOnly(&squad)) {
        ShowSquad(&squad);
    }
}

void SingleSelectionPanelUIHandler::ShowIdentity(const IEntity& entity, const IUnitSquad* squad) {
    std::string text;
    if (nameUIText && textDisplayer->EntityNameToText(&entity, text)) {
        nameUIText->SetText(squad ? Format("{0} {1}/{2}", text, squad->CurrentCount(), squad->SpawnCount())
                                  : text);
    }
    if (descriptionUIText && textDisplayer->EntityDescriptionToText(&entity, text)) {
        descriptionUIText->SetText(text);
    }
    if (icon) {
        icon->SetSprite(entity.Icon());
    }
}

void SingleSelectionPanelUIHandler::Show(IEntity* entity) {
    using Self = SingleSelectionPanelUIHandler;
    if (!Engine::Exists(entity) || entity == currEntity) {
        return;
    }
    panel->SetActive(true);
    ShowIdentity(*entity, nullptr);
    currWorkerMgr = WarloomHelper::GetWorkerManager(*entity);
    if (currWorkerMgr) {
        ShowWorkerUI();
        currWorkerMgr->WorkerAdded.Subscribe(this, &Self::HandleWorkerAdded);
        currWorkerMgr->WorkerRemoved.Subscribe(this, &Self::HandleWorkerRemoved);
    }
    if (IEntityHealth* health = entity->Health()) {
        ShowHealthUI(*entity);
        health->EntityHealthUpdated.Subscribe(this, &Self::HandleEntityHealthUpdated);
        health->EntityMaxHealthUpdated.Subscribe(this, &Self::HandleEntityHealthUpdated);
    }
    ShowDropOffResources(*entity);
    currEntity = entity;
}

void SingleSelectionPanelUIHandler::ShowSquad(IUnitSquad* squad) {
    using Self = SingleSelectionPanelUIHandler;
    if (!squad || squad->CurrentCount() == 0 || !squad->Units().front()) {
        return;
    }
    IUnit& first = *squad->Units().front();
    panel->SetActive(true);
    ShowIdentity(first, squad);
    if (squad == currSquad) {
        return;
    }
    squad->SquadUpdated.Subscribe(this, &Self::HandleSquadUpdated);
    ShowSquadHealthUI(*squad);
    squad->SquadHealthUpdated.Subscribe(this, &Self::HandleSquadHealthUpdated);
    squad->SquadMaxHealthUpdated.Subscribe(this, &Self::HandleSquadHealthUpdated);
    currEntity = &first;
    currSquad = squad;
}

void SingleSelectionPanelUIHandler::ShowHealthValues(int current, int maximum) {
    if (healthUIText) {
        healthUIText->Object().SetActive(true);
        healthUIText->SetText(Format("{0}/{1}", current, maximum));
    }
    healthBar.Toggle(true);
    healthBar.Update(maximum != 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0);
}

void SingleSelectionPanelUIHandler::ShowHealthUI(const IEntity& entity) {
    if (const IEntityHealth* health = entity.Health()) {
        ShowHealthValues(health->CurrHealth(), health->MaxHealth());
    }
}

void SingleSelectionPanelUIHandler::ShowSquadHealthUI(const IUnitSquad& squad) {
    ShowHealthValues(squad.CurrHealth(), squad.MaxHealth());
}

void SingleSelectionPanelUIHandler::HideHealthUI() {
    if (healthUIText) {
        healthUIText->Object().SetActive(false);
    }
    healthBar.Toggle(false);
}

void SingleSelectionPanelUIHandler::ShowWorkerUI() {
    if (!workersUIText || !currWorkerMgr ||
        !showWorkersEntityPicker.IsValidTarget(currWorkerMgr->GetEntity())) {
        return;
    }
    workersUIText->Object().SetActive(true);
    workersUIText->SetText(Format("{0} / {1}", currWorkerMgr->Amount(), currWorkerMgr->MaxAmount()));
}

void SingleSelectionPanelUIHandler::HideWorkerUI() {
    if (workersUIText) {
        workersUIText->Object().SetActive(false);
    }
}

void SingleSelectionPanelUIHandler::ShowDropOffResources(IEntity& entity) {
    auto* unit = As<IUnit>(&entity);
    if (!dropOffResourcePanelEnabled || !dropOffResourcePanel.entityPicker.IsValidTarget(&entity) || !unit) {
        return;
    }
    IDropOffSource* source = unit->GetDropOffSource();
    if (!source) {
        return;
    }
    for (const auto& [resourceType, amount] : source->CollectedResources()) {
        if (const Ref<DropOffResourceTaskUI>* task = dropOffResourceTasks.Find(resourceType); task && *task) {
            (*task)->Reload({resourceType, source, dropOffResourcePanel.maxCapacityColor});
        }
    }
}

void SingleSelectionPanelUIHandler::HideDropOffResources() {
    if (!dropOffResourcePanelEnabled) {
        return;
    }
    for (const auto& [resourceType, task] : dropOffResourceTasks) {
        if (task) {
            task->Disable();
        }
    }
}

void SingleSelectionPanelUIHandler::UnsubscribeEntity() {
    using Self = SingleSelectionPanelUIHandler;
    if (currWorkerMgr) {
        currWorkerMgr->WorkerAdded.Unsubscribe(this, &Self::HandleWorkerAdded);
        currWorkerMgr->WorkerRemoved.Unsubscribe(this, &Self::HandleWorkerRemoved);
    }
    if (IEntityHealth* health = currEntity->Health()) {
        health->EntityHealthUpdated.Unsubscribe(this, &Self::HandleEntityHealthUpdated);
        health->EntityMaxHealthUpdated.Unsubscribe(this, &Self::HandleEntityHealthUpdated);
    }
}

void SingleSelectionPanelUIHandler::UnsubscribeSquad() {
    using Self = SingleSelectionPanelUIHandler;
    currSquad->SquadUpdated.Unsubscribe(this, &Self::HandleSquadUpdated);
    currSquad->SquadHealthUpdated.Unsubscribe(this, &Self::HandleSquadHealthUpdated);
    currSquad->SquadMaxHealthUpdated.Unsubscribe(this, &Self::HandleSquadHealthUpdated);
}

void SingleSelectionPanelUIHandler::Hide() {
    if (panel) {
        panel->SetActive(false);
    }
    HideWorkerUI();
    HideHealthUI();
    HideDropOffResources();
    if (currEntity) {
        UnsubscribeEntity();
    }
    if (currSquad) {
        UnsubscribeSquad();
    }
    currEntity = nullptr;
    currSquad = nullptr;
}

} // namespace Warloom
