/*
 * Shows a selection of several entities as a panel of buttons. Selection events choose between
 * Show and Hide, and Show rebuilds the buttons from the selection manager: one for each entity or
 * squad, or one for each code when there are too many. While it is shown, a button for a single
 * entity or a squad follows its health through events. A click changes the selection, which comes
 * back through those same selection events and reloads the panel.
 */
#include "warloom/hud/panels/MultipleSelectionTaskPanelUIHandler.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "warloom/construction/contracts/IUnitSquad.h"
#include "warloom/entities/contracts/IEntityHealth.h"
#include "warloom/entities/contracts/IUnit.h"
#include "warloom/match/helpers/WarloomHelper.h"
#include "warloom/selection/contracts/ISelector.h"

namespace Warloom {
namespace {

// The casts come before the division, since 30 / 40 in whole numbers would be 0 instead of 0.75. A
// maximum of 0 gives an empty bar.
float HealthShare(int current, int maximum) {
    return maximum != 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0;
}

// Gives null when there is no squad or the squad is dead, and Show then treats the entity as a
// single one.
IUnitSquad* LiveSquadOf(IEntity* entity) {
    IUnitSquad* squad = WarloomHelper::GetUnitSquad(As<IUnit>(entity));
    return squad && !squad->IsDead() ? squad : nullptr;
}

} // namespace

void MultipleSelectionTaskUIData::Describe(Engine::Class<MultipleSelectionTaskUIData>& type) {
    type.Field("tooltipEnabled", &MultipleSelectionTaskUIData::tooltipEnabled);
    type.Field("description", &MultipleSelectionTaskUIData::description);
}

void MultipleSelectionTaskUI::Describe(Engine::Class<MultipleSelectionTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("progressBar", &MultipleSelectionTaskUI::progressBar);
    type.Field("label", &MultipleSelectionTaskUI::label);
}

// The first entity stands for the whole element, so a squad or a group shows the icon of its first
// member.
Engine::Sprite MultipleSelectionTaskUI::Icon() const {
    const auto& entities = Attributes().selectedElement.entities;
    return !entities.empty() && entities.front() ? entities.front()->Icon() : Engine::Sprite();
}

void MultipleSelectionTaskUI::OnInit() {
    if (logger->RequireValid(label, Format("[{0}] The 'Label' field must be assigned!", ClassName()), this)) {
        progressBar.Init(*gameMgr);
    }
}

void MultipleSelectionTaskUI::SetLabel(bool enabled, int value) {
    if (label) {
        label->SetEnabled(enabled);
        if (enabled) {
            label->SetText(Format("{0}", value));
        }
    }
}

// Chooses between three looks. A single entity with health gets a bar and no number, a squad gets
// a bar and its member count, and the rest get a number alone, so 5 entities of one code show 5.
// The subscriptions made here are undone in OnDisabled through currEntity and currSquad.
void MultipleSelectionTaskUI::OnReload() {
    using Self = MultipleSelectionTaskUI;
    const MultipleSelectionUIElement& element = Attributes().selectedElement;
    IEntity* first = element.entities.empty() ? nullptr : element.entities.front().Get();
    if (element.isSquad) {
        currSquad = WarloomHelper::GetUnitSquad(As<IUnit>(first));
        count = currSquad ? currSquad->CurrentCount() : 0;
    } else {
        currEntity = first;
        count = static_cast<int>(element.entities.size());
    }
    if (!element.isSquad && count == 1 && currEntity && currEntity->Health()) {
        IEntityHealth& health = *currEntity->Health();
        progressBar.Toggle(true);
        health.EntityHealthUpdated.Subscribe(this, &Self::HandleSelectedEntityHealthUpdated);
        health.EntityMaxHealthUpdated.Subscribe(this, &Self::HandleSelectedEntityHealthUpdated);
        progressBar.Update(HealthShare(health.CurrHealth(), health.MaxHealth()));
        SetLabel(false);
    } else if (element.isSquad && currSquad) {
        progressBar.Toggle(true);
        currSquad->SquadHealthUpdated.Subscribe(this, &Self::HandleSelectedSquadHealthUpdated);
        currSquad->SquadMaxHealthUpdated.Subscribe(this, &Self::HandleSelectedSquadHealthUpdated);
        progressBar.Update(HealthShare(currSquad->CurrHealth(), currSquad->MaxHealth()));
        SetLabel(true, count);
    } else {
        progressBar.Toggle(false);
        SetLabel(true, count);
    }
}

void MultipleSelectionTaskUI::OnDisabled() {
    using Self = MultipleSelectionTaskUI;
    // The two pointers noted by OnReload are the way back to the subscriptions, so they are
    // cleared only at the end.
    if (currEntity && currEntity->Health()) {
        currEntity->Health()->EntityHealthUpdated.Unsubscribe(this, &Self::HandleSelectedEntityHealthUpdated);
        currEntity->Health()->EntityMaxHealthUpdated.Unsubscribe(this,
                                                                 &Self::HandleSelectedEntityHealthUpdated);
    }
    if (currSquad) {
        currSquad->SquadHealthUpdated.Unsubscribe(this, &Self::HandleSelectedSquadHealthUpdated);
        currSquad->SquadMaxHealthUpdated.Unsubscribe(this, &Self::HandleSelectedSquadHealthUpdated);
    }
    progressBar.Toggle(false);
    SetLabel(false);
    currEntity = nullptr;
    currSquad = nullptr;
    count = 0;
}

void MultipleSelectionTaskUI::OnClick() {
    // The selection changes below reload this very button: keep a copy of what it showed.
    const MultipleSelectionUIElement element = Attributes().selectedElement;
    // A squad counts as single whatever its size, and just its first member is handed on. A group
    // of 4 entities of one code is added as a list.
    const bool single = element.isSquad || element.entities.size() == 1;
    // In multiple selection mode a click takes the element out of the selection instead of picking
    // it.
    if (selector && selector->MultipleSelectionModeEnabled()) {
        selectionMgr->Remove(element.entities);
    } else if (single && !element.entities.empty()) {
        selectionMgr->Add(element.entities.front().Get(), SelectionType::single);
    } else {
        selectionMgr->Add(element.entities);
    }
    HideTaskTooltip();
}

// Reads both values from the entity, not from the arguments, so the same handler serves changes of
// the health and of the maximum.
void MultipleSelectionTaskUI::HandleSelectedEntityHealthUpdated(IEntity& entity,
                                                                const HealthUpdateArgs& /*args*/) {
    if (const IEntityHealth* health = entity.Health()) {
        progressBar.Update(HealthShare(health->CurrHealth(), health->MaxHealth()));
    }
}

void MultipleSelectionTaskUI::HandleSelectedSquadHealthUpdated(IUnitSquad& squad,
                                                               const HealthUpdateArgs& /*args*/) {
    progressBar.Update(HealthShare(squad.CurrHealth(), squad.MaxHealth()));
}

void MultipleSelectionTaskPanelUIHandler::Describe(Engine::Class<MultipleSelectionTaskPanelUIHandler>& type) {
    using Self = MultipleSelectionTaskPanelUIHandler;
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("panel", &Self::panel);
    type.Field("taskData", &Self::taskData);
    type.Field("entityTypeSelectionTaskThreshold", &Self::entityTypeSelectionTaskThreshold);
    type.Field("preCreateAmount", &Self::preCreateAmount);
}

void MultipleSelectionTaskPanelUIHandler::OnInit() {
    using Self = MultipleSelectionTaskPanelUIHandler;
    if (!logger->RequireValid(panel, Format("[{0}] The 'Panel' field must be assigned!", ClassName()),
                              this)) {
        return;
    }
    // Makes up the difference only: with 2 buttons present and an amount of 5, three are created.
    while (std::ssize(tasks) < preCreateAmount) {
        Create(tasks, &panel->Object());
    }
    globalEvent->EntitySelectedGlobal.Subscribe(this, &Self::HandleEntitySelectionUpdate);
    globalEvent->EntityDeselectedGlobal.Subscribe(this, &Self::HandleEntitySelectionUpdate);
    globalEvent->UnitSquadSelectedGlobal.Subscribe(this, &Self::HandleUnitSquadSelectionUpdate);
    globalEvent->UnitSquadDeselectedGlobal.Subscribe(this, &Self::HandleUnitSquadSelectionUpdate);
    Hide();
}

void MultipleSelectionTaskPanelUIHandler::OnDestroy() {
    if (globalEvent) {
        Hide();
        globalEvent->EntitySelectedGlobal.UnsubscribeAll(this);
        globalEvent->EntityDeselectedGlobal.UnsubscribeAll(this);
        globalEvent->UnitSquadSelectedGlobal.UnsubscribeAll(this);
        globalEvent->UnitSquadDeselectedGlobal.UnsubscribeAll(this);
    }
}

void MultipleSelectionTaskPanelUIHandler::HandleEntitySelectionUpdate(IEntity& entity) {
    const IUnitSquad* squad = WarloomHelper::GetUnitSquad(As<IUnit>(&entity));
    // With 3 entities selected and a squad of 5, the selection cannot hold the whole squad, so the
    // panel stays hidden for now. The squad events bring their own update.
    const bool partialSquad = squad && selectionMgr->Count() < squad->CurrentCount();
    // A squad on its own, or fewer than two entities, gets no panel.
    if (partialSquad || selectionMgr->IsUnitSquadSelectedOnly() || selectionMgr->Count() < 2) {
        Hide();
    } else {
        Show();
    }
}

void MultipleSelectionTaskPanelUIHandler::HandleUnitSquadSelectionUpdate() {
    if (selectionMgr->IsUnitSquadSelectedOnly()) {
        Hide();
    } else {
        Show();
    }
}

void MultipleSelectionTaskPanelUIHandler::Show() {
    // Releases the buttons of the previous selection, so that TakeFree can hand them out again.
    Hide();
    std::vector<Ref<IEntity>> pending = selectionMgr->GetEntitiesList(EntityType::all, true, false);
    std::vector<MultipleSelectionUIElement> elements;
    // Each branch removes at least the front entry, which is what brings the loop to its end.
    while (!pending.empty()) {
        IEntity* entity = pending.front();
        if (!entity || (entity->Health() && entity->Health()->IsDead())) {
            pending.erase(pending.begin());
        } else if (const IUnitSquad* squad = LiveSquadOf(entity)) {
            // The entity is erased apart from the members, so the loop moves on even if the
            // squad's list does not contain it.
            std::erase(pending, Ref<IEntity>(entity));
            // Taking all members out of the list leaves one element for a squad of 5 instead of
            // five.
            for (const Ref<IUnit>& member : squad->Units()) {
                std::erase(pending, Ref<IEntity>(member.Get()));
            }
            // The element lists the squad's units as the squad knows them, whether or not each was
            // in the selection list.
            elements.push_back({true, {squad->Units().begin(), squad->Units().end()}});
        } else {
            pending.erase(pending.begin());
            elements.push_back({false, {entity}});
        }
    }
    // The limit counts elements, with a squad as one. With a threshold of 10, nine elements keep
    // their own buttons, and the tenth switches the panel to one button for each code. Squads lose
    // their own buttons then, as their members are grouped by code like other entities.
    if (std::ssize(elements) >= entityTypeSelectionTaskThreshold) {
        elements.clear();
        for (auto& [code, entities] : selectionMgr->GetEntitiesDictionary(EntityType::all, false)) {
            elements.push_back({false, std::move(entities)});
        }
    }
    for (MultipleSelectionUIElement& element : elements) {
        // Each element is moved into its button, so the list must not be read after this loop.
        TakeFree(tasks, &panel->Object()).Reload({taskData, std::move(element)});
    }
    panel->Object().SetActive(true);
}

} // namespace Warloom
