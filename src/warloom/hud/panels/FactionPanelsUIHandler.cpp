/*
 * Fills two panels from the state of the factions. The entity count panel gives each code a button
 * through codeToTask, and additions and removals both run through Show, which fills, creates or
 * releases that button. The stats panel keeps one line for each faction slot, with tasks and
 * displayResourceCounts both indexed by faction ID. A resource event first renews the cached
 * amount text, and then the line is rebuilt from the cache. Both panels subscribe in OnInit and
 * unsubscribe in OnDestroy.
 */
#include "warloom/hud/panels/FactionPanelsUIHandler.h"

#include "engine/ui/Text.h"
#include "warloom/construction/contracts/IFactionResourceHandler.h"
#include "warloom/construction/contracts/IFactionSlotResourceManager.h"
#include "warloom/construction/contracts/IResourceManager.h"
#include "warloom/construction/contracts/ResourceTypeInfo.h"
#include "warloom/entities/contracts/IFactionEntity.h"
#include "warloom/hud/contracts/IGameUITextDisplayManager.h"
#include "warloom/match/contracts/EventArgs.h"
#include "warloom/match/contracts/IFactionManager.h"
#include "warloom/match/contracts/IInputManager.h"
#include "warloom/selection/contracts/ISelectionManager.h"

namespace Warloom {

void FactionEntityCountTaskUI::Describe(Engine::Class<FactionEntityCountTaskUI>& type) {
    type.Base<BaseTaskUI>();
    type.Field("label", &FactionEntityCountTaskUI::label);
}

void FactionEntityCountTaskUI::OnInit() {
    logger->RequireValid(label, Format("[{0}] The 'Label' field must be assigned!", ClassName()), this);
}

void FactionEntityCountTaskUI::OnDisabled() {
    if (label) {
        label->SetEnabled(false);
    }
}

void FactionEntityCountTaskUI::OnReload() {
    if (label) {
        label->SetEnabled(true);
        label->SetText(Format("{0}", Attributes().amount));
    }
}

void FactionEntityCountTaskUI::OnClick() {
    const IFactionSlot* slot = gameMgr->LocalFactionSlot();
    if (!slot || !slot->FactionMgr()) {
        return;
    }
    const std::string code = Attributes().code;
    std::vector<Ref<IEntity>> entities;
    for (const auto& entity : slot->FactionMgr()->GetFactionEntitiesListByCode(code)) {
        entities.emplace_back(entity.Get());
    }
    // The entities were gathered beforehand, and clearing comes before adding, so a click replaces
    // the selection instead of extending it.
    selectionMgr->RemoveAll();
    selectionMgr->Add(std::move(entities));
}

void FactionEntityCountUIHandler::Describe(Engine::Class<FactionEntityCountUIHandler>& type) {
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("targetPicker", &FactionEntityCountUIHandler::targetPicker);
    type.Field("panel", &FactionEntityCountUIHandler::panel);
}

void FactionEntityCountUIHandler::OnInit() {
    using Self = FactionEntityCountUIHandler;
    const IFactionSlot* slot = gameMgr->LocalFactionSlot();
    // When one of these checks fails, localFactionMgr stays null, and Show and OnDestroy then do
    // nothing.
    if (!slot || !slot->FactionMgr() ||
        !logger->RequireValid(panel, Format("[{0}] The 'Panel' field must be assigned!", ClassName()),
                              this)) {
        return;
    }
    inputMgr = gameMgr->GetService<IInputManager>();
    localFactionMgr = slot->FactionMgr();
    // Starts with an empty map, so the test in the loop skips just the codes that the loop itself
    // has shown.
    Hide();
    for (const Ref<IFactionEntity>& entity : localFactionMgr->FactionEntities()) {
        // One Show is enough for a code, because it reads the total: three entities of one code
        // lead to a single button with the amount 3.
        if (entity && !codeToTask.Contains(entity->Code())) {
            Show(*entity);
        }
    }
    localFactionMgr->OwnFactionEntityAdded.Subscribe(this, &Self::HandleLocalFactionEntityAdded);
    localFactionMgr->OwnFactionEntityRemoved.Subscribe(this, &Self::HandleLocalFactionEntityRemoved);
}

void FactionEntityCountUIHandler::OnDestroy() {
    // Set once all checks of OnInit have passed, so it also tells whether there are subscriptions
    // to undo.
    if (localFactionMgr) {
        Hide();
        localFactionMgr->OwnFactionEntityAdded.UnsubscribeAll(this);
        localFactionMgr->OwnFactionEntityRemoved.UnsubscribeAll(this);
    }
}

// Serves additions and removals alike, because Show reads the total from the faction manager
// instead of counting up or down. The manager's table must therefore hold the new amount by the
// time it raises the event.
void FactionEntityCountUIHandler::ShowEventEntity(const EntityEventArgs<IFactionEntity>& args) {
    if (args.entity) {
        Show(*args.entity);
    }
}

void FactionEntityCountUIHandler::Show(IFactionEntity& entity) {
    const int* amount =
        localFactionMgr ? localFactionMgr->FactionEntityToAmount().Find(entity.Code()) : nullptr;
    // A code without an entry in the table leaves its button as it is; an entry of 0 is what
    // releases the button below.
    if (!targetPicker.IsValidTarget(&entity) || !amount) {
        return;
    }
    const std::string& code = entity.Code();
    // As the amount falls from 2 to 1 to 0, the button is reloaded with 1 and then released for
    // another code.
    if (*amount == 0) {
        Hide(code);
        return;
    }
    const Ref<ITaskUI<FactionEntityCountUIAttributes>>* held = codeToTask.Find(code);
    // A code keeps the button it already holds, so updates don't move it about the panel.
    ITaskUI<FactionEntityCountUIAttributes>& task = held && *held ? **held : Add(code);
    // The icon comes from the template of the code, not from the entity passed in. If the lookup
    // fails, the code keeps its button, which waits for a later Show to fill it.
    if (IEntity* spawnable = nullptr; inputMgr && inputMgr->TryGetEntityTemplateWithCode(code, spawnable)) {
        task.Reload({code, spawnable->Icon(), *amount});
    }
}

ITaskUI<FactionEntityCountUIAttributes>& FactionEntityCountUIHandler::Add(const std::string& code) {
    // A button that another code holds stays with it, even while it waits unfilled for want of a template.
    const auto free = std::ranges::find_if(tasks, [this](const auto& task) {
        return task && !task->IsEnabled() &&
               !std::ranges::any_of(codeToTask, [&](const auto& entry) { return entry.second == task; });
    });
    // A new button is made only when none is free, so buttons are reused as codes come and go.
    ITaskUI<FactionEntityCountUIAttributes>& task = free != tasks.end() ? **free : Create(tasks, panel);
    // The claim is recorded before the button is filled, so the next search already sees it as
    // taken.
    codeToTask.Set(code, &task);
    return task;
}

void FactionEntityCountUIHandler::Hide(const std::string& code) {
    if (const auto* held = codeToTask.Find(code)) {
        if (*held) {
            (*held)->Disable();
        }
        // The entry is erased last, since held points into it.
        codeToTask.Erase(code);
    }
}

// Buttons are disabled, not destroyed. With the map empty, Add can hand out each of them again.
void FactionEntityCountUIHandler::Hide() {
    DisableAll(tasks);
    codeToTask.Clear();
}

void FactionSlotStatsTaskUI::Describe(Engine::Class<FactionSlotStatsTaskUI>& type) {
    type.Base<BaseBareTaskUI>();
    type.Field("label", &FactionSlotStatsTaskUI::label);
}

void FactionSlotStatsTaskUI::OnBareInit() {
    logger->RequireValid(label, Format("[{0}] The 'Label' field must be assigned!", ClassName()), this);
}

void FactionSlotStatsTaskUI::OnBareDisabled() {
    if (label) {
        label->SetEnabled(false);
    }
}

void FactionSlotStatsTaskUI::OnBareReload() {
    if (!label) {
        return;
    }
    label->SetEnabled(true);
    label->SetText(Attributes().text);
    label->SetColor(Attributes().color);
    label->SetBold(true);
    // Set on each reload in both directions, so a line whose slot is not eliminated carries no
    // strike from before.
    label->SetStrikethrough(Attributes().state == FactionSlotState::eliminated);
}

void FactionSlotStatsUIHandler::Describe(Engine::Class<FactionSlotStatsUIHandler>& type) {
    using Self = FactionSlotStatsUIHandler;
    type.Base<BaseTaskPanelUIHandler>();
    type.Field("panel", &Self::panel);
    type.Field("orderResourceType", &Self::orderResourceType);
    type.Field("displayResourceTypes", &Self::displayResourceTypes);
}

// Gives null when the resource manager is not set, the faction has no resources there, or the type
// has no handler.
IFactionResourceHandler* FactionSlotStatsUIHandler::HandlerOf(int factionID,
                                                              const ResourceTypeInfo* resourceType) const {
    const IFactionSlotResourceManager* resources =
        resourceMgr ? resourceMgr->FactionResources(factionID) : nullptr;
    return resources ? resources->FindHandler(resourceType) : nullptr;
}

void FactionSlotStatsUIHandler::OnInit() {
    using Self = FactionSlotStatsUIHandler;
    if (!logger->RequireValid(panel, Format("[{0}] The 'Panel' field must be assigned!", ClassName()),
                              this)) {
        return;
    }
    resourceMgr = gameMgr->GetService<IResourceManager>();
    texts = gameMgr->GetService<IGameUITextDisplayManager>();
    // An order type that the map does not define is reported and dropped, while bad display types
    // are removed below without a message.
    if (orderResourceType && !resourceMgr->IsResourceTypeValidInGame(orderResourceType.Get())) {
        logger->LogError(
            Format("[{0}] 'Order Resource Type' field value is not a resource defined in this map scene!",
                   ClassName()),
            this);
        orderResourceType = nullptr;
    }
    // The bad entries go before the walk, so that none of the good ones is skipped.
    std::erase_if(displayResourceTypes, [this](const Ref<ResourceTypeInfo>& resourceType) {
        return !resourceType || !resourceMgr->IsResourceTypeValidInGame(resourceType.Get());
    });
    const std::vector<IFactionSlot*> slots = gameMgr->FactionSlots();
    // Sized before the loop, because the loop indexes it by faction ID: with 4 slots the IDs have
    // to be 0 to 3.
    displayResourceCounts.assign(slots.size(), {});
    for (IFactionSlot* slot : slots) {
        const int factionID = slot->ID();
        // Makes one line for each slot in the order of the slots, while UpdateStats looks it up by
        // faction ID. The third line must therefore belong to faction 2.
        Create(tasks, panel);
        const auto watch = [&](const ResourceTypeInfo* resourceType) {
            if (IFactionResourceHandler* handler = HandlerOf(factionID, resourceType)) {
                handler->FactionResourceAmountUpdated.Subscribe(this, &Self::HandleResourceAmountUpdated);
                // Remembered so that OnDestroy can unsubscribe without looking the handlers up
                // again.
                watchedHandlers.emplace_back(handler);
            }
        };
        if (orderResourceType) {
            watch(orderResourceType);
        }
        for (const Ref<ResourceTypeInfo>& resourceType : displayResourceTypes) {
            // The order type is already watched; a second subscription would handle each of its
            // changes twice. Its amount is still cached below.
            if (resourceType != orderResourceType) {
                watch(resourceType);
            }
            // UpdateResourceCount rewrites only entries that exist, so this empty text is what
            // marks the type as displayed. Without it the amount would stay out of the line.
            displayResourceCounts[factionID].Set(resourceType.Get(), "");
            UpdateResourceCount(factionID, resourceType);
        }
        slot->FactionSlotStateUpdated.Subscribe(this, &Self::HandleFactionStateUpdated);
        // Comes after the loop over the types, when all amounts of this slot are in the cache.
        UpdateStats(factionID);
    }
}

void FactionSlotStatsUIHandler::OnDestroy() {
    for (const Ref<IFactionResourceHandler>& handler : watchedHandlers) {
        if (handler) {
            handler->FactionResourceAmountUpdated.UnsubscribeAll(this);
        }
    }
    if (gameMgr) {
        for (IFactionSlot* slot : gameMgr->FactionSlots()) {
            slot->FactionSlotStateUpdated.UnsubscribeAll(this);
        }
    }
}

void FactionSlotStatsUIHandler::HandleResourceAmountUpdated(IFactionResourceHandler& handler,
                                                            const ResourceUpdateEventArgs& args) {
    // The order matters: UpdateStats joins cached texts and would show the former amount if it ran
    // first.
    UpdateResourceCount(handler.FactionID(), args.resourceType);
    UpdateStats(handler.FactionID());
}

void FactionSlotStatsUIHandler::UpdateResourceCount(int factionID, const ResourceTypeInfo* resourceType) {
    // An ID outside the table is ignored; with 4 slots that means -1 or 4, for example.
    if (factionID < 0 || factionID >= std::ssize(displayResourceCounts)) {
        return;
    }
    if (std::string* text = displayResourceCounts[factionID].Find(resourceType)) {
        texts->FactionResourceHandlerToString(HandlerOf(factionID, resourceType), *text);
    }
}

void FactionSlotStatsUIHandler::UpdateStats(int factionID) {
    const IFactionSlot* slot = gameMgr->GetFactionSlot(factionID);
    if (!slot || factionID >= std::ssize(tasks) || !tasks[factionID]) {
        return;
    }
    std::string text;
    texts->FactionSlotToStatsText(slot, text);
    if (!displayResourceTypes.empty()) {
        text += ": ";
        bool appended = false;
        for (const Ref<ResourceTypeInfo>& resourceType : displayResourceTypes) {
            if (const std::string* count = displayResourceCounts[factionID].Find(resourceType.Get())) {
                text += *count + " - ";
                appended = true;
            }
        }
        // Each amount is followed by a separator of 3 characters, and the last one is cut off:
        // "Blue: 120 - 45 - " becomes "Blue: 120 - 45". With no amount appended there is no
        // separator, and cutting would eat into the text before it.
        if (appended) {
            text.resize(text.size() - 3);
        }
    }
    tasks[factionID]->Reload({factionID, text, slot->State(), slot->Data().color});
}

} // namespace Warloom
